// The electricity problems' stock pictures as the img folder ships them: each
// in the proportions of the box its markup gives, and every charge's sign mark
// (a red disc for a positive charge, a blue one for a negative) where the
// arrangement puts it.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

QImage Picture(const std::string& name) {
  const auto path = testing_support::BuiltProgramFolder() / "img" / (name + ".gif");
  return QImage(QString::fromStdString(path.string()));
}

struct Spot {
  double X, Y;  // fractions of the width and the height
};

// The charge at a spot reads as positive (red) or negative (blue); the probe
// sits off the disc's centre, clear of the white sign.
void ExpectSign(const QImage& image, Spot s, char sign, const std::string& where) {
  const int x = static_cast<int>(s.X * image.width()) + 7, y = static_cast<int>(s.Y * image.height()) + 7;
  const QRgb c = image.pixel(x, y);
  if (sign == 'P')
    EXPECT_TRUE(qRed(c) > 150 && qBlue(c) < 100) << where << " at " << x << "," << y;
  else
    EXPECT_TRUE(qBlue(c) > 150 && qRed(c) < 100) << where << " at " << x << "," << y;
}

void ExpectProportions(const QImage& image, double widthMm, double heightMm, const std::string& where) {
  ASSERT_FALSE(image.isNull()) << where;
  EXPECT_NEAR(static_cast<double>(image.width()) / image.height(), widthMm / heightMm, 0.02 * widthMm / heightMm)
      << where;
}

TEST(ElectricityPictures, ChargesSitWhereTheArrangementPutsThem) {
  // Two charges: q1 left, q2 right, on one level below P.
  const std::vector<Spot> two = {{0.14, 0.80}, {0.86, 0.80}};
  // The triangle: q1 at the top, q2 bottom left, q3 bottom right.
  const std::vector<Spot> three = {{0.5, 0.179}, {0.161, 0.766}, {0.839, 0.766}};
  // The square: q1 bottom left, q2 bottom right, q3 top right, q4 top left.
  const std::vector<Spot> four = {{0.264, 0.815}, {0.736, 0.815}, {0.736, 0.185}, {0.264, 0.185}};
  struct Set {
    std::string Prefix, Suffix;
    double Width, Height;
    const std::vector<Spot>* Spots;
    std::vector<std::string> Signs;
  };
  const Set sets[] = {
      {"F_2Q_", "A", 35, 24.98, &two, {"PP", "NN", "NP", "PN"}},
      {"F_3QT", "", 28, 28, &three, {"PPP", "PPN", "PNP", "PNN", "NPP", "NPN", "NNP", "NNN"}},
      {"F_4Q", "", 36, 27, &four, {"PNNN", "NPPP", "PPNN", "NNPP"}},
  };
  for (const Set& set : sets)
    for (const std::string& signs : set.Signs) {
      const std::string name = set.Prefix + signs + set.Suffix;
      const QImage image = Picture(name);
      ExpectProportions(image, set.Width, set.Height, name);
      if (image.isNull()) continue;
      for (size_t k = 0; k < signs.size(); ++k)
        ExpectSign(image, (*set.Spots)[k], signs[k], name + " q" + std::to_string(k + 1));
    }
}

TEST(ElectricityPictures, NetworksHaveTheProportionsOfTheirBoxes) {
  struct Box {
    std::string Name;
    double Width, Height;
  };
  const Box boxes[] = {{"2", 40, 8.5},     {"p11", 30, 21.975}, {"1p11", 40, 19.4}, {"3", 48, 7.92},
                       {"p111", 22, 21.12}, {"p21", 40, 19.4},   {"p22", 40, 19.4},  {"p212", 33, 20.625}};
  for (const Box& box : boxes)
    for (const char* prefix : {"F_res_", "F_CON_"}) ExpectProportions(Picture(prefix + box.Name), box.Width, box.Height, prefix + box.Name);
}

TEST(ElectricityPictures, KirchhoffCircuitsHaveTheProportionsOfTheirBoxes) {
  const double boxes[10][2] = {{0, 0},     {66, 32.879}, {66, 29.838}, {66, 30.663}, {66, 31.9},
                               {66, 28.875}, {66, 28.875}, {66, 32.45}, {52.8, 33.44}, {50.795, 33.44}};
  for (int mode = 1; mode <= 9; ++mode) {
    const std::string name = "F_KIR_" + std::to_string(mode);
    ExpectProportions(Picture(name), boxes[mode][0], boxes[mode][1], name);
  }
}

}  // namespace

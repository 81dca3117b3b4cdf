// The stock pictures the older trigonometry and geometry problems name: each
// is shipped, decodes as a GIF and has the proportions of the box the markup
// gives it, so it is drawn undistorted.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <map>
#include <regex>
#include <utility>

#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/text/text_util.h"
#include "platform/random.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

class EarlierMathsPicturesTest : public gen_test::GeneratorsTest {};

TEST_F(EarlierMathsPicturesTest, EveryNamedPictureIsAGifOfItsBoxProportions) {
  static const std::regex kPicture(R"(#IMG\('([^']+)'DXmm=([\d.]+):DYmm=-([\d.]+):)");
  std::map<std::string, std::pair<double, double>> boxes;
  const std::pair<const char*, std::vector<int>> kTypes[] = {
      {"ANEU_MATE_TRI", {6}}, {"ANEU_MATE_GDE", {2, 5, 6, 8, 9, 10, 11, 14}}};
  for (const auto& [module, types] : kTypes)
    for (int type : types)
      for (int variant = 0; variant < 11; ++variant) {
        const auto p = gen_test::Generate(module, type, variant, 1, 3);
        for (auto it = std::sregex_iterator(p.Statement.begin(), p.Statement.end(), kPicture);
             it != std::sregex_iterator(); ++it)
          boxes[(*it)[1]] = {std::stod((*it)[2]), std::stod((*it)[3])};
      }
  // Type 3 of the plane geometry module is reached only when its newer
  // routine misses a text: straight from the older module here.
  for (int variant = 0; variant < 8; ++variant) {
    platform::SeedRandom(3);
    const std::string statement =
        CreateProbOlder(*Registry().FindOlder("ATEM_MATE_GDE"), ReadProblemCode("003000" + txt::ZeroPad(variant, 4) + "010101"))
            .Statement;
    for (auto it = std::sregex_iterator(statement.begin(), statement.end(), kPicture); it != std::sregex_iterator(); ++it)
      boxes[(*it)[1]] = {std::stod((*it)[2]), std::stod((*it)[3])};
  }
  EXPECT_EQ(boxes.size(), 28u);
  for (const auto& [name, box] : boxes) {
    QImageReader reader(QString::fromStdString((testing_support::BuiltProgramFolder() / "img" / name).string()));
    EXPECT_EQ(reader.format().toStdString(), "gif") << name;
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << name;
    const double proportions = static_cast<double>(image.width()) / image.height();
    EXPECT_NEAR(proportions / (box.first / box.second), 1, 0.02) << name;
  }
}

}  // namespace

// Type 3, spherical mirrors. Internally positions are measured from the
// vertex in the direction the light travels: a real object has s < 0, a
// concave mirror R < 0, a real image s' < 0. Each printed result is its
// internal value times the factor the teacher set for its kind of length.
#include <cmath>
#include <functional>

#include "core/generation/notation.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/opt/opt_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"

namespace earlier::opt {

using kit::AnswerLine;
using kit::LabelForm;

namespace {

// An image from the mirror equation, with its magnification and height.
struct MirrorImage {
  // The first three fields are the object position, radius and object height exactly as passed to
  // Form; the other three are derived by it. The height fields are in millimetres and the
  // positions and radius in centimetres, all in the internal sign convention.
  double s, r, y, image, m, height;
};

// Solves 1/s + 1/s' = 2/r for the image, then m = -s'/s and height = m·y. For example, r = -40 and
// s = -60 give image = 2400 / -80 = -30 (real), m = -0.5 and, for y = 10, height = -5 mm. When 2s
// equals r (object at the focal point), the division is by zero.
MirrorImage Form(double s, double r, double y) {
  MirrorImage i{s, r, y, 0, 0, 0};
  i.image = r * s / (2 * s - r);
  i.height = -i.image * y / s;
  i.m = -i.image / s;
  return i;
}

// True when |m| lies within 0.1 of 1, such as -0.95 or 1.08. The draws reject these values so the
// image is plainly larger or smaller than the object.
bool NearUnit(double m) { return std::fabs(std::fabs(m) - 1) < 0.1; }

}  // namespace

// Reality comes from the caller, and size and orientation come from m. For example, real with m =
// -0.5 gives "real, demagnified, and inverted". "same size" needs |m| to be exactly 1, and m = 0
// reads as inverted.
std::string ImageWords(bool real, double m) {
  std::string text = real ? "real, " : "virtual, ";
  const double size = std::fabs(m);
  text += size > 1 ? "magnified, " : size == 1 ? "same size, " : "demagnified, ";
  text += m > 0 ? "and upright" : "and inverted";
  return text;
}

// VariantMod(10) picks the sub-kind. Cases 1, 2 and 4 draw an object in front of a given mirror,
// cases 5 and 8 start from a radius and a magnification, and case 7 puts the object at the focal
// point. The default case covers k = 0, 3, 6 and 9.
void SphericalMirrors() {
  const auto& sign = Notation().OpticsSignMirror;
  // Entries 1 to 4 of the mirror sign setting scale the object, image, focal and radius results
  // before they are printed.
  const double objectSign = sign[1], imageSign = sign[2], focusSign = sign[3], radiusSign = sign[4];
  ProblemContext& ctx = Ctx();
  const int k = VariantMod(10);
  const auto cm = [](double x) { return kit::Figures(x, 4) + " cm"; };

  // Radius, height and object drawn until the image is clearly not of the
  // object's size; the statement's opening and question pieces by sub-kind.
  const auto imageProblem = [&](const std::string& opening, const std::string& question,
                                const std::function<bool(MirrorImage&)>& draw) {
    MirrorImage i{};
    kit::RedrawUntil([&] { return draw(i); });
    // Lengths are printed as magnitudes with fabs, so the internal signs never reach the
    // statement. The question text opens with "& cm." to close the sentence that holds the object
    // distance.
    ctx.ProbStatement = opening + kit::Number(std::fabs(i.r)) + "& cm. An object has a height of " + kit::Number(i.y) +
                        "& mm and is placed in front of the mirror at distance of " + kit::Number(std::fabs(i.s)) +
                        question +
                        kit::LetteredQuestions("  ", "& ")
                            .Ask("Mirror's focal length.", "")
                            .Ask("Image location.")
                            .Ask("Image height and its description (real/virtual, upright/inverted).")
                            .Close();
    // The focal length is r/2, the image is scaled by its sign factor, and the image counts as
    // real when its internal position is negative.
    ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",    ")
                           .Next(cm(i.r / 2 * focusSign))
                           .Next(cm(i.image * imageSign))
                           .Next(kit::Figures(i.height, 3) + " mm, " + ImageWords(i.image < 0, i.m))
                           .Close();
  };
  // Focal length, object and image from the radius and the magnification.
  const auto fromMagnification = [&](const std::string& opening, double r, double m) {
    // Setting s' = -m·s in 1/s + 1/s' = 1/f gives s = (m-1)·f/m. For example, r = 40 (convex) and
    // m = 0.5 give f = 20, s = -20 and image = 10, which is behind the mirror and therefore
    // virtual.
    const double f = r / 2, s = (m - 1) * f / m, image = -m * s;
    ctx.ProbStatement = opening + kit::Number(std::fabs(r)) +
                        (k == 5 ? "& cm and its magnification is " : "& cm and a magnification of ") +
                        kit::Figures(m, 3) + ". Find:" +
                        kit::LetteredQuestions("  ", "& ")
                            .Ask("Mirror's focal length.", " ")
                            .Ask("Object location.")
                            .Ask("Image location.")
                            .Close();
    ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",    ")
                           .Next(cm(f * focusSign))
                           .Next(cm(s * objectSign))
                           .Next(cm(image * imageSign))
                           .Close();
  };

  switch (k) {
    case 1:
      imageProblem("A concave spherical mirror has a radius of curvature of ", "& cm. Determine: ", [](MirrorImage& i) {
        // The object sits beyond the focal point of a concave mirror, giving a real, inverted
        // image. For example, r = -40 and s = -20 - 30 = -50 give image ≈ -33.3 and m ≈ -0.67.
        const double r = -Draw(20, 200, 2), s = r / 2 - Draw(20, 200, 5), y = Draw(3, 50, 1);
        i = Form(s, r, y);
        return !NearUnit(i.m);
      });
      break;
    case 2:
      imageProblem("The radius of curvature of a convex spherical mirror is ", "& cm. Find: ", [](MirrorImage& i) {
        // A convex mirror with a real object always gives a virtual, upright image with 0 < m < 1.
        // The redraw drops objects so close that m nears 1.
        const double r = Draw(20, 200, 2), s = -Draw(20, 200, 5), y = Draw(3, 50, 1);
        i = Form(s, r, y);
        return !NearUnit(i.m);
      });
      break;
    case 4:
      imageProblem("The radius of curvature of a spherical concave mirror is ", "& cm. Calculate: ",
                   [](MirrorImage& i) {
                     const double r = -Draw(20, 400, 2), s = -Draw(20, 200, 5), y = Draw(3, 50, 1);
                     // This keeps only objects between the focal point and the mirror, giving
                     // virtual, magnified images. It also drops an object within 0.5 cm of the
                     // focal point, where Form's denominator 2s - r nears zero. For example, r =
                     // -100 and s = -30 give image 75 and m = 2.5.
                     if (std::fabs(2 * s - r) < 1 || s < r / 2) return false;
                     i = Form(s, r, y);
                     return !NearUnit(i.m);
                   });
      break;
    case 5:
      fromMagnification("A convex spherical mirror has a radius of curvature of ", Draw(20, 400, 2),
                        Draw(10, 90, 1) / 100);
      break;
    case 7: {
      const double r = -Draw(20, 400, 2);
      // The object distance |r|/2 equals the focal length, so no image position exists and the
      // answer is fixed text.
      ctx.ProbStatement = "A concave spherical mirror has a radius of curvature with a magnitude of " +
                          kit::Number(std::fabs(r)) + "& cm. Determine the image location if the object position is " +
                          kit::Number(std::fabs(r / 2)) + "& cm in front of the mirror.&LF";
      ctx.ProbSolution =
          AnswerLine()
              .Unlabelled("The object is at the focal point. The image is located infinitely far away from the mirror")
              .Close();
      break;
    }
    case 8: {
      const double r = -Draw(20, 400, 2);
      double m = -Draw(10, 90, 1) / 100;
      // Each coin that comes up replaces the previous choice, so a positive m > 1 from the second
      // coin overrides the first. A negative m below 1 in size gives a real, reduced image; a
      // negative m above 1 gives a real, enlarged one; a positive m gives a virtual, enlarged one.
      if (CoinAbove(0.6)) m = -Draw(12, 35, 1) / 10;
      if (CoinAbove(0.6)) m = Draw(12, 35, 1) / 10;
      fromMagnification("A spherical concave mirror has a radius of curvature of ", r, m);
      break;
    }
    default: {  // 0, 3, 6, 9: object position and magnification given
      const double s = -Draw(20, 200, 5);
      double m = 0;
      // Upright and enlarged (k = 0) comes from a concave mirror, upright and reduced (k = 3) from
      // a convex one, and inverted (k = 6 and 9) from a concave one.
      if (k == 0) m = Draw(12, 35, 1) / 10;
      else if (k == 3) m = Draw(10, 90, 1) / 100;
      else if (k == 6) m = -Draw(10, 90, 1) / 100;
      else m = -Draw(12, 35, 1) / 10;
      // Putting s' = -m·s into 1/s + 1/s' = 2/r gives r = 2ms/(m-1). For example, s = -30 and m =
      // 2 give r = -120 (concave), f = -60 and image = 60. With m = 0.5, r = 60 (convex).
      const double r = 2 * m * s / (m - 1), f = r / 2, image = r * s / (2 * s - r);
      const std::string distance = kit::Number(std::fabs(s)), magnification = kit::Figures(m, 3);
      std::string opening;
      if (CoinAbove(0.67))
        opening = "An object is placed in front of a spherical mirror at distance of " + distance +
                  "& cm. The mirror's magnification is " + magnification + ". Calculate:";
      else if (CoinAbove(0.5))
        opening = "A spherical mirror has a magnification of " + magnification +
                  " when an object is placed in front of it at distance of " + distance + "& cm. Determine:";
      else
        opening = "The magnification of a spherical mirror is " + magnification +
                  ". An object is placed in front of the mirror at distance of " + distance + "& cm. Find:";
      ctx.ProbStatement = opening + kit::LetteredQuestions(" ", "& ")
                                        .Ask("Radius of curvature. Is the mirror convex or concave?")
                                        .Ask("Focal length.")
                                        .Ask("Image location.")
                                        .Close();
      // Concave or convex is read from the internal sign of r, before radiusSign is applied.
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",    ")
                             .Next(cm(r * radiusSign) + ", " + (r < 0 ? "concave" : "convex"))
                             .Next(cm(f * focusSign))
                             .Next(kit::Figures(image * imageSign, 3) + " cm")
                             .Close();
      break;
    }
  }
}

}  // namespace earlier::opt

// The other five ratios of an angle from one ratio (sine, cosine or tangent)
// and its quadrant. The values come from a right triangle with whole sides:
// adjacent leg a, hypotenuse h, opposite leg √D with D = h² − a².
#include <array>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_theory.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/tri/tri_routines.h"
#include "platform/random.h"

namespace tri {

using namespace kit;

namespace {

struct Triangle {
  double Adjacent, Hypotenuse;
};

// Four problems in ten take one of these triangles, so that the sine is rational.
constexpr std::array<Triangle, 8> kPythagorean = {
    {{4, 5}, {3, 5}, {12, 13}, {5, 13}, {15, 17}, {8, 17}, {40, 41}, {9, 41}}};

struct Quadrant {
  double SineSign, CosineSign;
  const char* InDegrees;
  const char* InRadians;
};

// The first quadrant twice, so that it comes twice as often as each other.
constexpr std::array<Quadrant, 5> kQuadrants = {{
    {1, 1, "0°& <& &alfa& <& 90°", "0& rad& <& &alfa& <& &pi/2& rad"},
    {1, 1, "0°& <& &alfa& <& 90°", "0& rad& <& &alfa& <& &pi/2& rad"},
    {1, -1, "90°& <& &alfa& <& 180°", " &pi/2& rad& <& &alfa& <& &pi& rad"},
    {-1, -1, "180°& <& &alfa& <& 270°", "&pi& rad& <& &alfa& <& 3&pi/2& rad"},
    {-1, 1, "270°& <& &alfa& <& 360°", "3&pi/2& rad& <& &alfa& <& 2&pi& rad"},
}};

Triangle DrawTriangle() {
  Triangle t{};
  RedrawUntil([&] {
    double a = WholeInRange(1, 17), h = WholeInRange(a + 1, 2 * a + 1);
    const double g = RealGcd(a, h);
    a /= g, h /= g;
    t = {a, h};
    const double D = h * h - a * a;
    return D != 0 && D < 300;
  });
  const int r = static_cast<int>(platform::Rnd() * 1000);
  if (r < 400) t = kPythagorean[static_cast<size_t>(r / 50)];
  return t;
}

}  // namespace

void OtherRatiosFromOneRatio() {
  ProblemContext& ctx = Ctx();
  const int mode = static_cast<int>(ctx.ProbVariant % 3) + 1;
  const Triangle t = DrawTriangle();
  const double a = t.Adjacent, h = t.Hypotenuse, D = h * h - a * a;
  const Quadrant& q = kQuadrants[static_cast<size_t>(platform::Rnd() * 4.99)];
  const std::string condition = DrawAbove(0.8) ? q.InRadians : q.InDegrees;
  const double s = q.SineSign, c = q.CosineSign;

  // Sine, cosine, tangent, cosecant, secant, cotangent.
  const std::array<std::string, 6> ratios = {
      "&sen &alfa = " + RootFractionMarkup(s, D, h),
      "cos &alfa = " + FractionMarkup(c * a, h, false),
      "tan &alfa = " + RootFractionMarkup(c * s, D, a),
      "cosec &alfa = " + RootFractionMarkup(h * s, D, D),
      "sec &alfa = " + FractionMarkup(c * h, a, false),
      "cot& &alfa& =& " + RootFractionMarkup(c * s * a, D, D),
  };
  const size_t givenIndex = static_cast<size_t>(mode - 1);
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("C", condition)
                          .Set("D", ratios[givenIndex])
                          .Apply(ModuleText("HallarOtrasDada_1Razon")) +
                      ":&LF";
  std::string answers;
  for (size_t k = 0; k < ratios.size(); ++k)
    if (k != givenIndex) answers += (answers.empty() ? "" : "   ") + ratios[k];
  ctx.ProbSolution = "&SP=10:" + answers + "&LF";
}

}  // namespace tri

// Ratios of 2α and α/2 from the sine or cosine of α, or of α + β and α − β
// from one ratio of each angle. The givens are printed to four decimals and
// the answers are worked from the printed values, the missing ratio of each
// angle from sin² + cos² = 1.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/tri/tri_routines.h"

namespace tri {

using namespace kit;

namespace {

// These angles are refused for every given and both angles of a pair, so no ratio in the problem
// has a well-known exact value.
bool Notable(int angle) { return angle == 30 || angle == 45 || angle == 60; }

double FourDecimals(double x) { return RoundAtExponent(x, -5); }

double Radians(int degrees) { return degrees * Ctx().Pi / 180; }

// The rest of sin² + cos² = 1.
double Complement(double ratio) { return std::sqrt(1 - ratio * ratio); }

struct Labels {
  std::string Sine, Cosine;
};

// The label is followed by the angle in degrees and the value printed with Figures to 4.
std::string Value(const std::string& label, int angle, double value) {
  return label + Number(angle) + "° = " + Figures(value, 4);
}

std::string Angle(int degrees) { return Number(degrees) + "°"; }

}  // namespace

// ProbVariant selects the mode, 1 to 5. Modes 1 and 2 give the sine or cosine of one angle and ask
// for the double and half angle. Modes 3 to 5 give one ratio of each of two angles and ask for sum
// and difference ratios.
void CompoundAngleRatios() {
  ProblemContext& ctx = Ctx();
  const int mode = static_cast<int>(ctx.ProbVariant % 5) + 1;
  std::string given, asked;
  std::string answers[3];

  if (mode <= 2) {
    const Labels l{"&sen& ", "cos& "};
    int a = 0;
    RedrawUntil([&] {
      // The integer cast truncates, so a is even and a/2 is whole. For example, a draw of 47 gives
      // 23 and then a = 46.
      a = 2 * static_cast<int>(WholeInRange(20, 70) / 2);
      return !Notable(a) && 2 * a != 60 && 2 * a != 90 && 2 * a != 120;
    });
    double sA = FourDecimals(std::sin(Radians(a))), cA = FourDecimals(std::cos(Radians(a)));
    // The given ratio is used as rounded to four decimals, and the other ratio is rebuilt from it.
    // The answers therefore follow from the printed value, not from the exact angle.
    if (mode == 1) cA = Complement(sA);
    else sA = Complement(cA);
    given = mode == 1 ? Value(l.Sine, a, std::sin(Radians(a))) : Value(l.Cosine, a, std::cos(Radians(a)));
    answers[0] = Value(l.Sine, 2 * a, 2 * sA * cA);
    answers[1] = Value(l.Cosine, 2 * a, cA * cA - sA * sA);
    // The positive root is always right here, because a/2 lies between 10° and 35°, where both the
    // sine and the cosine are positive.
    answers[2] = mode == 1 ? Value(l.Sine, a / 2, std::sqrt((1 - cA) / 2)) : Value(l.Cosine, a / 2, std::sqrt((1 + cA) / 2));
    asked = "&sen_ " + Angle(2 * a) + ",  cos_ " + Angle(2 * a) + "  &and  " + (mode == 1 ? l.Sine : l.Cosine) +
            Angle(a / 2);
  } else {
    const Labels l{"&sen ", "cos "};
    int a = 0, b = 0;
    RedrawUntil([&] {
      a = static_cast<int>(WholeInRange(20, 70));
      b = static_cast<int>(WholeInRange(20, 70));
      if (b > a) std::swap(a, b);
      // After the swap a >= b. Pairs are redrawn when they lie less than 20° apart, when a = 2b,
      // when the sum is 90°, or when either angle is notable. For example, a = 50 with b = 25 is
      // refused.
      return !(a - b < 20 || 2 * b == a || a + b == 90 || Notable(a) || Notable(b));
    });
    double sA = FourDecimals(std::sin(Radians(a))), cA = FourDecimals(std::cos(Radians(a)));
    double sB = FourDecimals(std::sin(Radians(b))), cB = FourDecimals(std::cos(Radians(b)));
    // Mode 3 gives both sines, mode 4 gives sin a and cos b, and mode 5 gives cos a and sin b.
    const bool sineOfA = mode != 5, sineOfB = mode != 4;
    if (sineOfA) cA = Complement(sA);
    else sA = Complement(cA);
    if (sineOfB) cB = Complement(sB);
    else sB = Complement(cB);
    given = (sineOfA ? Value(l.Sine, a, std::sin(Radians(a))) : Value(l.Cosine, a, std::cos(Radians(a)))) +
            "  &and  " + (sineOfB ? Value(l.Sine, b, std::sin(Radians(b))) : Value(l.Cosine, b, std::cos(Radians(b))));
    // These apply the sum and difference formulas to the rebuilt ratios of each angle.
    const std::string SS = Value(l.Sine, a + b, cB * sA + sB * cA), CS = Value(l.Cosine, a + b, cB * cA - sB * sA);
    const std::string SD = Value(l.Sine, a - b, cB * sA - sB * cA), CD = Value(l.Cosine, a - b, sB * sA + cB * cA);
    const std::string sum = Angle(a + b), difference = Angle(a - b);
    switch (mode) {
      case 3:
        asked = "&sen_ " + sum + ",  &sen_ " + difference + "  &and  cos& " + sum;
        answers[0] = SS, answers[1] = SD, answers[2] = CS;
        break;
      case 4:
        asked = "cos_ " + sum + ",  cos_ " + difference + "  &and  &sen& " + sum;
        answers[0] = CS, answers[1] = CD, answers[2] = SS;
        break;
      default:
        asked = "&sen_ " + sum + ",  cos_ " + sum + "  &and  &sen& " + difference;
        answers[0] = SS, answers[1] = CS, answers[2] = SD;
        break;
    }
  }
  ctx.ProbStatement = PlaceholderFiller().Set("D", given).Set("C", asked).Apply(ModuleText("HallarOtrasDada_2Razon")) +
                      ".&LF";
  ctx.ProbSolution = "&SP=10:" + answers[0] + ";     " + answers[1] + ";     " + answers[2] + "&LF";
}

}  // namespace tri

// A complex number with a parameter for its real part, to be chosen so that
// its product or quotient with a second number is real, purely imaginary, or
// of a given modulus.
#include <cmath>
#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/complex_markup.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

void ComplexParameter() {
  ProblemContext& ctx = Ctx();
  static const std::string kLetters = "bdghkpqt";
  const int j = static_cast<int>(WholeInRange(1, 8));
  const std::string L = markup::Italic(kLetters.substr(static_cast<size_t>(j - 1), 1));
  const int v = ctx.ProbVariant % 5 + 1;

  // p is the hidden value of the parameter; the product stays of modulus below sqrt(2000).
  double p, q, r, s, square;
  int draws = 0;
  do {
    p = WholeInRange(-25, 32);
    q = WholeInRange(-25, 32);
    r = WholeInRange(-25, 32);
    s = WholeInRange(-25, 32);
    square = (r * p - s * q) * (r * p - s * q) + (r * q + s * p) * (r * q + s * p);
    if (++draws > kItemDrawBound) p = q = r = s = 1, square = 4;  // (1 + i)(1 + i) = 2i
  } while (square >= 2000);
  const std::string M = SquareRootMarkup(square);

  const std::string z = L + (q < 0 ? "& -& " : "& +& ") + (std::fabs(q) != 1 ? Number(std::fabs(q)) : "") +
                        markup::Italic("i");
  const std::string N =
      " " + markup::Italic("z") + "& =& " + z + "  &and  " + markup::Italic("w") + "& =& " + WriteComplex(r, s) + " ";

  static const char* const kKeys[] = {"Hallar_Param_PROD_IMAG", "Hallar_Param_COCI_REAL", "Hallar_Param_PROD_MODU",
                                      "Hallar_Param_COCI_IMAG", "Hallar_Param_PROD_REAL"};
  std::string answer;
  switch (v) {
    case 1: answer = FractionMarkup(s * q, r, false); break;
    case 2: answer = FractionMarkup(r * q, s, false); break;
    case 4: answer = FractionMarkup(-q * s, r, false); break;
    case 5: answer = FractionMarkup(-q * r, s, false); break;
    default: break;
  }
  PlaceholderFiller fill;
  fill.Set("N", N).Set("P", L).Set("M", M);
  ctx.ProbStatement = fill.Apply(ListHeading(kKeys[v - 1], ".&LF"));
  if (v == 3)
    ctx.ProbSolution += "&SP=10: " + L + " = " + Number(std::fabs(p)) + ", " + L + " = " +
                        Number(-std::fabs(p)) + "&LF";
  else
    ctx.ProbSolution += "&SP=10: " + L + " = " + answer + "&LF";
}

}  // namespace nrp

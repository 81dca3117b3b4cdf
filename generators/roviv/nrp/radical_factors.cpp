// Radicals whose radicand is a product of powers of up to four bases: factors
// taken out of the radical, or brought into it.
#include <array>

#include "core/generation/problem_context.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

using Exponents = std::array<int, 4>;
using Bases = std::array<std::string, 4>;

// An exponent of 1 writes the bare base, and any other exponent writes a power. For example, ("3",
// 1) gives "3", and ("3", 2) gives 3 squared.
std::string Term(const std::string& base, int exponent) {
  return exponent == 1 ? base : markup::Power(base, Number(exponent));
}

// Positive exponents above the line, negative ones below it.
std::string ProductText(const Bases& bases, const Exponents& x) {
  // Factors on each side are joined by "·". For example, with bases 2, 3, 5, 7 and exponents {2,
  // 0, -1, 0}, the text is 2² over 5. A zero exponent writes nothing on either side.
  std::string numerator, denominator;
  for (int k = 0; k < 4; ++k) {
    if (x[k] > 0) numerator += (numerator.empty() ? "" : "·") + Term(bases[k], x[k]);
    if (x[k] < 0) denominator += (denominator.empty() ? "" : "·") + Term(bases[k], -x[k]);
  }
  // When every exponent is zero or negative, the numerator is written as 1.
  if (numerator.empty()) numerator = "1";
  return denominator.empty() ? numerator : markup::Fraction(numerator, denominator);
}

std::string Radical(int index, const std::string& product) {
  // Index 2 is written as a plain square root with no index. Higher indexes show the index.
  return index > 2 ? markup::Root(Number(index), product) : markup::SquareRoot(product);
}

int Whole(double lo, double hi) { return static_cast<int>(WholeInRange(lo, hi)); }

std::optional<ListItem> DrawItem(bool extract) {
  // The bases become italic letters from the last one backwards, so x appears only when y, z and t
  // are letters as well.
  Bases bases{"2", "3", "5", "7"};
  if (DrawAbove(0.8)) {
    bases[3] = markup::Italic("t");
    if (DrawAbove(0.6)) {
      bases[2] = markup::Italic("z");
      if (DrawAbove(0.5)) {
        bases[1] = markup::Italic("y");
        if (DrawAbove(0.4)) bases[0] = markup::Italic("x");
      }
    }
  }
  int n = Whole(2, 5);
  if (DrawAbove(0.6)) n = 2;
  Exponents inner{}, outer{}, full{};
  int innerCount = 0, outerCount = 0;
  for (int k = 0; k < 4; ++k) {
    int& a = inner[k];
    int& b = outer[k];
    // Above index 2, the exponent left inside the radical stays between 1 and n - 1, so the
    // radicand holds no whole n-th power. A square root always keeps exponent 1 inside.
    a = n == 2 ? 1 : Whole(1, n - 1);
    b = Whole(1, 4);
    if (DrawAbove(0.6)) a = 0;
    if (DrawAbove(0.6)) b = 0;
    // Negating both exponents together keeps the inner and outer parts of a factor on the same
    // side of the fraction. Only insertion adds the separate flips below, which can put them on
    // opposite sides.
    if (DrawAbove(0.6)) a = -a, b = -b;
    if (!extract) {
      if (DrawAbove(0.6)) b = -b;
      if (DrawAbove(0.6)) a = -a;
    }
    // The exponent under the whole radical is n·b + a. For example, n = 3, b = 2, a = 1 gives 7,
    // so the cube root of 2⁷ equals 2²·∛2.
    full[k] = n * b + a;
    innerCount += a != 0;
    outerCount += b != 0;
  }
  // Fewer than two nonzero inner exponents, or fewer than two nonzero outer ones, gives no item.
  if (innerCount < 2 || outerCount < 2) return std::nullopt;
  const std::string whole = Radical(n, ProductText(bases, full));
  const std::string reduced = ProductText(bases, outer) + "·" + Radical(n, ProductText(bases, inner));
  ListItem item;
  // Extraction gives the whole radical and asks for the reduced form. Insertion reverses the two.
  item.Given = extract ? whole : reduced;
  item.Answer = extract ? reduced : whole;
  return item;
}

}  // namespace

void RadicalFactors(RadicalFactorMove move) {
  // Only TakeOut selects extraction; any other move builds insertion items.
  const bool extract = move == RadicalFactorMove::TakeOut;
  const std::string heading = ListHeading(extract ? "Extraer_fact_radic" : "Introducir_fact_radic");
  const auto items = DrawDistinctItems(ListItemCount(), [extract](int, int) { return DrawItem(extract); });
  // The two directions use swapped layouts: extraction uses four given columns and three answer
  // columns, and insertion uses three and four.
  if (extract)
    WriteList(heading, items, Columns({5, 28, 51, 74}).Tall(), Columns({10, 40, 70}).AfterItalics().Tall());
  else
    WriteList(heading, items, Columns({5, 37, 69}).Tall(), Columns({10, 32, 54, 76}).AfterItalics().Tall());
}

}  // namespace nrp

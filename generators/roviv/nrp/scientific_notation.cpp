// Sums, differences, products and quotients of numbers in scientific
// notation, answered in scientific notation.
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/scientific_notation.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/services/swaps.h"
#include "generators/kit/kind_draw.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

// This is the bold multiplication sign written between factors.
const std::string kTimes = markup::Bold(" &· ");

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }

// A two-digit draw that is never a multiple of ten: such a draw is raised by `raise`.
int TwoDigits(int raise) {
  const int d = Draw(11, 99);
  // The raise argument is 2 to 6 here, so a raised draw is never a multiple of ten. For example,
  // 40 raised by 3 gives 43, and 90 raised by 6 gives 96.
  return d % 10 == 0 ? d + raise : d;
}

std::string DropTrailingZeros(std::string digits, size_t keep) {
  while (digits.size() >= keep + 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

// The two-digit d is written as d₀.d₁ times 10^(e+1), so the factor stands for d·10^e. For
// example, 47 with e = 5 gives 4.7E6.
std::string Factor(int d, int e) { return ScientificMarkup(std::to_string(d), e + 1); }

// Sub-kind of item i: mostly running through the kinds from the variant on.
int SubKind(int i, int kinds, double fixedShare) {
  // Unless the draw passes fixedShare, item i takes kind (variant + i) mod kinds + 1, so
  // successive items cycle through the kinds. For example, 4 kinds, variant 2 and i = 0 give kind
  // 3. Otherwise the kind is drawn at random.
  if (!DrawAbove(fixedShare)) return (Ctx().ProbVariant + i) % kinds + 1;
  return Draw(1, kinds);
}

}  // namespace

std::string ScientificMarkup(const std::string& digits, int exponent) {
  // digits must hold at least one digit, because the first digit becomes the units digit.
  return digits.substr(0, 1) + "&." + digits.substr(1) + "&E" + Number(exponent);
}

ScientificProduct TwoFactorProduct(int a, int b, int ea, int eb) {
  // a·10^ea · b·10^eb = ab·10^(ea+eb). The mantissa exponent is the number of digits of ab minus
  // 1, and the length is taken before any zero is dropped. For example, 47·23 = 1081 gives
  // exponent ea + eb + 3, and 25·42 = 1050 is written with digits "105".
  std::string digits = std::to_string(a * b);
  const int length = static_cast<int>(digits.size());
  if (digits.back() == '0') digits.pop_back();
  return {digits, length + ea + eb - 1};
}

ScientificProduct ThreeFactorProduct(int a, int b, int c, int ea, int eb, int ec) {
  const std::string digits = std::to_string(a * b * c);
  const int length = static_cast<int>(digits.size());
  // The length is counted before trailing zeros are stripped, so the exponent still matches the
  // full product.
  return {DropTrailingZeros(digits, 2), ea + eb + ec + length - 1};
}

ListItem ScientificTwoFactors(int kind, int a, int b, int ea, int eb) {
  const ScientificProduct p = TwoFactorProduct(a, b, ea, eb);
  const std::string A = Factor(a, ea), B = Factor(b, eb), R = ScientificMarkup(p.Digits, p.Exponent);
  ListItem item;
  if (kind == 1) {
    item.Given = A + kTimes + B;
    item.Answer = R;
  } else {
    // The quotient item divides the product by the second factor, so its answer is the first
    // factor exactly.
    item.Given = markup::Fraction(R, B);
    item.Answer = A;
  }
  return item;
}

ListItem ScientificThreeFactors(int kind, int a, int b, int c, int ea, int eb, int ec) {
  const ScientificProduct p = ThreeFactorProduct(a, b, c, ea, eb, ec);
  const std::string A = Factor(a, ea), B = Factor(b, eb), C = Factor(c, ec),
                    R = ScientificMarkup(p.Digits, p.Exponent);
  ListItem item;
  if (kind == 3) {
    item.Given = A + kTimes + B + kTimes + C;
    item.Answer = R;
  } else {
    // Dividing the product by the third and second factors leaves the first factor as the answer.
    item.Given = markup::Fraction(R, C + kTimes + B);
    item.Answer = A;
  }
  return item;
}

namespace {

std::optional<ListItem> DrawProductItem(int kind) {
  if (kind <= 2) {
    const int a = TwoDigits(3), b = TwoDigits(4), ea = Draw(-29, 29), eb = Draw(-29, 29);
    const ScientificProduct p = TwoFactorProduct(a, b, ea, eb);
    const bool rareLength = !DrawAbove(0.3);
    // Every factor exponent, and the product's exponent, must have magnitude 5 or more.
    if (std::abs(ea) < 5 || std::abs(eb) < 5 || std::abs(p.Exponent) < 5) return std::nullopt;
    // A four-digit product passes only when the rareLength draw allows it.
    if (p.Digits.size() == 4 && !rareLength) return std::nullopt;
    return ScientificTwoFactors(kind, a, b, ea, eb);
  }
  const int a = TwoDigits(2), b = TwoDigits(5), c = TwoDigits(4);
  const int ea = Draw(-29, 29), eb = Draw(-29, 29), ec = Draw(-29, 29);
  const ScientificProduct p = ThreeFactorProduct(a, b, c, ea, eb, ec);
  const bool sixDigits = !DrawAbove(0.01), fiveDigits = !DrawAbove(0.05);
  if (std::abs(ea) < 5 || std::abs(eb) < 5 || std::abs(ec) < 5 || std::abs(p.Exponent) < 5) return std::nullopt;
  // Five- and six-digit products pass only on their rare draws.
  if ((p.Digits.size() == 6 && !sixDigits) || (p.Digits.size() == 5 && !fiveDigits)) return std::nullopt;
  return ScientificThreeFactors(kind, a, b, c, ea, eb, ec);
}

std::optional<ListItem> DrawSumItem(int kind) {
  std::array<int, 4> d = {TwoDigits(3), TwoDigits(4), TwoDigits(5), TwoDigits(6)};
  // One of the first three terms is zeroed. That leaves three terms, and the last term is never
  // zeroed.
  d[Draw(1, 3) - 1] = 0;
  // Term j stands for d[j]·10^(e+j), so the sum is S·10^e. For example, d = {47, 0, 23, 51} gives
  // S = 47 + 2300 + 51000 = 53347.
  const long long S = d[0] + 10LL * d[1] + 100LL * d[2] + 1000LL * d[3];
  int e = Draw(-45, 50);
  // An exponent of magnitude below 7 is replaced by a draw from 7 to 30.
  if (std::abs(e) < 7) e = Draw(7, 30);
  const std::string sum = std::to_string(S);
  const int length = static_cast<int>(sum.size());
  const std::string digits = DropTrailingZeros(sum, 2);
  // Sums with more than four significant digits are mostly dropped.
  if (digits.size() > 4 && DrawAbove(0.01)) return std::nullopt;

  std::array<std::string, 4> terms;
  // An empty string marks the zeroed term, and both writing loops skip it.
  for (int j = 0; j < 4; ++j) terms[j] = d[j] == 0 ? "" : Factor(d[j], e + j);
  // Swaps among the first three terms shuffle their order. The fourth term stays last, so the
  // subtraction item always has it as the answer.
  for (auto [x, y] : {std::pair{0, 1}, {0, 2}, {1, 2}})
    if (DrawAbove(0.6)) SwapString(terms[x], terms[y]);

  // S has length digits, so S·10^e has mantissa exponent e + length - 1.
  const std::string R = ScientificMarkup(digits, e + length - 1);
  ListItem item;
  if (kind == 1) {
    for (const std::string& t : terms)
      if (!t.empty()) item.Given += (item.Given.empty() ? "" : " + ") + t;
    item.Answer = R;
  } else {
    // Kind 2 gives the sum minus the first three terms and asks for the remaining fourth.
    item.Given = R;
    for (int j = 0; j < 3; ++j)
      if (!terms[j].empty()) item.Given += " - " + terms[j];
    item.Answer = terms[3];
  }
  return item;
}

// The sub-kind of an item is drawn once; its numbers are drawn until they pass.
void ScientificList(int kinds, double fixedShare, const std::function<std::optional<ListItem>(int)>& draw) {
  const std::string heading = ListHeading("OperarResultNotaCientif");
  const auto items =
      DrawItemsOfForms(ListItemCount(), [&](int i) { return SubKind(i, kinds, fixedShare); }, draw);
  WriteList(heading, items, Columns({5, 50}).AfterItalics().Closing("&LF"),
            Columns({10, 32, 55, 77}).AfterItalics());
}

}  // namespace

// Sums have two kinds, and products and quotients have four. The kinds are the values SubKind
// hands to the draw functions.
void ScientificSums() { ScientificList(2, 0.9, DrawSumItem); }
void ScientificProductsQuotients() { ScientificList(4, 0.8, DrawProductItem); }

}  // namespace nrp

// Fractions to a common denominator, in increasing order, simplified, and
// mixed numbers read from coloured figures.
#include "generators/roviv/nrp/fraction_lists.h"

#include <array>
#include <numeric>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }
// Written shows the two numbers exactly as passed; Reduced goes through FractionMarkup instead.
std::string Written(long long a, long long b) { return markup::Fraction(Number(a), Number(b)); }
std::string Reduced(long long a, long long b) {
  return FractionMarkup(static_cast<double>(a), static_cast<double>(b), false);
}

std::string Figure(const std::string& shape, int coloured, int parts) {
  // Shape "CIR" with 3 of 4 parts names the picture "M_FRA_CIR_3_4.gif".
  return markup::Picture("M_FRA_" + shape + "_" + Number(coloured) + "_" + Number(parts) + ".gif", 15, -15);
}

}  // namespace

ListItem CommonDenominatorItem(const std::vector<int>& a, const std::vector<int>& b) {
  // L is the least common multiple of all denominators; each numerator is scaled by L / b[j], e.g.
  // 1/4 and 5/6 give 3/12 and 10/12. b must hold at least as many entries as a.
  long long L = 1;
  for (int d : b) L = std::lcm(L, static_cast<long long>(d));
  ListItem item;
  for (size_t j = 0; j < a.size(); ++j) {
    item.Given += (j ? ",  " : "") + Written(a[j], b[j]);
    item.Answer += (j ? ",  " : "") + Written(a[j] * L / b[j], L);
  }
  return item;
}

ListItem OrderFractionsItem(const std::vector<int>& shown, const std::vector<int>& increasing, int D) {
  ListItem item;
  for (size_t j = 0; j < shown.size(); ++j) item.Given += (j ? "_ ,  " : "") + Reduced(shown[j], D);
  for (size_t j = 0; j < increasing.size(); ++j) item.Answer += (j ? " < " : "") + Reduced(increasing[j], D);
  return item;
}

ListItem SimplifyFractionItem(int a, int b, int e) {
  ListItem item;
  // a = 2, b = 3, e = 4 shows 8/12 with answer 2/3.
  item.Given = Written(static_cast<long long>(e) * a, static_cast<long long>(e) * b);
  item.Answer = Reduced(a, b);
  return item;
}

ListItem MixedNumberFiguresItem(const std::string& shape, int W, int r, int D) {
  ListItem item;
  // W figures with all D parts coloured, then one with r parts; W = 2, r = 1, D = 4 answers 2 1/4
  // = 9/4.
  for (int w = 0; w < W; ++w) item.Given += Figure(shape, D, D) + " ";
  item.Given += Figure(shape, r, D);
  item.Answer = Number(W) + Reduced(r, D) + " = " + Reduced(static_cast<long long>(W) * D + r, D);
  item.Key = ItemKey({static_cast<double>(W), static_cast<double>(r), static_cast<double>(D)});
  return item;
}

void CommonDenominator() {
  const int variant = Ctx().ProbVariant;
  const auto items = DrawDistinctItems(ListItemCount(), [variant](int i, int) -> std::optional<ListItem> {
    // Three fractions (k 1) and two (k 2) take turns from the variant's offset; a draw above 0.7
    // forces two.
    int k = (i + variant) % 2 + 1;
    if (DrawAbove(0.7)) k = 2;
    std::vector<int> a(3), b(3);
    for (size_t j = 0; j < 3; ++j) {
      a[j] = Draw(1, 28);
      b[j] = Draw(2, 20);
    }
    if (k == 2) {
      a.pop_back();
      b.pop_back();
    }
    long long L = 1;
    for (int d : b) L = std::lcm(L, static_cast<long long>(d));
    // A numerator that is a multiple of its denominator would be a whole number, and is redrawn.
    for (size_t j = 0; j < a.size(); ++j)
      if (a[j] % b[j] == 0) return std::nullopt;
    if (k == 1 && b[0] == b[1] && b[1] == b[2]) return std::nullopt;
    if (k == 2 && b[0] == b[1]) return std::nullopt;
    // L above 200 is always redrawn, and one from 101 to 200 on a draw above 0.1.
    if (L > 200 || (L > 100 && DrawAbove(0.1))) return std::nullopt;
    return CommonDenominatorItem(a, b);
  });
  WriteList(ListHeading("Reducir_ComunDenom"), items, Columns({5, 29, 53, 76}).Tall(), Columns({10, 40, 70}));
}

void OrderFractions() {
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    int m = 4;
    if (DrawAbove(0.7)) m = 5;
    if (DrawAbove(0.8)) m = 6;
    static const std::array<int, 4> kDenominators = {30, 12, 18, 24};
    // Draw(1, 10) % 4 picks 30 for 4 and 8, 12 for 1, 5 and 9, 18 for 2, 6 and 10, and 24 for 3
    // and 7.
    const int D = kDenominators[static_cast<size_t>(Draw(1, 10) % 4)];
    std::vector<int> a;
    int last = Draw(1, 4);
    for (int j = 1; j <= m; ++j) {
      // Each numerator exceeds the last by 1 to 5, so a is strictly increasing and is the answer
      // order.
      int next = last + Draw(1, 5);
      // Fractions that reduce are favoured.
      if (std::gcd(next, D) == 1) next = last + Draw(1, 5);
      a.push_back(next);
      last = next;
    }
    std::vector<int> shown = a;
    // Twelve swaps of random positions, which may be the same, give the order shown; it can come
    // out sorted.
    for (int swaps = 0; swaps < 12; ++swaps)
      std::swap(shown[static_cast<size_t>(Draw(1, m) - 1)], shown[static_cast<size_t>(Draw(1, m) - 1)]);
    ListItem item = OrderFractionsItem(shown, a, D);
    item.Key = item.Answer;
    return item;
  });
  WriteList(ListHeading("OrdenarFraccionesCreciente"), items, PlainColumns({5, 45}).Closing("&LF"),
            PlainColumns({10, 45}));
}

void SimplifyFractions() {
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    // b exceeds a, so a/b is proper; dividing by the gcd leaves it in lowest terms.
    int a = Draw(1, 12), b = a + Draw(1, 12);
    const int g = std::gcd(a, b);
    a /= g;
    b /= g;
    // The multiplier: small ones three times as often, the round ones once.
    static const std::array<int, 22> kMultipliers = {2,  3,  4,  5,  6,  8,  9,   10,  12,  16,  18,
                                                     20, 24, 25, 30, 50, 100, 150, 250, 300, 400, 500};
    const int s = Draw(1, 45);
    // s from 1 to 22 picks any entry; 23 to 45 map through % 15 onto the first fifteen, so 2 to 12
    // come three times in 45, 16 to 30 twice and 50 to 500 once.
    const int e = s <= 22 ? kMultipliers[static_cast<size_t>(s - 1)]
                          : kMultipliers[static_cast<size_t>((s - 23) % 15)];
    return SimplifyFractionItem(a, b, e);
  });
  WriteList(ListHeading("SimplificarFraccion"), items, PlainColumns({2, 16, 30, 44, 58, 72, 86}).Closing("&LF"),
            PlainColumns({10, 20, 30, 40, 50, 60, 70, 80, 90}));
}

void MixedNumberFromFigures() {
  static const std::array<const char*, 4> kShapes = {"CIR", "PET", "POL", "STA"};
  const int variant = Ctx().ProbVariant;
  const auto items = DrawDistinctItems(ListItemCount(), [variant](int i, int) -> std::optional<ListItem> {
    int h = (i + variant) % 4 + 1;
    // Shapes take turns from the variant's offset; a draw above 0.9 picks one at random.
    if (DrawAbove(0.9)) h = Draw(1, 4);
    static const std::array<int, 3> kParts = {4, 6, 12};
    const int D = kParts[static_cast<size_t>(Draw(1, 3) - 1)], W = Draw(1, 3);
    const int r = Draw(1, D - 1);
    // Only r coprime with D is kept, e.g. for D = 12 just 1, 5, 7 and 11.
    if (std::gcd(r, D) != 1) return std::nullopt;
    return MixedNumberFiguresItem(kShapes[static_cast<size_t>(h - 1)], W, r, D);
  });
  // The figures hang below their row: every row, the last too, leaves room for them.
  WriteList(ListHeading("HallarNuMixFraImpColoreada", ":&LF&LF"), items,
            Columns({2, 50}).Separator(" ").RowLines(3), Columns({10, 30, 50, 70}));
}

}  // namespace nrp

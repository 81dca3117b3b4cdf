// Four geometric progressions with a ratio between 0 and 1, each given by
// two facts: find the general term and the sum of all the terms.
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/convergent_progression.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/generation/generator_failure.h"
#include "core/services/fraction_markup.h"
#include "generators/kit/kind_draw.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

// The six data kinds listed with ConvergentProgressionItem.
constexpr int kDataKinds = 6;
// Draws of a ratio and indexes before giving up (small denominators pass at once).
constexpr int kProgressionDrawBound = 10000;

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }

std::string F(double x, double y) { return FractionMarkup(x, y, false); }

// Repeated multiplication; exponent 0 gives 1.
long long Power(long long base, int exponent) {
  long long r = 1;
  for (int i = 0; i < exponent; ++i) r *= base;
  return r;
}

// Term m is a·p^(m-1)/q^(m-1): a = 3, p = 1, q = 2, m = 3 gives 3/4.
std::string Value(const ConvergentProgression& g, int m) {
  return F(static_cast<double>(g.a * Power(g.p, m - 1)), static_cast<double>(Power(g.q, m - 1)));
}

// p is 1 to 4 and q exceeds it by 1 to 5, so the ratio p/q lies strictly between 0 and 1.
ConvergentProgression DrawProgression() {
  ConvergentProgression g;
  g.a = Draw(2, 12);
  for (int tries = 0; tries < kProgressionDrawBound; ++tries) {
    g.p = Draw(1, 4);
    if (DrawAbove(0.5)) g.p = 1;
    g.q = Draw(1, 4) + g.p;
    if (DrawAbove(0.5)) ++g.q;
    g.k = Draw(3, 6);
    g.h = Draw(2, 5);
    // Bounds q^(k+h), which covers the largest denominator, q^(k+h-1), that the data of any kind
    // write.
    if (Power(g.q, g.k + g.h) <= 20000) return g;
  }
  // Thrown only after kProgressionDrawBound rejected draws.
  throw GeneratorFailure(failure::kInternal, "no convergent progression drawn");
}

}  // namespace

ListItem ConvergentProgressionItem(const ConvergentProgression& g, int dataKind) {
  const std::string T = "&+I" + ModuleText("Progresion_termi_simb");
  const std::string ratio = ModuleText("Progresion_razon_simb");
  const std::string r = F(g.p, g.q), a = Number(g.a);
  const auto term = [&](int m) { return T + markup::Sub(std::to_string(m)) + " = "; };
  ListItem item;
  switch (dataKind) {
    case 1: item.Given = term(1) + a + ",   " + ratio + " = &-I" + r; break;
    case 2: item.Given = term(1) + a + ",   " + term(2) + "&-I" + F(g.p * g.a, g.q); break;
    case 3: item.Given = term(g.k) + Value(g, g.k) + ",   " + term(g.k + 1) + "&-I" + Value(g, g.k + 1); break;
    case 4: item.Given = term(g.k) + Value(g, g.k) + ",   " + term(g.k + g.h) + Value(g, g.k + g.h) + "&-I"; break;
    case 5: item.Given = term(g.k) + Value(g, g.k) + ",   " + ratio + " = &-I" + r; break;
    default: item.Given = term(1) + a + ",   " + term(g.k) + "&-I" + Value(g, g.k); break;
  }
  const std::string general = T + "_n&-I = " + a + " " + markup::Power(markup::Brackets(r), " " + markup::Italic("n-1"));
  // S = a/(1 - p/q) = a·q/(q - p), with q > p keeping the denominator positive: a = 6, p = 1, q =
  // 3 gives 9.
  item.Answer = general + ",   " + markup::Italic("S") + " = " + F(g.q * g.a, g.q - g.p);
  return item;
}

// Four progressions, each paired with a different data kind out of the six.
void GeometricInfiniteSum() {
  const std::string heading = ListHeading("Hallar_An_Soo_ProgGeom");
  std::vector<ListItem> items;
  std::vector<ConvergentProgression> drawn;
  for (int j = 0; j < 4; ++j) drawn.push_back(DrawProgression());
  const std::vector<int> kinds = DrawDistinctKinds(4, kDataKinds);
  for (int j = 0; j < 4; ++j) items.push_back(ConvergentProgressionItem(drawn[j], kinds[j]));
  WriteList(heading, items, Columns({5, 50}), Columns({10, 50}));
}

}  // namespace nrp

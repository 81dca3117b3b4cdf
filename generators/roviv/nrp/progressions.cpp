// Four arithmetic or geometric progressions, each given by two facts: find
// the general term and the n-th term or the sum of the first n terms.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/services/real_fractions.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {


// The subscript of an index (one-character subscripts, one a digit).
std::string Index(int n) { return markup::Sub(Number(n)); }

struct Symbols {
  std::string A;        // italics on and the letter of the terms
  std::string General;  // the general term
  std::string Nth;      // the n-th term
  std::string Sum;      // the sum of the first n terms
  std::string D;        // the difference or the ratio
};

Symbols ReadSymbols(bool geometric, int n) {
  Symbols s;
  s.A = "&+I" + ModuleText("Progresion_termi_simb");
  s.D = ModuleText(geometric ? "Progresion_razon_simb" : "Progresion_difer_simb");
  s.General = s.A + "_n&-I";
  s.Nth = s.A + Index(n) + "&-I";
  s.Sum = markup::Italic("S" + Index(n));
  return s;
}

// One progression of an item: its first term, its difference or ratio, and
// the indexes k and k + m of the terms the givens may name.
struct Progression {
  double a1 = 0, step = 0;
  int k = 0, m = 0;
  bool geometric = false;
  double Term(int j) const { return geometric ? a1 * std::pow(step, j - 1) : a1 + (j - 1) * step; }
};

std::string TermText(const Symbols& s, const Progression& p, int j) {
  return s.A + Index(j) + " = " + Number(p.Term(j));
}

std::string GivenText(const Symbols& s, const Progression& p, int kind) {
  const std::string step = s.D + " = " + Number(p.step);
  std::string first, second;
  switch (kind) {
    case 1: first = TermText(s, p, 1); second = step; break;
    case 2: first = TermText(s, p, 1); second = TermText(s, p, 2); break;
    case 3: first = TermText(s, p, p.k); second = TermText(s, p, p.k + 1); break;
    case 4: first = TermText(s, p, p.k); second = TermText(s, p, p.k + p.m); break;
    case 5: first = TermText(s, p, p.k); second = step; break;
    default: first = TermText(s, p, 1); second = TermText(s, p, p.k); break;
  }
  return first + ",   " + second + "&-I";
}

// Whether the givens of this kind also fit the progression of ratio -r: two
// terms an even number of places apart fix only the square of the ratio.
bool RatioSignOpen(const Progression& p, int kind) {
  return p.geometric && ((kind == 4 && p.m % 2 == 0) || (kind == 6 && (p.k - 1) % 2 == 0));
}

std::string GeneralTermFormula(const Progression& p) {
  if (!p.geometric) return PolynomialMarkup(0, 0, 0, p.step, p.a1 - p.step, markup::Italic("n"));
  const double r = p.step;
  const std::string toN = markup::Italic(markup::Sup("n")), toNMinus1 = markup::Italic(markup::Sup("n-1"));
  if (r < 0) return Number(p.a1) + " · (" + Number(r) + ")" + toNMinus1;
  const double q = p.a1 / r;
  if (p.a1 > 0 && FractionalPart(q) == 0) return q == 1 ? Number(r) + toN : Number(q) + " · " + Number(r) + toN;
  return Number(p.a1) + " · " + Number(r) + toNMinus1;
}

double SumOfTerms(const Progression& p, int n) {
  if (!p.geometric) return n * (n * p.step + 2 * p.a1 - p.step) / 2;
  return p.a1 * (std::pow(p.step, n) - 1) / (p.step - 1);
}

std::string AnswerText(const Symbols& s, const Progression& p, int n, bool sum) {
  const std::string answer = sum ? s.Sum + " = " + Number(SumOfTerms(p, n)) : s.Nth + " = " + Number(p.Term(n));
  return s.General + " = " + GeneralTermFormula(p) + ",   " + answer;
}

Progression DrawArithmetic() {
  Progression p;
  do {
    p.a1 = WholeInRange(-4, 15);
    p.step = WholeInRange(-3, 9);
    p.k = static_cast<int>(WholeInRange(4, 8));
    p.m = static_cast<int>(WholeInRange(3, 5));
    if (DrawAbove(0.4)) p.a1 = std::fabs(p.a1);
    if (DrawAbove(0.4)) p.step = std::fabs(p.step);
  } while (p.k + p.m == p.a1 || p.a1 == p.step || p.a1 == p.k || p.step == p.k || p.k + p.m == p.step);
  return p;
}

Progression DrawGeometric(int n) {
  Progression p;
  p.geometric = true;
  p.a1 = WholeInRange(-4, 12);
  if (std::fabs(p.a1) == 1) p.a1 = 2;
  // r = 2 passes for every n, and k = 3, m = 2 for every r up to 6.
  do p.step = WholeInRange(2, 6);
  while (std::pow(p.step, n) > 10000);
  do {
    p.k = static_cast<int>(WholeInRange(3, 6));
    p.m = static_cast<int>(WholeInRange(2, 5));
  } while (std::pow(p.step, p.k + p.m) > 20000);
  return p;
}

void ProgressionList(bool geometric, ProgressionAsk ask) {
  const bool sum = ask == ProgressionAsk::SumOfTerms;
  const int n = static_cast<int>(geometric ? WholeInRange(5, 9) : WholeInRange(15, 29));
  const Symbols s = ReadSymbols(geometric, n);
  const std::string kind = geometric ? "ProgGeom" : "ProgArit";
  PlaceholderFiller fill;
  fill.Set("N", Number(n)).Set("AK", s.Nth);
  const std::string heading = fill.Apply(ListHeading((sum ? "Hallar_An_Sn_" : "Hallar_An_Ak_") + kind));

  bool used[7] = {};
  std::vector<ListItem> items;
  for (int i = 1; i <= 4; ++i) {
    const Progression p = geometric ? DrawGeometric(n) : DrawArithmetic();
    int given;
    do given = static_cast<int>(WholeInRange(1, 6));
    while (used[given]);
    used[given] = true;

    ListItem item;
    item.Given = GivenText(s, p, given);
    item.Answer = AnswerText(s, p, n, sum);
    if (RatioSignOpen(p, given)) {
      // The progression of ratio -r through the same given terms, answered under the item.
      Progression other = p;
      other.step = -p.step;
      if (given == 4 && (p.k - 1) % 2 == 1) other.a1 = -p.a1;
      item.AnswerBlock = ModuleText("Progresion_o") + "  " + AnswerText(s, other, n, sum);
    }
    items.push_back(std::move(item));
  }
  WriteList(heading, items, Columns({5, 50}), Columns({10, 50}).Blocks(BlockPlace::UnderItem));
}

}  // namespace

void ArithmeticProgression(ProgressionAsk ask) { ProgressionList(false, ask); }
void GeometricProgression(ProgressionAsk ask) { ProgressionList(true, ask); }

}  // namespace nrp

#include "generators/common/plane_line_problems.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/line_plane_markup.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"

namespace common {

using namespace kit;

namespace {

using Int = std::int64_t;

// Each construction draws until its conditions hold; one draw in 150 or more
// passes, so the bound is never met by chance.
constexpr int kMostDraws = 200000;

// a x + b y + c z = d.
struct Row {
  Int a = 0, b = 0, c = 0, d = 0;
};
using Rows3 = std::array<Row, 3>;

Int Whole(double minimum, double maximum) { return static_cast<Int>(RandomInRange(minimum, maximum, 1, false)); }
Int NonZero(double minimum, double maximum) { return static_cast<Int>(WholeInRange(minimum, maximum)); }

// The 2x2 minor of the x and y columns of two rows.
Int Minor(const Row& p, const Row& q) { return p.a * q.b - q.a * p.b; }

Int Det3(Int a1, Int b1, Int c1, Int a2, Int b2, Int c2, Int a3, Int b3, Int c3) {
  return a1 * (b2 * c3 - b3 * c2) - b1 * (a2 * c3 - a3 * c2) + c1 * (a2 * b3 - a3 * b2);
}

// The determinant of the coefficients.
Int Det(const Rows3& r) {
  return Det3(r[0].a, r[0].b, r[0].c, r[1].a, r[1].b, r[1].c, r[2].a, r[2].b, r[2].c);
}

int NonZeroCoefficients(const Row& r) { return (r.a != 0) + (r.b != 0) + (r.c != 0); }

bool AllMinorsNonZero(const Rows3& r) {
  return Minor(r[0], r[1]) != 0 && Minor(r[0], r[2]) != 0 && Minor(r[1], r[2]) != 0;
}

bool Below(Int v, Int bound) { return std::llabs(v) < bound; }

Row Combination(Int n, const Row& second, Int m, const Row& first) {
  return {n * second.a + m * first.a, n * second.b + m * first.b, n * second.c + m * first.c,
          n * second.d + m * first.d};
}

template <typename Draw>
auto DrawUntilSound(Draw draw) -> typename decltype(draw())::value_type {
  for (int attempt = 0; attempt < kMostDraws; ++attempt)
    if (auto drawn = draw()) return *std::move(drawn);
  throw GeneratorFailure(failure::kInternal, "No system met the conditions of the plane and line problem");
}

// Makes one of the x coefficients 1 more often than the draw alone would.
void PreferUnitX(Rows3& r, bool third) {
  if (DrawAbove(0.5)) r[0].a = 1;
  if (DrawAbove(0.9)) r[1].a = 1;
  if (third && DrawAbove(0.9)) r[2].a = 1;
}

struct Point {
  Int x = 0, y = 0, z = 0;
};

Int Value(const Row& r, const Point& p) { return r.a * p.x + r.b * p.y + r.c * p.z; }

Point DrawPoint(double minimum, double maximum) {
  Point p;
  p.x = Whole(minimum, maximum), p.y = Whole(minimum, maximum), p.z = Whole(minimum, maximum);
  return p;
}

// Rows 1 and 2 as the constructions through a point draw them.
void DrawFirstRows(Rows3& r) {
  r[0].a = Whole(1, 5), r[0].b = Whole(-9, 9), r[0].c = Whole(-9, 9);
  r[1].a = Whole(-6, 6), r[1].b = Whole(-6, 9), r[1].c = Whole(-6, 6);
}

// At least one x coefficient is 1 or -1.
void KeepAUnitX(Rows3& r) {
  if (std::llabs(r[0].a) != 1 && std::llabs(r[1].a) != 1 && std::llabs(r[2].a) != 1) r[0].a = 1;
}

// Every row has two coefficients or more and a right-hand side below 20.
bool RowsSound(const Rows3& r) {
  for (const Row& row : r)
    if (NonZeroCoefficients(row) < 2 || !Below(row.d, 20)) return false;
  return true;
}

struct OnePoint {
  Rows3 rows;
  Point solution;
};

// Three planes through one point, every two of them meeting in a line.
std::optional<OnePoint> DrawOnePoint() {
  OnePoint s{{}, DrawPoint(-9, 10)};
  Rows3& r = s.rows;
  DrawFirstRows(r);
  r[2].a = Whole(1, 9), r[2].b = Whole(-5, 5), r[2].c = Whole(-6, 6);
  PreferUnitX(r, true);
  KeepAUnitX(r);
  for (Row& row : r) row.d = Value(row, s.solution);
  if (!RowsSound(r) || !AllMinorsNonZero(r) || Det(r) == 0) return std::nullopt;
  return s;
}

// Row 3 a combination of rows 1 and 2 on the left, not on the right.
std::optional<Rows3> DrawParallel() {
  const Point p = DrawPoint(-9, 10);
  Rows3 r;
  DrawFirstRows(r);
  const Int m = NonZero(-3, 3), n = NonZero(-3, 3);
  PreferUnitX(r, false);
  r[2] = Combination(n, r[1], m, r[0]);
  r[0].d = Value(r[0], p);
  r[1].d = Value(r[1], p);
  const Int shift = NonZero(-3, 3);
  r[2].d = Value(r[2], p) + shift;
  if (!AllMinorsNonZero(r)) return std::nullopt;
  if (!Below(r[2].a, 10) || !Below(r[2].b, 10) || !Below(r[2].c, 10)) return std::nullopt;
  for (const Row& row : r)
    if (!Below(row.d, 20)) return std::nullopt;
  if (r[0].c == 0 && r[1].c == 0) return std::nullopt;
  return r;
}

struct ContainedLine {
  Rows3 rows;
  Int px = 0, py = 0, dx = 0, dy = 0;  // the line (px + dx t, py + dy t, t)
};

// Two planes through the line and a third that combines them.
std::optional<ContainedLine> DrawContainedLine() {
  ContainedLine s;
  s.px = Whole(-10, 10);
  s.dx = NonZero(-10, 10);
  s.py = Whole(-10, 10);
  s.dy = NonZero(-10, 10);
  if (DrawAbove(0.6)) s.dx = std::llabs(s.dx);
  if (DrawAbove(0.6)) s.dy = std::llabs(s.dy);
  Rows3& r = s.rows;
  r[0].a = NonZero(1, 5), r[0].b = NonZero(-8, 8), r[1].a = NonZero(-6, 6), r[1].b = NonZero(-6, 6);
  for (int i = 0; i < 2; ++i) {
    r[i].c = -(r[i].a * s.dx + r[i].b * s.dy);
    r[i].d = r[i].a * s.px + r[i].b * s.py;
  }
  const Int m = NonZero(-3, 3), n = NonZero(-3, 3);
  r[2] = Combination(n, r[1], m, r[0]);
  if (!AllMinorsNonZero(r)) return std::nullopt;
  if ((r[0].c == 0 && r[1].c == 0) || (r[0].d == 0 && r[1].d == 0)) return std::nullopt;
  if (!Below(r[2].a, 12) || !Below(r[2].b, 12) || !Below(r[2].c, 16) || !Below(r[2].d, 20)) return std::nullopt;
  for (int i = 0; i < 2; ++i)
    if (!Below(r[i].c, 12) || !Below(r[i].d, 20)) return std::nullopt;
  return s;
}

// A system with one solution at the drawn coefficient of z in row 3 and none
// at one other whole value of it, k0.
struct ParallelAtOneValue {
  Rows3 rows;
  Point solution;
  Int k0 = 0;
};

std::optional<ParallelAtOneValue> DrawParallelAtOneValue() {
  ParallelAtOneValue s{{}, DrawPoint(-9, 9)};
  Rows3& r = s.rows;
  DrawFirstRows(r);
  r[2].a = Whole(-6, 6), r[2].b = NonZero(-8, 8), r[2].c = Whole(-9, 9);
  PreferUnitX(r, true);
  if (DrawAbove(0.6)) r[2].c = std::llabs(r[2].c);
  KeepAUnitX(r);
  for (Row& row : r) row.d = Value(row, s.solution);
  // det = c1 m23 - c2 m13 + c3 m12 vanishes at c3 = k0; m12 is tested first.
  const Int m12 = Minor(r[0], r[1]), m13 = Minor(r[0], r[2]), m23 = Minor(r[1], r[2]);
  if (m12 == 0 || m13 == 0 || m23 == 0) return std::nullopt;
  const Rational k0(r[1].c * m13 - r[0].c * m23, m12);
  if (!k0.IsInteger() || k0.Num() == r[2].c || std::llabs(k0.Num()) > 15) return std::nullopt;
  s.k0 = k0.Num();
  if (!RowsSound(r) || Det(r) == 0) return std::nullopt;
  // With c3 = k0 the right-hand sides must not fit the rows, or the system
  // would have infinitely many solutions there instead of none.
  if (Det3(r[0].a, r[0].b, r[0].d, r[1].a, r[1].b, r[1].d, r[2].a, r[2].b, r[2].d) == 0) return std::nullopt;
  return s;
}


// A row as written: reduced, "= d" for the system, "... = 0" for the plane and line.
std::string Equation(const Row& r, PlaneLineWording wording) {
  const auto [a, b, c, d] = std::array<double, 4>{static_cast<double>(r.a), static_cast<double>(r.b),
                                                  static_cast<double>(r.c), static_cast<double>(r.d)};
  if (wording == PlaneLineWording::LinearSystem) return PlaneEquationMarkup(a, b, c, d, false, "", "", "", "", true);
  return PlaneEquationMarkup(a, b, c, -d, true, "", "", "", "", true);
}

// The three rows as a braced system, or the first as the plane and the
// other two as the line. `colonGap` goes between a name and its colon.
std::string SystemText(const std::array<std::string, 3>& e, PlaneLineWording wording, const std::string& colonGap) {
  using namespace kit::markup;
  if (wording == PlaneLineWording::LinearSystem) return Brackets(Rows("R", {e[0] + " ", e[1] + " ", e[2] + " "}), "X}");
  return " " + Italic("&pi") + colonGap + ":  " + e[0] + ",           " + Italic("r") + colonGap + ":  " +
         Brackets(Rows("L", {e[1] + " ", e[2] + " "}), "{X");
}

std::string LineCoordinate(Int direction, Int start) {
  return PolynomialMarkup(0, 0, 0, static_cast<double>(direction), static_cast<double>(start), "&lambda");
}

}  // namespace

void PlaneLineProblem(PlaneLineWording wording) {
  ProblemContext& ctx = Ctx();
  const bool system = wording == PlaneLineWording::LinearSystem;
  const int position = ((ctx.ProbVariant % 3) + 3) % 3;
  Rows3 rows;
  std::string solution;
  switch (position) {
    case 0: {
      const OnePoint s = DrawUntilSound(DrawOnePoint);
      rows = s.rows;
      const Point& p = s.solution;
      solution = system ? "&SP=10:&-I" + GetTextMAT("SCD") + ".  &+I x = " + Number(p.x) + ",   y = " + Number(p.y) +
                              ",   z = &-I" + Number(p.z) + "&LF"
                        : "&SP=10:&-I" + GetTextMAT("Plano_recta_secantesPto") + "  " + markup::Italic("P") + " (" +
                              Number(p.x) + ",  " + Number(p.y) + ",  " + Number(p.z) + ")&LF";
      break;
    }
    case 1:
      rows = DrawUntilSound(DrawParallel);
      solution = "&SP=10:&-I" + GetTextMAT(system ? "SI" : "Plano_recta_paralela") + "&LF";
      break;
    default: {
      const ContainedLine s = DrawUntilSound(DrawContainedLine);
      rows = s.rows;
      solution = system ? "&SP=10:&-I" + GetTextMAT("SCI") + ".  &+I x = " + LineCoordinate(s.dx, s.px) +
                              ",   y = " + LineCoordinate(s.dy, s.py) +
                              ",   z = &lambda,     &lambda &-I&perte &real&LF"
                        : "&SP=10:&-I" + GetTextMAT("Plano_recta_coincidente") + "&LF";
      break;
    }
  }
  const std::array<std::string, 3> e = {Equation(rows[0], wording), Equation(rows[1], wording),
                                        Equation(rows[2], wording)};
  ctx.ProbStatement = GetTextMAT(system ? "DiscutirResolverSistema" : "Posic_Plano_Recta") + ":&LF&SP=10:" +
                      SystemText(e, wording, " ") + "&LF";
  ctx.ProbSolution = solution;
}

void PlaneLineParamProblem(PlaneLineWording wording) {
  ProblemContext& ctx = Ctx();
  const bool system = wording == PlaneLineWording::LinearSystem;
  const int variant = ((ctx.ProbVariant % 6) + 6) % 6;
  const bool noSolutionAtOneValue = variant % 2 == 0;
  const std::string P = markup::Italic(std::string(1, "bdhkpq"[variant]));

  Rows3 r;
  // The solution at the drawn value (x, y, z), and, when the line lies in the
  // plane there, the point for every other value (xc, yc, zc).
  std::array<std::string, 3> at, other;
  Int k0 = 0;
  if (noSolutionAtOneValue) {
    const ParallelAtOneValue s = DrawUntilSound(DrawParallelAtOneValue);
    r = s.rows;
    k0 = s.k0;
    at = {Number(s.solution.x), Number(s.solution.y), Number(s.solution.z)};
  } else {
    const ContainedLine s = DrawUntilSound(DrawContainedLine);
    r = s.rows;
    at = {LineCoordinate(s.dx, s.px), LineCoordinate(s.dy, s.py), "&lambda"};
    const Int m12 = Minor(r[0], r[1]);
    other = {FractionMarkup(static_cast<double>(r[1].b * r[0].d - r[0].b * r[1].d), static_cast<double>(m12), false),
             FractionMarkup(static_cast<double>(r[0].a * r[1].d - r[1].a * r[0].d), static_cast<double>(m12), false),
             "0"};
  }

  // The parameter stands for row 3's z coefficient plus the shift s.
  Int s = Whole(-6, 6);
  if (DrawAbove(0.4)) s = 0;
  const Int k1 = r[2].c + s, kc = k0 + s;
  std::string parameterText = P;
  if (s > 0) parameterText = "(" + P + "-" + Number(s) + ") ";
  if (s < 0) parameterText = "(" + P + "+" + Number(-s) + ") ";
  std::array<std::string, 3> texts = {"", "", parameterText};

  // Columns exchanged: y with z, then x with z.
  for (const auto& [first, second] : {std::pair{1, 2}, std::pair{0, 2}}) {
    if (!DrawAbove(0.7)) continue;
    for (Row& row : r) {
      Int* v[3] = {&row.a, &row.b, &row.c};
      std::swap(*v[first], *v[second]);
    }
    std::swap(texts[first], texts[second]);
    std::swap(at[first], at[second]);
    std::swap(other[first], other[second]);
  }

  std::array<std::string, 3> e = {
      Equation(r[0], PlaneLineWording::LinearSystem), Equation(r[1], PlaneLineWording::LinearSystem),
      PlaneEquationMarkup(static_cast<double>(r[2].a), static_cast<double>(r[2].b), static_cast<double>(r[2].c),
                          static_cast<double>(r[2].d), false, texts[0], texts[1], texts[2], "", false)};
  if (DrawAbove(0.7)) std::swap(e[1], e[2]);
  if (DrawAbove(0.7)) std::swap(e[0], e[2]);

  const char* lead = noSolutionAtOneValue
                         ? (system ? "DiscutirSisteParam_resol_valordado" : "Posic_Plano_Recta_param_PtoCorte_ParamDado")
                         : (system ? "DiscutirSisteParam_resol" : "Posic_Plano_Recta_param_PtoCorte");
  PlaceholderFiller fill;
  fill.Set("P", P);
  if (noSolutionAtOneValue) fill.Set("V", Number(k1));
  ctx.ProbStatement =
      fill.Apply(GetTextMAT(lead) + ".&LF&SP=10:" + SystemText(e, wording, "& ") + "&LF");

  const std::string K1 = Number(k1), Kc = Number(kc);
  if (noSolutionAtOneValue && system) {
    ctx.ProbSolution = "&SP=10:" + P + " = " + Kc + " &ars " + GetTextMAT("SI") + ".&LF&SP=10:" + P + " &!= " + Kc +
                       " &ars " + GetTextMAT("SCD") + ".&LF" + "&SP=10:" + P + " = " + K1 + " &ars  &+Ix = " + at[0] +
                       ",   y = " + at[1] + ",   z = &-I" + at[2] + "&-I&LF";
  } else if (noSolutionAtOneValue) {
    const std::string cuts = GetTextMAT("Plano_recta_secantesPto");
    ctx.ProbSolution = "&SP=10:&-I" + P + " = " + Kc + " &ars " + GetTextMAT("Plano_recta_paralela") + ".  " + P +
                       " &!= " + Kc + " &ars " + cuts + ".&LF" + "&SP=10:" + P + " = " + K1 + " &ars " + cuts +
                       "  " + markup::Italic("P") + " (" + at[0] + ",  " + at[1] + ",  " + at[2] + ")&LF";
  } else if (system) {
    ctx.ProbSolution = "&SP=10:" + P + " = " + K1 + ": " + GetTextMAT("SCI") + ". &+Ix = " + at[0] + ",  y = " +
                       at[1] + ",  z = " + at[2] + ",  &lambda &-I&perte &real.&LF" + "&SP=10:" + P + " &!= " + K1 +
                       ": " + GetTextMAT("SCD") + ". &+Ix = " + other[0] + ",  y = " + other[1] + ",  z = " +
                       other[2] + "&-I&LF";
  } else {
    ctx.ProbSolution = "&SP=10:&-I" + P + " = " + K1 + " &ars " + GetTextMAT("Plano_recta_coincidente") + ".&LF" +
                       "&SP=10:&-I" + P + " &!= " + K1 + " &ars " + GetTextMAT("Plano_recta_secantesPto") +
                       "  " + markup::Italic("P") + " (" + other[0] + ",  " + other[1] + ",  " + other[2] + ").&LF";
  }
}

}  // namespace common

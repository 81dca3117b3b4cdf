/*
 * Builds lettered lists of gradients, divergences and curls. Each item draws a scalar or vector
 * field of three random monomials and a point with whole coordinates, then finds each partial
 * derivative term by term and evaluates it at the point. Field::D reaches Derived, which applies
 * the power rule, and ValueAt through MonomialValue, while FieldText writes the terms through
 * MonomialMarkup. The item lambda returns nullopt instead of an item when the draw leaves a
 * variable unused, clears every component, repeats an exponent in a scalar field or gives a result
 * beyond 999.
 */
#include "generators/common/vector_calculus.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/services/matrix_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"

namespace common {

using namespace kit;

namespace {

// Applies the power rule to the named variable: the coefficient is multiplied by its old exponent
// and the exponent drops by one, so 3 x^2 y with "x" becomes 6 x y. A variable with exponent 0
// gives coefficient 0, and any other variable text leaves the monomial unchanged.
Monomial Derived(double c, int ex, int ey, int ez, const std::string& variable) {
  Monomial m{c, ex, ey, ez};
  int* exponent = variable == "x" ? &m.Ex : variable == "y" ? &m.Ey : variable == "z" ? &m.Ez : nullptr;
  if (exponent) {
    m.Coefficient = c * *exponent;
    *exponent = std::max(*exponent - 1, 0);
  }
  return m;
}

// Multiplies the coefficient by each coordinate raised to its exponent, skipping exponent-0
// factors; 2 x z^2 at (3, 5, -1) gives 2·3·1 = 6.
double ValueAt(const Monomial& m, double x0, double y0, double z0) {
  double v = m.Coefficient;
  if (m.Ex != 0) v *= std::pow(x0, m.Ex);
  if (m.Ey != 0) v *= std::pow(y0, m.Ey);
  if (m.Ez != 0) v *= std::pow(z0, m.Ez);
  return v;
}

// The drawn field: three monomials (a zero coefficient is not written) and the point.
struct Field {
  std::array<Monomial, 3> Terms{};
  double X0 = 0, Y0 = 0, Z0 = 0;
  // Partial derivative of one term, evaluated at X0, Y0, Z0, so DrawPoint must have run before it
  // is called.
  double D(int term, const char* variable) const {
    const Monomial& m = Terms[static_cast<size_t>(term)];
    return MonomialValue(m.Coefficient, m.Ex, m.Ey, m.Ez, variable, X0, Y0, Z0).Derivative;
  }
};

// A monomial with coefficient 1..9 and exponents 0..3, its exponents added to the sums.
Monomial DrawMonomial(std::array<int, 3>& sums) {
  Monomial m;
  m.Coefficient = WholeInRange(1, 9);
  m.Ex = static_cast<int>(WholeInRange(1, 4)) - 1;
  m.Ey = static_cast<int>(WholeInRange(1, 4)) - 1;
  m.Ez = static_cast<int>(WholeInRange(1, 4)) - 1;
  // The sums record how far each variable is raised across the three terms; both field drawers
  // reject a field whose sum for some variable stays 0.
  sums[0] += m.Ex;
  sums[1] += m.Ey;
  sums[2] += m.Ez;
  return m;
}

// The vector field's three components, one monomial each; nullopt when no
// variable appears anywhere or every component is zero.
std::optional<Field> DrawVectorField() {
  Field f;
  std::array<int, 3> sums{};
  for (Monomial& m : f.Terms) {
    m = DrawMonomial(sums);
    // The sums were taken as drawn, before a term is negated or cleared to the all-zero Monomial;
    // a cleared term writes nothing and differentiates to 0.
    if (DrawAbove(0.6)) m.Coefficient = -m.Coefficient;
    if (DrawAbove(0.8)) m = Monomial{};
  }
  if (sums[0] == 0 || sums[1] == 0 || sums[2] == 0) return std::nullopt;
  if (f.Terms[0].Coefficient == 0 && f.Terms[1].Coefficient == 0 && f.Terms[2].Coefficient == 0) return std::nullopt;
  return f;
}

// The scalar field's terms: no two share their x exponent or their y exponent.
std::optional<Field> DrawScalarField() {
  Field f;
  std::array<int, 3> sums{};
  for (int i = 0; i < 3; ++i) {
    Monomial& m = f.Terms[static_cast<size_t>(i)];
    m = DrawMonomial(sums);
    // Only the third term can be cleared and only the second and third negated, so the first term
    // always has a positive coefficient from 1 to 9. A cleared term keeps its exponents, and they
    // still count in the check below.
    if (i == 2 && DrawAbove(0.5)) m.Coefficient = 0;
    if (i > 0 && DrawAbove(0.5)) m.Coefficient = -m.Coefficient;
    for (int j = 0; j < i; ++j) {
      const Monomial& earlier = f.Terms[static_cast<size_t>(j)];
      if (earlier.Ex == m.Ex || earlier.Ey == m.Ey) return std::nullopt;
    }
  }
  if (sums[0] == 0 || sums[1] == 0 || sums[2] == 0) return std::nullopt;
  return f;
}

void DrawPoint(Field& f) {
  f.X0 = WholeInRange(-3, 6);
  f.Y0 = WholeInRange(-3, 6);
  f.Z0 = WholeInRange(-3, 6);
}

// "v(x, y, z) = ..." or "f(x, y, z) = ..." with the written terms, then the point.
std::string FieldText(const Field& f, bool vector) {
  static const std::string kUnits[] = {"_ " + markup::Bold(markup::LowVectorArrow("i")),
                                       "_ " + markup::Bold(markup::LowVectorArrow("j")),
                                       "_ " + markup::Bold(markup::VectorArrow("k"))};
  std::string text = vector ? markup::Italic(markup::LowVectorArrow("v") + "_ (x, y, z)") + " = "
                            : markup::Italic("f_ (x, y, z)") + " = ";
  bool written = false;
  for (int i = 0; i < 3; ++i) {
    const Monomial& m = f.Terms[static_cast<size_t>(i)];
    // A zero term is left out, a negative term gets " - " even when first, and " + " goes only
    // after a written term; for example, terms 3xy, 0, -2z give 3xy i - 2z k.
    if (m.Coefficient == 0) continue;
    if (m.Coefficient < 0) text += " - ";
    else if (written) text += " + ";
    text += MonomialMarkup(std::abs(m.Coefficient), m.Ex, m.Ey, m.Ez, "");
    if (vector) text += kUnits[i];
    written = true;
  }
  return text + ",     " + markup::Italic("P") + "(" + Number(f.X0) + "&, " + Number(f.Y0) + "&, " +
         Number(f.Z0) + ")";
}

// True if any magnitude exceeds 999; for example, {12, -1000} gives true and rejects the item.
bool TooLarge(std::initializer_list<double> values) {
  for (double v : values)
    if (std::abs(v) > 999) return true;
  return false;
}

// A blank before each item's label.
const char* const kBlankBeforeLabel = " ";

}  // namespace

MonomialValues MonomialValue(double c, int ex, int ey, int ez, const std::string& variable, double x0, double y0,
                             double z0) {
  MonomialValues out;
  out.Value = ValueAt(Monomial{c, ex, ey, ez}, x0, y0, z0);
  out.Derivative = ValueAt(Derived(c, ex, ey, ez, variable), x0, y0, z0);
  return out;
}

// The out field receives Derived's result before any early return, so a caller sees coefficient 0
// even when "0" is written. A coefficient of magnitude 1 is written only for a constant: -1 with
// x^2 gives "-x^2". Exponent-0 factors are left out, and exponent 1 gets no power.
std::string MonomialMarkup(double c, int ex, int ey, int ez, const std::string& variable, Monomial* derived) {
  const bool differentiate = variable == "x" || variable == "y" || variable == "z";
  const Monomial m = Derived(c, ex, ey, ez, variable);
  if (derived) *derived = m;
  if (m.Coefficient == 0) return "0";
  if (!differentiate && (m.Ex < 0 || m.Ey < 0 || m.Ez < 0)) return "0";
  std::string text = m.Coefficient < 0 ? "-" : "";
  const double size = std::abs(m.Coefficient);
  if (size != 1) text += Number(size);
  else if (m.Ex == 0 && m.Ey == 0 && m.Ez == 0) text += "1";
  const std::pair<std::string, int> factors[] = {
      {markup::Italic("x"), m.Ex}, {markup::Italic("y"), m.Ey}, {markup::Italic("z"), m.Ez}};
  for (const auto& [name, exponent] : factors) {
    if (exponent <= 0) continue;
    text += name;
    if (exponent > 1) text += "^" + std::to_string(exponent);
  }
  return text;
}

void DivergenceProblem() {
  const std::string heading = ListHeading(TextFamily::Maths, "Hallar_divergencias_P", "&LF");
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    std::optional<Field> f = DrawVectorField();
    if (!f) return std::nullopt;
    DrawPoint(*f);
    // Terms 0, 1 and 2 are the components P, Q and R, so this is dP/dx + dQ/dy + dR/dz.
    const double divergence = f->D(0, "x") + f->D(1, "y") + f->D(2, "z");
    if (TooLarge({divergence})) return std::nullopt;
    ListItem item;
    item.Given = FieldText(*f, true);
    item.Answer = "&-I#VEC(&nabla#VEC)&+I·#VED(v#VED)&-I = " + Number(divergence);
    return item;
  });
  WriteList(heading, items, Columns({5}).BeforeLabel(kBlankBeforeLabel).Separator(" "),
            Columns({10, 30, 50, 70}).BeforeLabel(kBlankBeforeLabel).Separator(" "));
}

void GradientProblem() {
  const std::string heading = ListHeading(TextFamily::Maths, "Hallar_gradientes_P", "&LF");
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    std::optional<Field> f = DrawScalarField();
    if (!f) return std::nullopt;
    DrawPoint(*f);
    double g[3] = {0, 0, 0};
    for (int term = 0; term < 3; ++term) {
      if (f->Terms[static_cast<size_t>(term)].Coefficient == 0) continue;
      g[0] += f->D(term, "x");
      g[1] += f->D(term, "y");
      g[2] += f->D(term, "z");
    }
    if (TooLarge({g[0], g[1], g[2]})) return std::nullopt;
    ListItem item;
    item.Given = FieldText(*f, false);
    item.Answer = "&-I#VEC(&nabla#VEC)&+If&-I = " + UnitVectorMarkup(g[0], g[1], g[2], "", "", "");
    return item;
  });
  WriteList(heading, items, Columns({5}).BeforeLabel(kBlankBeforeLabel).Separator(" "), Columns({10, 50}).BeforeLabel(kBlankBeforeLabel).Separator(" "));
}

void CurlProblem() {
  const std::string heading = ListHeading(TextFamily::Maths, "Hallar_rotacionales_P", "&LF");
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    std::optional<Field> f = DrawVectorField();
    if (!f) return std::nullopt;
    DrawPoint(*f);
    // The curl is (dR/dy - dQ/dz, dP/dz - dR/dx, dQ/dx - dP/dy). For example, P = y, Q = 0, R = 0
    // gives (0, 0, -1).
    const double cx = f->D(2, "y") - f->D(1, "z");
    const double cy = f->D(0, "z") - f->D(2, "x");
    const double cz = f->D(1, "x") - f->D(0, "y");
    if (TooLarge({cx, cy, cz})) return std::nullopt;
    ListItem item;
    item.Given = FieldText(*f, true);
    item.Answer = "&-I#VEC(&nabla#VEC)&+I×#VED(v#VED)&-I = " + UnitVectorMarkup(cx, cy, cz, "", "", "");
    return item;
  });
  WriteList(heading, items, Columns({5}).BeforeLabel(kBlankBeforeLabel).Separator(" "), Columns({10, 50}).BeforeLabel(kBlankBeforeLabel).Separator(" "));
}

}  // namespace common

// Vectors in the plane: a parameter from a modulus, parallelism and
// perpendicularity; moduli, dot product and angle; the angles of two pairs;
// unit vectors; a linear combination; a projection; two parameters from a
// modulus and perpendicularity; the vector perpendicular to one vector with a
// given dot product with another.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/angles.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_theory.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/ga2/ga2_markup.h"
#include "generators/roviv/ga2/ga2_routines.h"

namespace ga2 {

using namespace kit;

namespace {

using Vec = Pt;

// Both components are drawn nonzero.
Vec Draw(double minimum, double maximum) { return {NonZero(minimum, maximum), NonZero(minimum, maximum)}; }

// A component made positive when a draw exceeds 0.3.
void MostlyPositive(double& c) {
  if (DrawAbove(0.3)) c = std::fabs(c);
}

// Writes name(x, y) with markup spacing; the string overload lets either component be a parameter
// letter.
std::string Written(const std::string& name, const std::string& x, const std::string& y) {
  return name + "(" + x + ",& & " + y + ")";
}
std::string Written(const std::string& name, Vec v) { return Written(name, Number(v.x), Number(v.y)); }

std::string F(double p, double q) { return FractionMarkup(p, q, false); }

std::string Angle(Vec p, Vec q) { return AngleMarkup(p, q, false); }

// The modulus of v, as the root of v·v.
std::string Root(Vec v) { return RootFractionMarkup(1, Dot(v, v), 1); }

}  // namespace

void Vectors() {
  ProblemContext& ctx = Ctx();
  const std::string P1 = ParameterLetter("hkmnpqrw");
  const std::string P2 = OtherParameterLetter("hkmnpqrw", P1);
  std::string NU = markup::LowVectorArrow(markup::Italic("u")), NV = markup::LowVectorArrow(markup::Italic("v")),
              NA = markup::LowVectorArrow(markup::Italic("a")), NB = markup::VectorArrow(markup::Italic("b"));
  // On a draw above 0.5 the names for the first pair swap with those for the second pair; NU and
  // NV always name the first pair drawn.
  if (DrawAbove(0.5))
    NU = markup::LowVectorArrow(markup::Italic("a")), NV = markup::VectorArrow(markup::Italic("b")),
    NA = markup::LowVectorArrow(markup::Italic("u")), NB = markup::LowVectorArrow(markup::Italic("v"));
  const std::string NW =
      DrawAbove(0.5) ? markup::LowVectorArrow(markup::Italic("n")) : markup::LowVectorArrow(markup::Italic("w"));
  // Eight kinds; K and L feed number placeholders and stay 0 where a kind leaves them.
  const int k = static_cast<int>(ctx.ProbVariant % 8);
  std::string statement, solution, TU, TV, TW;
  double K = 0, L = 0;
  const auto text = [](const std::string& key) { return GetTextMAT(key) + ".&LF"; };

  switch (k) {
    case 0: {
      double ux = 0;
      Vec v;
      RedrawUntil([&] {
        ux = NonZero(-15, 19);
        v = Draw(-15, 15);
        return std::fabs(v.x) != std::fabs(ux) && std::fabs(v.y) != std::fabs(ux);
      });
      // K exceeds |ux| by at least 2, so K²−ux² is positive and the modulus condition gives two
      // real values.
      K = std::fabs(ux) + NonZero(2, 14);
      TU = Written(NU, Number(ux), P1), TV = Written(NV, v);
      // Parallel needs ux/v.x = P1/v.y, so P1 = v.y·ux/v.x; perpendicular needs ux·v.x + P1·v.y =
      // 0, so P1 = −ux·v.x/v.y; ux = 3 and v(2,5) give 15/2 and −6/5.
      statement = text("Vec2_param_mod_pall_perp");
      // The component from the modulus, its root simplified (8√3 for 192).
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + " " + P1 + " = ± " +
                 SimplifiedRootMarkup(1, K * K - ux * ux) + "      " + QuestionLabel('b', LabelForm::Space) + " " + P1 +
                 " = " + F(v.y * ux, v.x) + "      " + QuestionLabel('c', LabelForm::Space) + " " + P1 + " = " +
                 F(-ux * v.x, v.y) + "&LF";
      break;
    }
    case 1: {
      Vec u, v;
      RedrawUntil([&] {
        u = Draw(-31, 31), v = Draw(-31, 31);
        MostlyPositive(u.x), MostlyPositive(u.y), MostlyPositive(v.x), MostlyPositive(v.y);
        // Non-whole moduli survive only when the draw does not exceed 0.02; perpendicular and
        // parallel pairs are always rejected, so the angle is never 0°, 90° or 180°.
        bool reject = !WholeLength(v.x, v.y) && DrawAbove(0.02);
        if (!WholeLength(u.x, u.y) && DrawAbove(0.02)) reject = true;
        if (Dot(u, v) == 0) reject = true;
        if (u.x * v.y - v.x * u.y == 0) reject = true;
        return !reject;
      });
      K = LengthFloor(u.x, u.y);
      TU = Written(NU, u), TV = Written(NV, v);
      statement = text("Vec2_U_V_mod_pesc_angu");
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + " " + Root(u) + ";  " + Root(v) + "      " +
                 QuestionLabel('b', LabelForm::Space) + " " + Number(Dot(u, v)) + "      " +
                 QuestionLabel('c', LabelForm::Space) + " " + Angle(u, v) + "&LF";
      break;
    }
    case 2: {
      std::string TB, A1, A2;
      RedrawUntil([&] {
        Vec u = Draw(-25, 26), v = Draw(-25, 26);
        MostlyPositive(u.x), MostlyPositive(v.x);
        TU = Written(NU, u), TV = Written(NV, v);
        A1 = Angle(u, v);
        Vec a = Draw(-25, 26), b = Draw(-25, 26);
        MostlyPositive(a.x), MostlyPositive(b.x);
        TW = Written(NA, a), TB = Written(NB, b);
        A2 = Angle(a, b);
        // Redrawing until the two angle strings differ keeps parts a and b from sharing an answer.
        return A1 != A2;
      });
      statement = GetTextMAT("Vec2_angulos") + ":&LF  " + QuestionLabel('a', LabelForm::FixedSpace) + " " + TU +
                  "  &and  " + TV + "     " + QuestionLabel('b', LabelForm::FixedSpace) + " " + TW + "  &and  " + TB +
                  "&LF";
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + " " + A1 + "      " +
                 QuestionLabel('b', LabelForm::Space) + " " + A2 + "&LF";
      break;
    }
    case 3: {
      Vec u, v;
      RedrawUntil([&] {
        u = Draw(-45, 45), v = Draw(-45, 45);
        MostlyPositive(u.x), MostlyPositive(v.x);
        // Whole moduli make the unit vectors rational: u(3,4) gives (3/5, 4/5).
        return WholeLength(v.x, v.y) && WholeLength(u.x, u.y);
      });
      K = LengthFloor(v.x, v.y), L = LengthFloor(u.x, u.y);
      TU = Written(NU, u), TV = Written(NV, v);
      // TW holds u's unit vector and unitV holds v's, matching the labels a and b.
      TW = markup::Brackets(F(u.x, L) + ",& " + F(u.y, L));
      const std::string unitV = markup::Brackets(F(v.x, K) + ",& " + F(v.y, K));
      statement = GetTextMAT("Vec2_unitario") + ":&LF  " + QuestionLabel('a', LabelForm::FixedSpace) + " " + TU +
                  "     " + QuestionLabel('b', LabelForm::FixedSpace) + " " + TV + "&LF";
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + " " + TW + "      " +
                 QuestionLabel('b', LabelForm::Space) + " " + unitV + "&LF";
      break;
    }
    case 4: {
      Vec u, v, w;
      double alpha = 0, beta = 0;
      RedrawUntil([&] {
        u = Draw(-10, 12), v = Draw(-10, 12);
        MostlyPositive(u.x), MostlyPositive(u.y), MostlyPositive(v.x), MostlyPositive(v.y);
        alpha = NonZero(2, 7);
        if (DrawAbove(0.6)) alpha = -alpha;
        beta = NonZero(2, 7);
        if (DrawAbove(0.6)) beta = -beta;
        // Parallel u and v are rejected, so alpha and beta are the only coefficients that give w.
        if (v.x * u.y == v.y * u.x) return false;
        w = {alpha * u.x + beta * v.x, alpha * u.y + beta * v.y};
        return (w.x != 0 || w.y != 0) && std::fabs(w.x) <= 50 && std::fabs(w.y) <= 50;
      });
      TU = Written(NU, u), TV = Written(NV, v), TW = Written(NW, w);
      K = alpha, L = beta;
      statement = text("Vec2_comb_lin");
      // beta's sign becomes the operator and its absolute value follows it.
      solution = "&SP=10: " + NW + "  =  " + Number(alpha) + "_ " + NU + (beta > 0 ? "  +  " : "  -  ") +
                 Number(std::fabs(beta)) + "_ " + NV + "&LF";
      break;
    }
    case 5: {
      Vec u, v;
      RedrawUntil([&] {
        u = Draw(-31, 31), v = Draw(-31, 31);
        MostlyPositive(u.x), MostlyPositive(u.y), MostlyPositive(v.x), MostlyPositive(v.y);
        if (!WholeLength(v.x, v.y)) return false;
        L = LengthFloor(v.x, v.y);
        // K is u·v; the scalar projection is |K|/L and the vector projection (K/L²)·v; u(1,2),
        // v(3,4) give 11/5 and (33/25, 44/25).
        K = Dot(u, v);
        if (K == 0) return false;
        // Each reduced numerator of the vector projection must stay within 1500.
        if (std::fabs(v.x * K) / RealGcd(v.x * K, L * L) > 1500) return false;
        return std::fabs(v.y * K) / RealGcd(v.y * K, L * L) <= 1500;
      });
      TU = Written(NU, u), TV = Written(NV, v);
      TW = VectorBrackets(F(v.x * K, L * L) + ",  " + F(K * v.y, L * L));
      statement = text("Vec2_proyec");
      solution = "&SP=10: " + F(std::fabs(K), L) + ";     " + TW + "&LF";
      break;
    }
    case 6: {
      double ux = 0;
      Vec v;
      RedrawUntil([&] {
        ux = NonZero(-35, 29);
        v = {NonZero(3, 35), NonZero(-35, 35)};
        // v's modulus L is whole and v.x positive; the hidden P2 is v.x, and ux·P2 + P1·v.y = 0
        // gives P1 = −ux·v.x/v.y.
        return WholeLength(v.x, v.y);
      });
      L = LengthFloor(v.x, v.y);
      TU = Written(NU, Number(ux), P1), TV = Written(NV, P2, Number(v.y));
      statement = text("Vec2_2param_mod_perp");
      solution = "&SP=10: " + P1 + " = " + F(-ux * v.x, v.y) + ";      " + P2 + " = " + Number(v.x) + "&LF";
      break;
    }
    default: {
      Vec u, v;
      double d = 0;
      RedrawUntil([&] {
        u = Draw(-25, 35), v = Draw(-25, 35);
        MostlyPositive(u.x), MostlyPositive(v.x);
        // K mostly comes from ±4, and from ±40 when the draw exceeds 0.8.
        K = NonZero(-4, 4);
        if (DrawAbove(0.8)) K = NonZero(-40, 40);
        d = v.y * u.x - v.x * u.y;
        if (d == 0) return false;
        // w = (x, y) solves w·v = 0 and w·u = K by Cramer's rule with determinant d; u(1,0),
        // v(0,1) give d = 1 and w = (K, 0).
        const double x = v.y * K / d, y = -K * v.x / d;
        // Components that are not integers or exceed 100 are kept only when the draw does not
        // exceed 0.05.
        bool reject = (std::floor(x) != x || std::fabs(x) > 100) && DrawAbove(0.05);
        if ((std::floor(y) != y || std::fabs(y) > 100) && DrawAbove(0.05)) reject = true;
        // L keeps y, the second component, for its placeholder.
        L = y;
        return !reject;
      });
      TU = Written(NU, u), TV = Written(NV, v);
      TW = NW + VectorBrackets(F(v.y * K, d) + ",& " + F(-K * v.x, d));
      statement = text("Vec2_param_perp_pesc");
      solution = "&SP=10: " + TW + "&LF";
      break;
    }
  }
  PlaceholderFiller fill;
  fill.Set("U", TU).Set("V", TV).Set("W", TW).Set("NU", NU).Set("NV", NV).Set("NW", NW).Set("P1", P1).Set("P2", P2);
  fill.SetNumber("K", K).SetNumber("L", L);
  ctx.ProbStatement = fill.Apply(statement);
  ctx.ProbSolution = solution;
}

}  // namespace ga2

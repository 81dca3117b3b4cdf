// Vectors in space: moduli, dot product and angles, unit vectors, a linear
// combination, components from a modulus, parallelism or perpendicularity,
// the unit vector perpendicular to two vectors, the value that makes three
// vectors dependent, cross products, areas and a volume.
#include <cmath>
#include <cstdint>

#include "core/generation/problem_context.h"
#include "core/services/angles.h"
#include "core/services/determinants.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "core/services/random_vectors.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/ga3/ga3_routines.h"

namespace ga3 {

using namespace kit;

namespace {

// Vectors here use their own type, separate from the shared Point3.
struct V3 {
  double x = 0, y = 0, z = 0;
};

double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

V3 Cross(V3 a, V3 b) {
  V3 c;
  CrossProduct(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z);
  return c;
}

// The triple product (u × v)·w, which is zero exactly when the three vectors are linearly
// dependent.
double Det(V3 u, V3 v, V3 w) { return Dot(Cross(u, v), w); }

// A whole number in a..b, never 0, drawn with the same arguments as NonZero.
double R(double a, double b) { return RandomInRange(a, b, 1, true); }

// A vector of whole length up to the maximum, its first two components unequal.
V3 WholeLength(double maximum, double& length) {
  V3 v;
  RandomIntLengthVector3(v.x, v.y, v.z, length, maximum, 0, false);
  return v;
}

// Every component is nonzero, and x has the narrower range -9..15.
V3 Free() {
  V3 v;
  v.x = R(-9, 15);
  v.y = R(-15, 15);
  v.z = R(-15, 15);
  return v;
}

// Negate flips the sign and Positive drops it, each only when DrawAbove(p) holds.
void Negate(double& c, double p) {
  if (DrawAbove(p)) c = -c;
}
void Positive(double& c, double p) {
  if (DrawAbove(p)) c = std::fabs(c);
}

// The sign steps of the kinds with two free vectors.
void SignsOfTwo(V3& u, V3& v) {
  Positive(u.x, 0.3), Positive(v.x, 0.3), Positive(u.y, 0.5), Positive(v.y, 0.5);
}
void SignsOfThree(V3& u, V3& v, V3& w) {
  Positive(u.x, 0.3), Positive(v.x, 0.3), Positive(w.x, 0.3);
  Positive(u.y, 0.5), Positive(v.y, 0.5), Positive(w.y, 0.5);
}

// The fraction p/q in markup, used for unit vectors and parameter answers.
std::string F(double p, double q) { return FractionMarkup(p, q, false); }

std::string Written(const std::string& name, V3 v) {
  return name + "(" + Number(v.x) + ",& & " + Number(v.y) + ",& & " + Number(v.z) + ")";
}
std::string Bracketed(const std::string& a, const std::string& b, const std::string& c) {
  return markup::Brackets(a + ",& & " + b + ",& & " + c);
}
// Parallel vectors make exactly 0 or 180 degrees, whatever the rounded cosine says.
std::string Angle(V3 u, V3 v) {
  double cosine = Dot(u, v) / std::sqrt(Dot(u, u)) / std::sqrt(Dot(v, v));
  const V3 n = Cross(u, v);
  if (n.x == 0 && n.y == 0 && n.z == 0) cosine = Dot(u, v) > 0 ? 1 : -1;
  return DegreesToDms(ArcCos(cosine) * 180 / Ctx().Pi);
}

double SquareLength(V3 v) { return Dot(v, v); }
// The components are whole, so the squared length is exact, and the norm is whole only for perfect
// squares.
bool WholeNorm(V3 v) { return IsPerfectSquare(static_cast<std::int64_t>(SquareLength(v))); }
double Norm(V3 v) { return static_cast<double>(IntegerSqrt(static_cast<std::int64_t>(SquareLength(v)))); }

// One of seven letters; the index is R(1, 7) - 1, so 0..6.
std::string Letter() {
  const std::string alphabet = "dghkpqt";
  return markup::Italic(alphabet.substr(static_cast<std::size_t>(R(1, 7)) - 1, 1));
}

// The kind 0 and 2 vectors: a whole length up to 40, signs turned at random.
V3 SignedWholeLength(double& length) {
  V3 v = WholeLength(40, length);
  Negate(v.x, 0.9), Negate(v.y, 0.6), Negate(v.z, 0.6);
  return v;
}

}  // namespace

void Vectors() {
  ProblemContext& ctx = Ctx();
  const std::string P1 = Letter();
  std::string P2;
  // Redrawn until P2 differs from P1, so the two parameters never share a name.
  RedrawUntil([&] {
    P2 = Letter();
    return P2 != P1;
  });
  std::string names[4] = {markup::LowVectorArrow(markup::Italic("u")), markup::LowVectorArrow(markup::Italic("v")),
                          markup::LowVectorArrow(markup::Italic("w")), markup::LowVectorArrow(markup::Italic("a"))};
  // The alternative names are a, b, c and d. b and d use VectorArrow rather than LowVectorArrow.
  if (DrawAbove(0.5))
    names[0] = markup::LowVectorArrow(markup::Italic("a")), names[1] = markup::VectorArrow(markup::Italic("b")),
    names[2] = markup::LowVectorArrow(markup::Italic("c")), names[3] = markup::VectorArrow(markup::Italic("d"));
  // k is 0..11, and the default branch handles 11.
  const int k = static_cast<int>(ctx.ProbVariant % 12);
  std::string statement, solution, U, V, W, X;
  PlaceholderFiller extra;

  switch (k) {
    case 0:
    case 2: {
      // Kinds 0 and 2 share vectors of whole length. Kind 0 asks for moduli, dot product and
      // angle. Kind 2 asks for the unit vectors, whose components are the fractions u.x / lu and
      // so on.
      double lu = 0, lv = 0;
      const V3 u = SignedWholeLength(lu);
      const V3 v = SignedWholeLength(lv);
      U = Written(names[0], u), V = Written(names[1], v);
      if (k == 0) {
        statement = GetTextMAT("Vec2_U_V_mod_pesc_angu") + ".&LF";
        solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + " " + Number(lu) + ";  " + Number(lv) + "      " +
                   QuestionLabel('b', LabelForm::Space) + " " + Number(Dot(u, v)) + "      " +
                   QuestionLabel('c', LabelForm::Space) + " " + Angle(u, v) + "&LF";
      } else {
        W = Bracketed(F(u.x, lu), F(u.y, lu), F(u.z, lu));
        X = Bracketed(F(v.x, lv), F(v.y, lv), F(v.z, lv));
        statement = GetTextMAT("Vec2_unitario") + ":&LF  " + QuestionLabel('a', LabelForm::FixedSpace) + " " + U +
                    "     " + QuestionLabel('b', LabelForm::FixedSpace) + " " + V + "&LF";
        solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + " " + W + "      " +
                   QuestionLabel('b', LabelForm::Space) + " " + X + "&LF";
      }
      break;
    }
    case 1: {
      std::string A1, A2;
      const auto draw = [] {
        V3 v;
        v.x = R(-10, 20), v.y = R(-20, 20), v.z = R(-20, 20);
        return v;
      };
      // Both angle pairs are redrawn until their answers differ, so the two parts never share a
      // result.
      RedrawUntil([&] {
        V3 u = draw(), v = draw();
        Positive(u.x, 0.3), Positive(v.x, 0.3), Positive(u.y, 0.5), Positive(v.y, 0.5);
        U = Written(names[0], u), V = Written(names[1], v), A1 = Angle(u, v);
        V3 w = draw(), s = draw();
        Positive(w.x, 0.3), Positive(s.x, 0.3), Positive(w.y, 0.5), Positive(s.y, 0.5);
        W = Written(names[2], w), X = Written(names[3], s), A2 = Angle(w, s);
        return A1 != A2;
      });
      statement = GetTextMAT("Vec2_angulos") + ":&LF  " + QuestionLabel('a', LabelForm::FixedSpace) + " " + U +
                  "  &and  " + V + "     " + QuestionLabel('b', LabelForm::FixedSpace) + " " + W + "  &and  " + X + "&LF";
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + " " + A1 + "      " +
                 QuestionLabel('b', LabelForm::Space) + " " + A2 + "&LF";
      break;
    }
    case 3: {
      V3 u, v, w;
      RedrawUntil([&] {
        u = {R(-9, 9), R(-9, 9), R(-9, 9)}, v = {R(-9, 9), R(-9, 9), R(-9, 9)}, w = {R(-9, 9), R(-9, 9), R(-9, 9)};
        Positive(u.x, 0.3), Positive(v.x, 0.3), Positive(w.x, 0.3);
        Positive(u.y, 0.5), Positive(v.y, 0.5), Positive(w.y, 0.5);
        // A nonzero determinant makes u, v and w independent, so the coefficients of s are unique.
        return Det(u, v, w) != 0;
      });
      const double c1 = R(-4, 8), c2 = R(-4, 8), c3 = R(-4, 8);
      // s = c1·u + c2·v + c3·w, so the answer x, y, z is c1, c2, c3.
      const V3 s = {c1 * u.x + c2 * v.x + c3 * w.x, c1 * u.y + c2 * v.y + c3 * w.y, c1 * u.z + c2 * v.z + c3 * w.z};
      U = Written(names[0], u), V = Written(names[1], v), W = Written(names[2], w), X = Written(names[3], s);
      statement = GetTextMAT("Vec3_comb_lin") + ".&LF";
      solution =
          "&SP=10: " + markup::Italic("x = " + Number(c1) + ",    y = " + Number(c2) + ",    z = " + Number(c3)) +
          ".&LF";
      break;
    }
    // In kind 4, u's third component is shown as P1 and v's first as P2.
    case 4: {
      const double ux = R(-15, 19), uy = R(-15, 19);
      double m = 0;
      // v has whole modulus m, which fills L. Because v.x is hidden behind P2, the solution gives
      // P2 = v.x.
      V3 v = WholeLength(50, m);
      Negate(v.y, 0.6), Negate(v.z, 0.6);
      U = names[0] + "(" + Number(ux) + ",& & " + Number(uy) + ",& & " + P1 + ")";
      V = names[1] + "(_ " + P2 + ",& & " + Number(v.y) + ",& & " + Number(v.z) + ")";
      statement = GetTextMAT("Vec2_2param_mod_perp") + ".&LF";
      extra.SetNumber("L", m);
      // Perpendicularity requires ux·P2 + uy·v.y + P1·v.z = 0. With P2 = v.x this gives P1 =
      // (-ux·v.x - uy·v.y) / v.z.
      solution = "&SP=10: " + P1 + " = " + F(-ux * v.x - v.y * uy, v.z) + ";      " + P2 + " = " + Number(v.x) + "&LF";
      break;
    }
    case 5: {
      V3 u, v, n;
      RedrawUntil([&] {
        u = Free(), v = Free();
        SignsOfTwo(u, v);
        n = Cross(u, v);
        return WholeNorm(n);
      });
      // The unit perpendicular is (u × v)/|u × v|. It was redrawn until the norm was whole, so
      // each component is a plain fraction.
      const double m = Norm(n);
      U = Written(names[0], u), V = Written(names[1], v);
      W = Bracketed(F(n.x, m), F(n.y, m), F(n.z, m));
      statement = GetTextMAT("Vec3_unitat_perp") + ".&LF";
      solution = "&SP=10: " + W + "&LF";
      break;
    }
    case 6: {
      double K = 0;
      // u has whole modulus K, and its y component is hidden behind P1.
      V3 u = WholeLength(50, K);
      Negate(u.x, 0.8), Negate(u.z, 0.6);
      // With t in 2..5, v equals t·u in x and z. Parallelism needs P1 = v.y / t, the modulus K
      // gives P1 = ±u.y, and u·v = 0 gives P1 = (-u.x·v.x - u.z·v.z) / v.y, where v.y is never 0.
      const double t = R(2, 5);
      const V3 v = {t * u.x, R(-9, 15), t * u.z};
      U = names[0] + "(" + Number(u.x) + ",& & " + P1 + ",& & " + Number(u.z) + ")";
      V = names[1] + "( " + Number(v.x) + ",& & " + Number(v.y) + ",& & " + Number(v.z) + ")";
      statement = GetTextMAT("Vec2_param_mod_pall_perp") + ".&LF";
      extra.SetNumber("K", K);
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + " " + P1 + " = &pm " + Number(u.y) + "     " +
                 QuestionLabel('b', LabelForm::Space) + " " + P1 + " = " + F(v.y, t) + "      " +
                 QuestionLabel('c', LabelForm::Space) + " " + P1 + " = " + F(-v.x * u.x - v.z * u.z, v.y) + ".&LF";
      break;
    }
    case 7: {
      V3 u, v, w;
      double d = 0;
      RedrawUntil([&] {
        u = Free(), v = Free(), w = Free();
        SignsOfThree(u, v, w);
        // d is (u × v).x, the factor of w.x in det(u, v, w). A nonzero d makes the determinant
        // depend on P1.
        d = v.z * u.y - u.z * v.y;
        return d != 0;
      });
      // det(u, v, w) = d·P1 - e, so the vectors are independent exactly when P1 ≠ e/d. For
      // example, u = (0, 1, 0) and v = (0, 0, 1) give d = 1, e = 0 and det = P1.
      const double e = v.x * u.y * w.z + v.z * w.y * u.x - v.y * u.x * w.z - v.x * w.y * u.z;
      U = Written(names[0], u), V = Written(names[1], v);
      W = names[2] + "(_ " + P1 + ",& & " + Number(w.y) + ",& & " + Number(w.z) + ")";
      statement = GetTextMAT("Vec3_param_LI") + ".&LF";
      solution = "&SP=10: " + P1 + "_ &!=_ " + F(e, d) + ".&LF";
      break;
    }
    case 8: {
      // No redraw here: any cross product, zero included, is a valid answer.
      V3 u = Free(), v = Free();
      SignsOfTwo(u, v);
      const V3 n = Cross(u, v);
      // Part a pairs the first two names with the first products; part b uses the other two names.
      const std::string a = Written(names[0], u) + " × " + Written(names[1], v);
      V3 u2 = Free(), v2 = Free();
      SignsOfTwo(u2, v2);
      const V3 n2 = Cross(u2, v2);
      U = Written(names[2], u2), V = Written(names[3], v2);
      const std::string b = U + " × " + V;
      statement = GetTextMAT("Vec3_prodVect") + ":&LF  " + QuestionLabel('a', LabelForm::FixedSpace) + " " + a + "     " +
                  QuestionLabel('b', LabelForm::FixedSpace) + " " + b + "&LF";
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + " (" + Number(n.x) + ",& & " + Number(n.y) + ",& & " +
                 Number(n.z) + ")      " + QuestionLabel('b', LabelForm::Space) + " (" + Number(n2.x) + ",& & " +
                 Number(n2.y) + ",& & " + Number(n2.z) + ")&LF";
      break;
    }
    case 9:
    case 10: {
      V3 u, v, n;
      RedrawUntil([&] {
        u = Free(), v = Free();
        SignsOfTwo(u, v);
        n = Cross(u, v);
        if (!WholeNorm(n)) return false;
        const double m = Norm(n);
        // m = 0 means parallel vectors and no area. For the triangle (k = 10), m must be even so
        // that m/2 is whole.
        return m != 0 && !(k == 10 && std::fmod(m, 2) != 0);
      });
      const double m = Norm(n);
      U = Written(names[0], u), V = Written(names[1], v);
      statement = GetTextMAT(k == 9 ? "Vec3_Area_Paralelogramo" : "Vec3_Area_Triangulo") + ".&LF";
      solution = "&SP=10: " + Number(k == 9 ? m : m / 2) + " u^2.&LF";
      break;
    }
    default: {
      V3 u, v, w;
      double vol = 0;
      RedrawUntil([&] {
        u = Free(), v = Free(), w = Free();
        SignsOfThree(u, v, w);
        // The volume is |det(u, v, w)|, redrawn while it is 0.
        vol = std::fabs(Det(u, v, w));
        return vol != 0;
      });
      U = Written(names[0], u), V = Written(names[1], v), W = Written(names[2], w);
      statement = GetTextMAT("Vec3_Volum_Paralelep") + ".&LF";
      solution = "&SP=10: " + Number(vol) + " u^3.&LF";
      break;
    }
  }
  PlaceholderFiller fill;
  fill.Set("U", U).Set("V", V).Set("W", W).Set("X", X);
  fill.Set("NU", names[0]).Set("NV", names[1]).Set("NW", names[2]).Set("NX", names[3]);
  fill.Set("P1", P1).Set("P2", P2);
  // extra fills the kind-specific K or L first, then the shared placeholders are applied. Unset
  // strings go in empty.
  ctx.ProbStatement = fill.Apply(extra.Apply(statement));
  ctx.ProbSolution = solution;
}

}  // namespace ga3

// Type 5: a triangle given by three of its elements; the names of the
// vertices are shuffled so that the givens are not always a, b and C.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/angles.h"
#include "core/services/random_values.h"
#include "generators/common/earlier/coin_flip.h"
#include "generators/earlier/roviv/tri/tri_routines.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/redraw.h"

namespace earlier::tri {

namespace {

// Six flips, each exchanging two slots: 1-2, 1-3, 2-3, 1-2, 1-3, 2-3.
TriangleSlots ShuffledSlots() {
  // Vertex and side swap together, so each side stays opposite its own vertex; only which letters
  // hold the givens changes.
  TriangleSlots s = UnshuffledSlots();
  static constexpr int kPairs[6][2] = {{0, 1}, {0, 2}, {1, 2}, {0, 1}, {0, 2}, {1, 2}};
  for (const auto& pair : kPairs)
    if (CoinAbove(0.5)) std::swap(s[pair[0]], s[pair[1]]);
  return s;
}

// Three drawn lengths in cm for the slots in order: X for slot 0, Y for slot 1, Z for slot 2.
struct Sides {
  double X, Y, Z;
};

// Every side must fall at least 3 short of the sum of the other two, so no drawn triangle is flat
// or nearly so; 9, 9, 20 fails since 20 > 9 + 9 − 3 = 15.
bool HasMargin(const Sides& s) { return s.X <= s.Y + s.Z - 3 && s.Y <= s.X + s.Z - 3 && s.Z <= s.X + s.Y - 3; }

Sides DrawSides() {
  // One factor k scales all three sides, while the margin of 3 stays fixed.
  const double k = kit::WholeInRange(1, 5);
  return {kit::WholeInRange(9, 20) * k, kit::WholeInRange(9, 20) * k, kit::WholeInRange(9, 20) * k};
}

std::string Given(const std::string& name, double v) { return name + "& =& " + Plain(v); }

}  // namespace

TriangleSlots UnshuffledSlots() {
  return {{{kit::markup::Italic("A"), kit::markup::Italic("a")},
           {kit::markup::Italic("B"), kit::markup::Italic("b")},
           {kit::markup::Italic("C"), kit::markup::Italic("c")}}};
}

ObliqueTriangle CompleteTriangle(int subKind, const TriangleSlots& slots, double x, double y, double z, double angle1,
                                 double angle2) {
  ObliqueTriangle t;
  t.SubKind = subKind;
  t.Slots = slots;
  t.X = x;
  t.Y = y;
  t.Z = z;
  switch (subKind) {
    // Law of cosines for the third side from two sides and their included angle A3, then again for
    // A1; A2 closes the sum to 180. With x = y = 10 and A3 = 60: Z = 10, A1 = A2 = 60.
    case 0:
      t.A3 = angle1;
      t.Z = std::sqrt(x * x + y * y - 2 * x * y * std::cos(Radians(t.A3)));
      t.A1 = Degrees(ArcCos((y * y + t.Z * t.Z - x * x) / (2 * y * t.Z)));
      t.A2 = 180 - t.A1 - t.A3;
      break;
    case 1:
      // Three sides: A1 and A2 by the law of cosines, A3 by the angle sum; sides 3, 4, 5 give A1 ≈
      // 36.87, A2 ≈ 53.13, A3 = 90.
      t.A1 = Degrees(ArcCos((y * y + z * z - x * x) / (2 * y * z)));
      t.A2 = Degrees(ArcCos((x * x + z * z - y * y) / (2 * x * z)));
      t.A3 = 180 - t.A1 - t.A2;
      break;
    // Only z is used: the drawn x and y are replaced by the law of sines, z being opposite A3.
    case 2:
      t.A1 = angle1;
      t.A2 = angle2;
      t.A3 = 180 - t.A1 - t.A2;
      t.X = z * std::sin(Radians(t.A1)) / std::sin(Radians(t.A3));
      t.Y = z * std::sin(Radians(t.A2)) / std::sin(Radians(t.A3));
      break;
    // Since 90 − arccos s equals arcsin s, A2 is the acute solution of the law of sines, the one
    // the statement's condition that this angle is acute names. x = y = 10, A1 = 30: s = 0.5, A2 =
    // 30, A3 = 120, Z ≈ 17.32.
    default: {
      t.A1 = angle1;
      const double s = y * std::sin(Radians(t.A1)) / x;
      t.A2 = 90 - Degrees(ArcCos(s));
      t.A3 = 180 - t.A1 - t.A2;
      t.Z = x * std::sin(Radians(t.A3)) / std::sin(Radians(t.A1));
    }
  }
  return t;
}

ProblemTexts ObliqueTriangleTexts(const ObliqueTriangle& t) {
  const std::string &V1 = t.Slots[0].Vertex, &V2 = t.Slots[1].Vertex, &V3 = t.Slots[2].Vertex;
  const std::string &s1 = t.Slots[0].Side, &s2 = t.Slots[1].Side, &s3 = t.Slots[2].Side;
  const std::string a1 = DegreesToDms(t.A1), a2 = DegreesToDms(t.A2), a3 = DegreesToDms(t.A3);
  const std::string x = Five(t.X), y = Five(t.Y), z = Five(t.Z);
  switch (t.SubKind) {
    case 0:
      return {"The triangle " + kit::markup::Italic("ABC") + " has sides " + Given(s1, t.X) + "& cm,  " +
                  Given(s2, t.Y) + "& cm  and angle " + Given(V3, t.A3) + "°. Calculate side " + s3 + " and angles  " +
                  V1 + "  and  " + V2 + ".&LF",
              "&SP=10: " + s3 + " = " + z + " cm;     " + V1 + " = " + a1 + ";     " + V2 + " = " + a2 + ".&LF"};
    case 1:
      return {"Triangle " + kit::markup::Italic("ABC") + " has sides  " + Given(s1, t.X) + "& cm,  " + Given(s2, t.Y) +
                  "& cm  and  " + Given(s3, t.Z) + "& cm.  Find out all angles of the triangle.&LF",
              "&SP=10: " + V1 + " = " + a1 + ";     " + V2 + " = " + a2 + ";     " + V3 + " = " + a3 + ".&LF"};
    case 2:
      return {"Consider the triangle " + kit::markup::Italic("ABC") + ". If angles  " + Given(V1, t.A1) + "°,  " +
                  Given(V2, t.A2) + "°  and side  " + s3 + " has a length of " + Plain(t.Z) +
                  "& cm,  calculate angle  " + V3 + "  and length of sides  " + s1 + "  and  " + s2 + ".&LF",
              "&SP=10: " + V3 + " = " + a3 + ";     " + s1 + " = " + x + " cm;     " + s2 + " = " + y + " cm.&LF"};
    default:
      return {"Triangle " + kit::markup::Italic("ABC") + " has angle " + Given(V1, t.A1) + "°,  sides  " + s1 +
                  "& =&  " + Plain(t.X) + "& cm  and  " + Given(s2, t.Y) + "& cm. If angle  " + V2 +
                  "  is acute, find angles  " + V2 + "  and  " + V3 + "  and length of side  " + s3 + ".&LF",
              "&SP=10: " + V2 + " = " + a2 + ";     " + V3 + " = " + a3 + ";     " + s3 + " = " + z + " cm.&LF"};
  }
}

void SolveTriangle() {
  // The variant modulo 4 picks the sub-kind, so consecutive variants cycle through all four.
  const int subKind = Ctx().ProbVariant % 4;
  const TriangleSlots slots = ShuffledSlots();
  Sides s{};
  kit::RedrawUntil([&] {
    s = DrawSides();
    return HasMargin(s);
  });
  double angle1 = 0, angle2 = 0;
  if (subKind == 0) {
    angle1 = kit::WholeInRange(30, 80);
  } else if (subKind == 2) {
    angle1 = kit::WholeInRange(30, 80);
    // Sub-kind 2 uses only s.Z of the drawn sides; with both angles at most 80 the third angle is
    // at least 20.
    angle2 = kit::WholeInRange(30, 80);
  } else if (subKind == 3) {
    // Sides and angle are redrawn together until y·sin(angle1)/x < 0.99, so the sine of A2 stays
    // below 1 and CompleteTriangle's ArcCos gets a valid argument; this replaces the sides drawn
    // above.
    kit::RedrawUntil([&] {
      s = DrawSides();
      angle1 = kit::WholeInRange(30, 80);
      return HasMargin(s) && s.Y * std::sin(Radians(angle1)) / s.X < 0.99;
    });
  }
  WriteProblem(ObliqueTriangleTexts(CompleteTriangle(subKind, slots, s.X, s.Y, s.Z, angle1, angle2)));
}

}  // namespace earlier::tri

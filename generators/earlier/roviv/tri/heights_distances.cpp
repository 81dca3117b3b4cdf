// Type 6: measurements in a plane figure shown as a stock picture, found with
// the trigonometry of right triangles. Three givens in a sentence, three
// lettered questions, the answers on one line.
#include <cmath>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/angles.h"
#include "generators/common/earlier/coin_flip.h"
#include "generators/earlier/roviv/tri/tri_routines.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/redraw.h"

namespace earlier::tri {

namespace {

// Trigonometric helpers that take and return degrees.
double Sin(double degrees) { return std::sin(Radians(degrees)); }
double Cos(double degrees) { return std::cos(Radians(degrees)); }
double Tan(double degrees) { return std::tan(Radians(degrees)); }
double ArcTan(double x) { return Degrees(std::atan(x)); }

// Pictures by sub-kind: the altitude triangle for 1 and 6, the two right triangles for 2 and 10,
// the rhomboid for 3 and 7, the rhombus for 4, 8 and 11, the right trapezoid for 5 and 9.
constexpr StockBox kTriangleWithAltitude{"m_trigo_tria_hch.gif", 46, -30.94};
constexpr StockBox kTwoRightTriangles{"m_trigo_tria_hhc.gif", 37, -26.825};
constexpr StockBox kRhomboid{"m_trigo_romde.gif", 49, -20.59};
constexpr StockBox kRhombus{"m_trigo_rombo.gif", 42, -26.985};
constexpr StockBox kRightTrapezoid{"m_trigo_trape.gif", 42, -22.019};

// The opening sentence, then the three item lines; the picture stands after
// the question of item `pictureItem` (0 for a), at column `column`.
std::string Statement(const std::string& opening, const std::vector<std::string>& questions, int pictureItem,
                      const StockBox& picture, bool blankLineAfter, int column = 66) {
  const std::string s =
      opening + ItemLines(questions, pictureItem, PictureAt(column, picture));
  return blankLineAfter ? s + "&LF" : s;
}

std::string Cm(double v) { return Length(Five(v)); }
std::string Cm2(double v) { return Area(Five(v)); }
std::string Given(const std::string& name, double v) { return name + "& =& " + Plain(v); }

// A triangle on base BC with its altitude AD (sub-kinds 1 and 6).
struct AltitudeTriangle {
  // The answers shared by sub-kinds 1 and 6: angle B in degrees, the perimeter and the area.
  double B, Perimeter, Area;
};
// h is the altitude AD, c the angle C, bc the base: DC = h/tan C, BD = BC − DC, AC and AB by
// Pythagoras, B = atan(h/BD). E.g. h = 10, C = 45°, BC = 20 gives DC = BD = 10, AB = AC ≈ 14.14, B
// = 45°, perimeter ≈ 48.28, area 100. BD must be positive, which DrawFigure keeps.
AltitudeTriangle OnBase(double h, double c, double bc) {
  const double dc = h / Tan(c), ac = std::sqrt(h * h + dc * dc);
  const double bd = bc - dc, ab = std::sqrt(h * h + bd * bd);
  return {ArcTan(h / bd), ac + bc + ab, h * bc / 2};
}

ProblemTexts TriangleTexts(const MeasuredFigure& f) {
  // P, Q and R stand for different givens in each sub-kind, as DrawFigure sets them.
  const double p = f.P, q = f.Q, r = f.R;
  switch (f.SubKind) {
    case 1: {
      const AltitudeTriangle t = OnBase(p, q, r);
      return {Statement("The triangle shown below has a height " + kit::markup::Italic("AD") + "& =& " + Plain(p) +
                            "& cm,  the length of base " + kit::markup::Italic("BC") + "  is  " + Plain(r) +
                            "& cm  and angle  " + Given(kit::markup::Italic("C"), q) + "°. Calculate:&LF",
                        {"Angle " + kit::markup::Italic("B") + ".", "Perimeter.",
                         "Area of triangle " + kit::markup::Italic("ABC") + "."},
                        0, kTriangleWithAltitude, true),
              kItemAnswers.Line({DegreesToDms(t.B), Cm(t.Perimeter), Cm2(t.Area)})};
    }
    case 2: {
      // AB = BD·tan D = (BD + CD)·tan C solves to BD = tan C·CD/(tan D − tan C), positive since C
      // is below D; AC = AB/sin C. E.g. CD = 10, C = 30°, D = 60° give BD = 5, AB ≈ 8.66, AC ≈
      // 17.32.
      const double bd = Tan(q) * p / (Tan(r) - Tan(q)), ab = Tan(r) * bd, ac = ab / Sin(q);
      return {
          Statement("Consider the right triangles " + kit::markup::Italic("ABC") + "  and  " +
                        kit::markup::Italic("ABD") + " shown below. The line segment  " + kit::markup::Italic("CD") +
                        "  has a length of " + Plain(p) + "& cm,  angle " + Given(kit::markup::Italic("C"), q) +
                        "°  and angle " + Given(kit::markup::Italic("D"), r) + "°. Find out:&LF",
                    {"Length of line segment " + kit::markup::Italic("AB") + ".",
                     "Length of line segment " + kit::markup::Italic("AC") + ".",
                     "Length of line segment " + kit::markup::Italic("BD") + "."},
                    0, kTwoRightTriangles, false),
          kItemAnswers.Line({Cm(ab), Cm(ac), Cm(bd)})};
    }
    // Sub-kind 6 gives the area and asks for the altitude back, so the first answer is P itself.
    case 6: {
      const AltitudeTriangle t = OnBase(p, q, r);
      return {Statement("The triangle  " + kit::markup::Italic("ABC") + " shown below has an area of " + Plain(t.Area) +
                            "& cm^2, its base  " + kit::markup::Italic("BC") + "  is " + Plain(r) +
                            "& cm length and angle " + Given(kit::markup::Italic("C"), q) + "°. Calculate:&LF",
                        {"Length of altitude " + kit::markup::Italic("AD") + ".",
                         "Angle " + kit::markup::Italic("B") + ".", "Perimeter."},
                        0, kTriangleWithAltitude, true),
              kItemAnswers.Line({Length(Plain(p)), DegreesToDms(t.B), Cm(t.Perimeter)})};
    }
    default: {  // 10
      // With altitude AB: BD = AB/tan D and BC = AB/tan C, so CD = BC − BD is positive because C
      // is below D; AC is the hypotenuse of ABC.
      const double bd = p / Tan(r), bc = p / Tan(q), cd = bc - bd, ac = std::sqrt(p * p + bc * bc);
      return {Statement("Consider the right triangles " + kit::markup::Italic("ABC") + "  and  " +
                            kit::markup::Italic("ABD") + " shown below. The altitude  " + kit::markup::Italic("AB") +
                            "  is " + Plain(p) + "& cm length,  angle " + Given(kit::markup::Italic("C"), q) +
                            "°  and angle " + Given(kit::markup::Italic("D"), r) + "°. Calculate:&LF",
                        {"Length of line segment " + kit::markup::Italic("AC") + ".",
                         "Length of line segment " + kit::markup::Italic("CD") + ".",
                         "Length of line segment " + kit::markup::Italic("BD") + "."},
                        0, kTwoRightTriangles, false, 71),
              kItemAnswers.Line({Cm(ac), Cm(cd), Cm(bd)})};
    }
  }
}

// Sub-kind 7's values: side AD, side AB, angle D, the perimeter and the area.
struct Rhomboid {
  double AD, AB, D, Perimeter, Area;
};
// The rhomboid of sub-kind 7 from its diagonals and the angle between them.
Rhomboid FromDiagonals(double ac, double bd, double theta) {
  // The side opposite θ in the triangle of half diagonals is ½√(ac² + bd² − 2·ac·bd·cos θ),
  // rounded down; e.g. ac = 10, bd = 14, θ = 60° gives ½√156 ≈ 6.24, so AD = 6.
  const double ad = std::floor(std::sqrt(ac * ac + bd * bd - 2 * ac * bd * Cos(theta)) * 0.5);
  const double quarter = ac * ac / 4 + bd * bd / 4, half = ac * bd / 2;
  // The angle between the half diagonals is recomputed to fit the rounded AD: (74 − 36)/70 ≈
  // 0.543, about 57.1° in the example.
  const double thetaOpposite = Degrees(ArcCos((quarter - ad * ad) / half));
  // AB lies opposite the supplementary angle: √(74 + 70·0.543) ≈ 10.58, so 2(AD² + AB²) = 296 =
  // AC² + BD², as in any parallelogram.
  const double ab = std::sqrt(quarter - half * Cos(180 - thetaOpposite));
  // Angle A comes from triangle ABD by the law of cosines; D is its supplement, and AD·sin D is
  // the altitude onto AB that gives the area.
  const double a = Degrees(ArcCos((ad * ad + ab * ab - bd * bd) / (2 * ad * ab)));
  const double d = 180 - a, altitude = Sin(d) * ad;
  return {ad, ab, d, 2 * ad + 2 * ab, altitude * ab};
}

ProblemTexts QuadrilateralTexts(const MeasuredFigure& f) {
  const double p = f.P, q = f.Q, r = f.R;
  switch (f.SubKind) {
    case 3: {
      // The altitude onto AB is AD·sin D; the area is altitude·AB, and angle A is the supplement
      // of D.
      const double altitude = Sin(q) * p;
      return {
          Statement("Consider the rhomboid  " + kit::markup::Italic("ABCD") + "  shown below. The side  " +
                        kit::markup::Italic("AB") + "  has a length of  " + Plain(r) + "& cm, side  " +
                        kit::markup::Italic("AD") + "  is  " + Plain(p) + "& cm  length and angle  " +
                        Given(kit::markup::Italic("D"), q) + "°. Find out:&LF",
                    {"Angle " + kit::markup::Italic("A") + ".", "Length of altitude.", "Area."}, 0, kRhomboid, false),
          kItemAnswers.Line({Plain(180 - q) + "°", Cm(altitude), Cm2(altitude * r)})};
    }
    case 4: {
      // D is at most 60° (drawn from 18 to 60), so sin(D/2) < cos(D/2) and AC is the minor
      // diagonal; e.g. AB = 10, D = 60° give AC = 10, BD ≈ 17.32, area ≈ 86.6.
      const double ac = 2 * p * Sin(q / 2), bd = 2 * p * Cos(q / 2);
      return {Statement("The rhombus  " + kit::markup::Italic("ABCD") + "  shown below has side " +
                            Given(kit::markup::Italic("AB"), p) + "& cm  and angle " +
                            Given(kit::markup::Italic("D"), q) + "°. Calculate:&LF",
                        {"Length of minor diagonal " + kit::markup::Italic("AC") + ".",
                         "Length of major diagonal " + kit::markup::Italic("BD") + ".", "Area."},
                        1, kRhombus, true),
              kItemAnswers.Line({Cm(ac), Cm(bd), Cm2(ac * bd / 2)})};
    }
    case 5: {
      // AD = BC/sin D and the long base CD = AB + AD·cos D; the perimeter sums the four sides and
      // the area is the mean base times BC.
      const double ad = r / Sin(q), cd = Cos(q) * ad + p;
      return {
          Statement("Consider the trapezoid  " + kit::markup::Italic("ABCD") + "  shown below. Side " +
                        Given(kit::markup::Italic("AB"), p) + "& cm, altitude " + Given(kit::markup::Italic("BC"), r) +
                        "& cm  and angle " + kit::markup::Italic("D") + "  is& " + Plain(q) + "°. Find out:&LF",
                    {"Angle " + kit::markup::Italic("A") + ".", "Perimeter.", "Area."}, 0, kRightTrapezoid, false),
          kItemAnswers.Line({Plain(180 - q) + "°", Cm(p + r + cd + ad), Cm2((p + cd) * r / 2)})};
    }
    case 7: {
      const Rhomboid h = FromDiagonals(p, q, r);
      return {Statement("The rhomboid  " + kit::markup::Italic("ABCD") + "  shown below has side " +
                            Given(kit::markup::Italic("AD"), h.AD) + "& cm  and diagonals  " +
                            Given(kit::markup::Italic("AC"), p) + "& cm  and  " + Given(kit::markup::Italic("BD"), q) +
                            "& cm. Find out:&LF",
                        {"Angle " + kit::markup::Italic("D") + ".", "Perimeter.", "Area."}, 0, kRhomboid, false),
              kItemAnswers.Line({DegreesToDms(h.D), Cm(h.Perimeter), Cm2(h.Area)})};
    }
    case 8: {
      // The half diagonals meet at a right angle: side = ½√(p² + q²), D = 2·atan(p/q). E.g. 6 and
      // 8 give side 5, D ≈ 73.74°, area 24.
      const double side = std::sqrt(p * p + q * q) * 0.5, d = 2 * ArcTan(p / q);
      return {Statement("The diagonals of the rhombus  " + kit::markup::Italic("ABCD") + "  are  " + Plain(p) +
                            "& cm  and  " + Plain(q) + "& cm length. Calculate:&LF",
                        {"Length of its side.", "Angle " + kit::markup::Italic("D") + ".", "Area."}, 1, kRhombus, true),
              kItemAnswers.Line({Cm(side), DegreesToDms(d), Cm2(p * q / 2)})};
    }
    case 9: {
      // D = atan(BC/(CD − AB)) and AD = BC/sin D; the area shown is built from AB, so AB is P
      // itself in the answers.
      const double d = ArcTan(q / (r - p)), ad = q / Sin(d);
      return {Statement("The trapezoid  " + kit::markup::Italic("ABCD") + "  shown below has an area of& " +
                            Plain((p + r) * q / 2) + "& cm^2, base " + Given(kit::markup::Italic("CD"), r) +
                            "& cm and the altitude " + kit::markup::Italic("BC") + "  is " + Plain(q) +
                            "& cm length. Find out:&LF",
                        {"Angle " + kit::markup::Italic("D") + ".", "Perimeter.",
                         "Length of base " + kit::markup::Italic("AB") + "."},
                        0, kRightTrapezoid, false),
              kItemAnswers.Line({DegreesToDms(d), Cm(ad + p + q + r), Cm(p)})};
    }
    default: {  // 11
      // The same formulas as sub-kind 8; the given area p·q/2 is what lets BD = q be recovered.
      const double side = std::sqrt(p * p + q * q) * 0.5, d = 2 * ArcTan(p / q);
      return {Statement("The rhombus " + kit::markup::Italic("ABCD") + " shown below has a minor diagonal " +
                            Given(kit::markup::Italic("AC"), p) + "& cm and its area is " + Plain(p * q / 2) +
                            "& cm^2. Find out:&LF",
                        {"Length of its side.", "Angle " + kit::markup::Italic("D") + ".",
                         "Length of major diagonal " + kit::markup::Italic("BD") + "."},
                        1, kRhombus, true),
              kItemAnswers.Line({Cm(side), DegreesToDms(d), Cm(q)})};
    }
  }
}

// Rounds only to test parity, then adds 1 to an odd value: 15 gives 16, 14 stays 14.
double Even(double v) { return std::fmod(std::nearbyint(v), 2) != 0 ? v + 1 : v; }

// 30° and 60° in place of the drawn angles, each after a flip right after its draw.
void NotableAngles(double& c, double& d, double threshold) {
  // C from 18 to 42 and D from 48 to 70 keep C below D, which sub-kinds 2 and 10 divide by and
  // subtract on.
  c = kit::WholeInRange(18, 42);
  if (CoinAbove(threshold)) c = 30;
  d = kit::WholeInRange(48, 70);
  if (CoinAbove(threshold)) d = 60;
}

MeasuredFigure DrawFigure(int subKind) {
  using kit::WholeInRange;
  // One scale factor k multiplies a figure's lengths, keeping their ratios within the drawn
  // ranges.
  const double k = WholeInRange(1, 4);
  MeasuredFigure f;
  f.SubKind = subKind;
  switch (subKind) {
    case 1:
    case 6:
      f.P = WholeInRange(5, 18) * k;
      // An even altitude makes the area P·R/2 whole, since R is whole.
      if (subKind == 6) f.P = Even(f.P);
      f.Q = WholeInRange(18, 42);
      // floor(P/tan Q) is at most DC, so BD = R − DC exceeds 5k − 1 and stays positive; e.g. P =
      // 10, Q = 30° give DC ≈ 17.32 and R at least 17 + 5k.
      f.R = std::floor(f.P / Tan(f.Q)) + WholeInRange(5, 12) * k;
      break;
    case 2:
    case 10:
      f.P = WholeInRange(5, 18) * k;
      NotableAngles(f.Q, f.R, subKind == 2 ? 0.6 : 0.8);
      break;
    case 3:
      f.P = WholeInRange(5, 18) * k;
      f.Q = WholeInRange(18, 60);
      // AB exceeds AD by 2k to 7k.
      f.R = WholeInRange(2, 7) * k + f.P;
      break;
    case 4:
      f.P = WholeInRange(5, 18) * k;
      f.Q = WholeInRange(18, 60);
      break;
    case 5:
      f.P = WholeInRange(5, 18) * k;
      f.Q = WholeInRange(20, 65);
      f.R = WholeInRange(5, 18) * k;
      // Keeps AB and the altitude BC different, e.g. 12 and 12 become 15 and 12.
      if (f.P == f.R) f.P += 3;
      break;
    case 7:
      // A side that rounds down to the half difference of the diagonals would
      // leave a flat figure: drawn again.
      kit::RedrawUntil([&] {
        f.P = Even(WholeInRange(5, 18) * k);
        f.Q = WholeInRange(2, 7) * k + f.P;
        f.R = WholeInRange(30, 75);
        return !IsFlatRhomboid(f.P, f.Q, f.R);
      });
      break;
    case 8:
      f.P = WholeInRange(5, 18) * k;
      // Q exceeds P, so AC is the minor diagonal and D = 2·atan(P/Q) stays below 90°.
      f.Q = WholeInRange(2, 7) * k + f.P;
      break;
    case 9:
      f.P = WholeInRange(5, 18) * k;
      f.Q = WholeInRange(5, 18) * k;
      // CD exceeds AB, so CD − AB in sub-kind 9 is positive.
      f.R = WholeInRange(2, 7) * k + f.P;
      break;
    default:  // 11
      // An even minor diagonal makes the printed area P·Q/2 whole.
      f.P = Even(WholeInRange(6, 18) * k);
      f.Q = WholeInRange(3, 7) * k + f.P;
  }
  return f;
}

}  // namespace

bool IsFlatRhomboid(double ac, double bd, double theta) {
  const double ad = std::floor(std::sqrt(ac * ac + bd * bd - 2 * ac * bd * Cos(theta)) * 0.5);
  // Half diagonals ac/2 and bd/2 and side ad form a triangle only if ad > (bd − ac)/2; at
  // equality, within 1e-9, the ArcCos argument is 1 and the angle 0. E.g. ac = 10, bd = 30, θ =
  // 30°: ½√480.4 ≈ 10.96 floors to 10 = (30 − 10)/2, flat.
  return ad <= (bd - ac) / 2 + 1e-9;
}

ProblemTexts MeasuredFigureTexts(const MeasuredFigure& f) {
  // Sub-kinds 1, 2, 6 and 10 are triangles; every other value goes to the quadrilaterals.
  switch (f.SubKind) {
    case 1:
    case 2:
    case 6:
    case 10:
      return TriangleTexts(f);
    default:
      return QuadrilateralTexts(f);
  }
}

void HeightsAndDistances() {
  // The variant picks sub-kind 1 to 11, e.g. variant 13 gives 3.
  WriteProblem(MeasuredFigureTexts(DrawFigure(Ctx().ProbVariant % 11 + 1)));
}

}  // namespace earlier::tri

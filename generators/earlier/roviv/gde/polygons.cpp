// Types 3 and 8: polygons built on one right triangle with whole sides, so
// that every given length and most answers are whole numbers.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/random_vectors.h"
#include "generators/earlier/roviv/gde/gde_routines.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/printed.h"

namespace earlier::gde {

namespace {

// Stock pictures: each gives a file name and the two placement numbers that PictureAt receives.
constexpr StockBox kSquare{"m_CUADRADO.GIF", 21.056, -20.992};
constexpr StockBox kTrapezoid{"m_TRAPECIO.GIF", 24, -21.06};
constexpr StockBox kRectangle{"m_RECTANGU.GIF", 28, -20.8};
constexpr StockBox kRhomboid{"m_PARALELO.GIF", 29.52, -20.8};
constexpr StockBox kRightTrapezoid{"m_TRAPEREC.GIF", 24, -21};
constexpr StockBox kOctagon{"m_OCTAGONO.GIF", 19.314, -21.75};
constexpr StockBox kTriangle{"m_TRI_ESCA.GIF", 23.2, -21.112};
constexpr StockBox kRhombus{"m_ROMBO.GIF", 13.8, -21.72};
constexpr StockBox kHexagon{"m_HEXAGONO.GIF", 21.72, -21.18};
constexpr StockBox kEquilateral{"m_TRI_EQUI.GIF", 22.8, -20.976};
constexpr StockBox kIsosceles{"m_TRI_ISOS.GIF", 22, -21.065};

std::string At75(const StockBox& s) { return PictureAt(75, s); }
std::string Cm(double v) { return Length(Plain(v)); }
std::string Cm2(double v) { return Area(Plain(v)); }

// These are the only cases that print the shorter base D, so Polygon draws it only for them. The
// list must match the trapezoid cases in the switches below.
bool UsesTrapezoid(int type, int caseNumber) {
  return type == 3 ? caseNumber == 2 || caseNumber == 5 : caseNumber == 3 || caseNumber == 8;
}

// Covers cases 0 to 4 of type 3. The trapezoid bases are d and y+d with altitude x. For example,
// x=3, y=4, d=6 gives bases 6 and 10 and area (10+6)·3/2 = 24.
ProblemTexts SquaresAndQuadrilaterals(int caseNumber, const Measures& m) {
  const double x = m.X, y = m.Y, h = m.H, d = m.D;
  const double trapezoidArea = ((y + d) + d) * x / 2;
  switch (caseNumber) {
    case 0:
      return {"A square has a side of " + Plain(x) + "& cm length. Calculate:&LF" +
                  ItemLines({"Area.", "Perimeter."}, 0, At75(kSquare)),
              kItemAnswers.Line({Cm2(x * x), Cm(4 * x)})};
    case 1:
      return {"The area of a square is " + Plain(x * x) + "& cm^2. Determine:&LF" +
                  ItemLines({"Length of the side.", "Perimeter."}, 0, At75(kSquare)),
              kItemAnswers.Line({Cm(x), Cm(4 * x)})};
    // Five is used because halving the sum of the bases can leave a half.
    case 2:
      return {"A trapezoid has bases of " + Plain(d) + "& cm and " + Plain(y + d) + "& cm and an altitude of " +
                  Plain(x) + "& cm.&LF" + "&SP=3:Find out its area.&LF" + At75(kTrapezoid) + "&LF&LF",
              "&SP=10:  " + Area(Five(trapezoidArea)) + ".&LF"};
    // The diagonal of an x by y rectangle is the hypotenuse h of the drawn triangle, so it comes
    // out whole.
    case 3:
      return {"Consider a rectangle whose base is " + Plain(y) + "& cm length and its altitude is " + Plain(x) +
                  "& cm length. Calculate:&LF" + ItemLines({"Area.", "Perimeter.", "Diagonal."}, 1, At75(kRectangle)),
              kItemAnswers.Line({Cm2(y * x), Cm(2 * y + 2 * x), Cm(h)})};
    default:  // 4
      return {"A rhomboid has a base of " + Plain(y) + "& cm length and altitude of " + Plain(x) + "& cm.&LF" +
                  "&SP=3:Determine its area." + At75(kRhomboid) + "&LF&LF",
              "&SP=10: " + Cm2(y * x) + ".&LF"};
  }
}

// Handles cases 5 to 7 and passes cases 0 to 4 on. The right trapezoid's slanted side is h,
// because its legs are the altitude x and the base difference y. For example, bases 6 and 10,
// altitude 3, side 5 give perimeter 24.
ProblemTexts PolygonAreaTexts(int caseNumber, const Measures& m) {
  const double x = m.X, y = m.Y, h = m.H, d = m.D;
  const double trapezoidArea = ((y + d) + d) * x / 2, root2 = std::sqrt(2.0);
  switch (caseNumber) {
    case 5:
      return {"Consider a right trapezoid whose bases are " + Plain(d) + "& cm and " + Plain(y + d) +
                  "& cm length and its altitude is " + Plain(x) + "& cm. Find out:&LF" +
                  ItemLines({"Area.", "Perimeter."}, 1, At75(kRightTrapezoid)) + "&LF",
              kItemAnswers.Line({Area(Five(trapezoidArea)), Cm((y + d) + d + x + h)})};
    case 6: {
      // The area from the apothem as printed: half the perimeter times it.
      const kit::Printed apothem((x / 2) / (root2 - 1), 5);
      return {"A regular octagon has a side of " + Plain(x) + "& cm length and its apothem is " + apothem.Text +
                  "& cm length. Calculate:&LF" + ItemLines({"Perimeter.", "Area."}, 1, At75(kOctagon)) + "&LF",
              kItemAnswers.Line({Cm(8 * x), Area(Five(8 * x * apothem.Value / 2))})};
    }
    case 7:
      return {"A triangle has a base of " + Plain(y) + "& cm length and its altitude is " + Plain(x) +
                  "& cm length.&LF" + "&SP=3:Determine its area." + At75(kTriangle) + "&LF&LF",
              "&SP=10:  " + Cm2(y * x / 2) + ".&LF"};
    default:
      return SquaresAndQuadrilaterals(caseNumber, m);
  }
}

// The rhombus and isosceles cases split the figure into right triangles with legs x and y and
// hypotenuse h. For example, 3, 4, 5 gives a rhombus with diagonals 6 and 8, side 5 and area 2·x·y
// = 24.
ProblemTexts PlaneFigureTexts(int caseNumber, const Measures& m) {
  const double x = m.X, y = m.Y, h = m.H, d = m.D;
  const double trapezoidArea = ((y + d) + d) * x / 2, root3 = std::sqrt(3.0);
  switch (caseNumber) {
    case 0:
      return {"The side of a rhombus is " + Plain(h) + "& cm length and a its diagonal is " + Plain(2 * x) +
                  "& cm length. Find out:&LF" +
                  ItemLines({"Length of the other diagonal.", "Area."}, 1, At75(kRhombus)) + "&LF",
              kItemAnswers.Line({Cm(2 * y), Cm2(2 * x * y)})};
    case 1:
      // A regular hexagon is six equilateral triangles of side x, so its area is 3√3·x²/2. That is
      // irrational, so it is printed with Five.
      return {"Consider a regular hexagon whose side is " + Plain(x) + "& cm length. Determine:&LF" +
                  ItemLines({"Perimeter.", "Area."}, 1, At75(kHexagon)) + "&LF",
              kItemAnswers.Line({Cm(6 * x), Area(Five(root3 * 3 * x * x / 2))})};
    case 2:
      return {"An equilateral triangle has a side of " + Plain(x) + "& cm length. Calculate:&LF" +
                  ItemLines({"Length of its altitude.", "Area."}, 0, At75(kEquilateral)),
              kItemAnswers.Line({Length(Five(root3 * x / 2)), Area(Five(x * x * root3 / 4))})};
    case 3:
      return {"Consider a right trapezoid whose bases are " + Plain(d) + "& cm and " + Plain(y + d) +
                  "& cm length and its area is " + Five(trapezoidArea) + "& cm^2. Find out:&LF" +
                  ItemLines({"Length of altitude.", "Perimeter."}, 1, At75(kRightTrapezoid)) + "&LF",
              kItemAnswers.Line({Cm(x), Cm((y + d) + d + x + h)})};
    case 4:
      return {"A rhombus has diagonals of " + Plain(2 * x) + "& cm and " + Plain(2 * y) + "& cm length. Calculate:&LF" +
                  ItemLines({"Length of the side.", "Area.", "Perimeter."}, 1, At75(kRhombus)),
              kItemAnswers.Line({Cm(h), Cm2(2 * x * y), Cm(4 * h)})};
    case 5:
      // The altitude splits the base 2y into two halves of length y, so the altitude is x and the
      // area is y·x.
      return {"Consider an isosceles triangle. The base (non-equal side) is " + Plain(2 * y) +
                  "& cm length and the equal sides are " + Plain(h) + "& cm length each. Find out:&LF" +
                  ItemLines({"Length of altitude.", "Area."}, 0, At75(kIsosceles)),
              kItemAnswers.Line({Cm(x), Cm2(y * x)})};
    case 6: {
      // The altitude from the area as printed (area = altitude^2 / sqrt 3); the
      // side is whole, and the printed altitude gives it back to the unit.
      const kit::Printed area(x * x * root3 / 4, 5);
      return {"The area of an equilateral triangle is " + area.Text + "& cm^2. Determine:&LF" +
                  ItemLines({"Length of altitude.", "Length of side."}, 0, At75(kEquilateral)),
              kItemAnswers.Line({Length(Five(std::sqrt(area.Value * root3))), Cm(x)})};
    }
    // The base 2y and the area y·x give the altitude x, then the equal sides h, then the perimeter
    // 2h + 2y.
    case 7:
      return {"An isosceles triangle has a base (non-equal side) of " + Plain(2 * y) + "& cm length and its area is " +
                  Plain(y * x) + "& cm^2. Calculate:&LF" +
                  ItemLines({"Length of altitude.", "Length of the equal sides.", "Perimeter."}, 1, At75(kIsosceles)),
              kItemAnswers.Line({Cm(x), Cm(h), Cm(2 * h + 2 * y)})};
    case 8:
      // The altitude is the area doubled and divided by the sum of the bases. The answer is x,
      // exact before rounding.
      return {"Consider a trapezoid whose bases are " + Plain(d) + "& cm and " + Plain(y + d) +
                  "& cm length and its area is " + Five(trapezoidArea) + "& cm^2.&LF" +
                  "&SP=3:Determine the length of its altitude.&LF" + At75(kTrapezoid) + "&LF&LF",
              "&SP=10:  " + Cm(x) + ".&LF"};
    default:  // 9
      return {"The area of a rectangle is " + Plain(y * x) + "& cm^2 and its altitude is " + Plain(x) +
                  "& cm length. Calculate:&LF" +
                  ItemLines({"Length of its base.", "Perimeter.", "Diagonal."}, 1, At75(kRectangle)),
              kItemAnswers.Line({Cm(y), Cm(2 * y + 2 * x), Cm(h)})};
  }
}

// The case is ProbVariant modulo cases: 0 to 7 for type 3 and 0 to 9 for type 8. D stays 0 unless
// the case prints a trapezoid.
void Polygon(int type, int cases) {
  const int caseNumber = Ctx().ProbVariant % cases;
  Measures m;
  // Fills X, Y and H as a right triangle with whole sides, bounded by 100.
  RandomIntLengthVector2(m.X, m.Y, m.H, 100, false);
  if (UsesTrapezoid(type, caseNumber)) m.D = kit::WholeInRange(3, 12);
  WriteProblem(PolygonTexts(type, caseNumber, m));
}

}  // namespace

// Any type other than 3 takes the plane-figure texts.
ProblemTexts PolygonTexts(int type, int caseNumber, const Measures& m) {
  return type == 3 ? PolygonAreaTexts(caseNumber, m) : PlaneFigureTexts(caseNumber, m);
}

void PolygonAreas() { Polygon(3, 8); }
void PlaneFigures() { Polygon(8, 10); }

}  // namespace earlier::gde

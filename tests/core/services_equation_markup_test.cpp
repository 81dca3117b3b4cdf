// Lines, planes, matrices, vectors and conics as markup.
#include <gtest/gtest.h>

#include "core/generation/generator_failure.h"
#include "core/services/conic_markup.h"
#include "core/services/line_plane_markup.h"
#include "core/services/matrix_markup.h"
#include "tests/core/locale_fixture.h"

namespace {

// Each TEST_P in this fixture runs once for every locale that INSTANTIATE_ANY_LOCALE supplies,
// against the same expected strings. So the decimal marker in the markup must not depend on the
// locale.
class EquationMarkupTest : public AnyLocaleTest {};
INSTANTIATE_ANY_LOCALE(EquationMarkupTest);

TEST_P(EquationMarkupTest, PlaneEquationMarkup) {
  // With the first flag true, the fourth value is written on the left, followed by = 0. With it
  // false, the same value is written as-is on the right, as in -3y = 6.
  EXPECT_EQ(PlaneEquationMarkup(2, -1, 3, -4, true, "", "", "", "", false),
            "2&+Ix&-I& -& &+Iy&-I& +& 3&+Iz&-I& -& 4& =& 0");
  // The last flag divides by the common factor, so 4, 2, 0, 6 becomes 2x + y + 3 = 0. A
  // coefficient of 1 shows no digit, and zero terms are dropped.
  EXPECT_EQ(PlaneEquationMarkup(4, 2, 0, 6, true, "", "", "", "", true), "2&+Ix&-I& +& &+Iy&-I& +& 3& =& 0");
  EXPECT_EQ(PlaneEquationMarkup(0, -3, 0, 6, false, "", "", "", "", false), "-3&+Iy&-I& =& 6");
  // A text replaces its coefficient, even where the number is 0. A leading minus in the text
  // becomes the joining sign.
  EXPECT_EQ(PlaneEquationMarkup(1, 0, 0, 0, true, "", "-k", "", "", false), "&+Ix&-I& -& k&+Iy&-I& =& 0");
  // With every coefficient 0 only = 0 remains, whichever side the constant belongs on.
  EXPECT_EQ(PlaneEquationMarkup(0, 0, 0, 0, true, "", "", "", "", false), "& =& 0");
  EXPECT_EQ(PlaneEquationMarkup(0, 0, 0, 0, false, "", "", "", "", false), "& =& 0");
  EXPECT_EQ(PlaneEquationMarkup(1, 0, 0, 0, true, "", "k", "", "", false), "&+Ix&-I& +& k&+Iy&-I& =& 0");
  EXPECT_EQ(PlaneEquationMarkup(0, 2, 0, 0, true, "-a", "", "", "", false), "-a&+Ix&-I& +& 2&+Iy&-I& =& 0");
  EXPECT_EQ(PlaneEquationMarkup(1, 1, 0, 0, true, "", "", "", "-d", false), "&+Ix&-I& +& &+Iy&-I& -& d& =& 0");
  EXPECT_EQ(PlaneEquationMarkup(0.5, 0, 0, -1.5, false, "", "", "", "", false), "0&.5&+Ix&-I& =& -1&.5");
  // A constant text is written with the markup decimal marker: 2.5 becomes 2&.5.
  EXPECT_EQ(PlaneEquationMarkup(1, 0, 0, 0, false, "", "", "", "2.5", false), "&+Ix&-I& =& 2&.5");
  // LineEquationMarkup also reduces and makes the first coefficient positive: -2x + 4y + 6 divided
  // by -2 gives x - 2y - 3 = 0.
  EXPECT_EQ(LineEquationMarkup(-2, 4, 6, true, "", "", "", true), "&+Ix&-I& -& 2&+Iy&-I& -& 3& =& 0");
  // A constant of 1 keeps its digit.
  EXPECT_EQ(PlaneEquationMarkup(5, 8, 5, 1, true, "", "", "", "", true), "5&+Ix&-I& +& 8&+Iy&-I& +& 5&+Iz&-I& +& 1& =& 0");
  EXPECT_EQ(PlaneEquationMarkup(0, 0, 2, -1, true, "", "", "", "", false), "2&+Iz&-I& -& 1& =& 0");
}

// The modes are: 0 vector form, 1 parametric rows, 2 the two fractions set equal, 3 general form,
// 4 solved for y. Any other mode gives an empty string.
TEST_P(EquationMarkupTest, Line2DEquationsMarkup) {
  const struct {
    double x0, y0, vx, vy;
    int mode;
    const char* markup;
  } cases[] = {
      {1, -2, 3, 4, 0, "(&+Ix,& y&-I)& =& (1&,& -2)& +& t& (3&,& 4)"},
      {1, -2, 3, 4, 1,
       "#NES({X#RWS(L#RW1(&+Ix&-I& =& 1& +& 3t#RW1)#RW2(&+Iy&-I& =& -2& +& 4t#RW2)#RWS)#NES)"},
      {1, -2, 3, 4, 2, "#COC(&+Ix&-I& -& 1#N)(3#COC)& =& #COC(&+Iy&-I& +& 2#N)(4#COC)"},
      {1, -2, 3, 4, 3, "4&+Ix&-I& -& 3&+Iy&-I& -& 10& =& 0"},
      {1, -2, 3, 4, 4, "&+Iy&-I& =& #COC(4&+Ix&-I#N)(3#COC) - #COC(10#N)(3#COC)"},
      {1, -3, 2, 0, 4, "&+Iy&-I& =& -3"},
      {5, 0, 2, 0, 4, "&+Iy&-I& =& 0"},                           // the x axis
      {2, 1, 0, 3, 4, "&+Ix&-I& -& 2& =& 0"},                      // vertical: the general form
      {0, 1, 2, 4, 4, "&+Iy&-I& =& 2&+Ix&-I + 1"},
      {0.5, 2, 0.5, 1, 0, "(&+Ix,& y&-I)& =& (0&.5&,& 2)& +& t& (.5&,& 1)"},
      {1, 2, 3, 4, 5, ""},
  };
  // Take point (1, -2) and direction (3, 4). Mode 3 uses the normal (4, -3), with 4 * 1 - 3 * (-2)
  // = 10, so 4x - 3y - 10 = 0. Mode 4 solves that to y = 4x/3 - 10/3. A zero x direction cannot be
  // solved for y, so it falls back to the general form. A zero y direction gives y = y0.
  for (const auto& c : cases)
    EXPECT_EQ(Line2DEquationsMarkup(c.x0, c.y0, c.vx, c.vy, c.mode, "t"), c.markup) << "mode " << c.mode;
}

// In mode 3 both planes hold the point (1, 2, 3) and contain the direction (4, 5, 6). For 6y - 5z
// + 3: 12 - 15 + 3 = 0 and 6 * 5 - 5 * 6 = 0. For 6x - 4z + 6: 6 - 12 + 6 = 0 and 6 * 4 - 4 * 6 =
// 0.
TEST_P(EquationMarkupTest, Line3DEquationsMarkup) {
  EXPECT_EQ(Line3DEquationsMarkup(1, 2, 3, 4, 5, 6, 0, "t"),
            "(&+Ix,& y,& z&-I)& =& (1&,& 2&,& 3)& +& t& (4&,& 5&,& 6)");
  EXPECT_EQ(Line3DEquationsMarkup(1, 2, 3, 4, 5, 6, 3, "t"),
            "#NES({X#RWS(L#RW1(6&+Iy&-I& -& 5&+Iz&-I& +& 3& =& 0#RW1)#RW2(6&+Ix&-I& -& 4&+Iz&-I& +& 6& =& "
            "0#RW2)#RWS)#NES)");
  EXPECT_EQ(Line3DEquationsMarkup(1, 2, 3, 4, 5, 6, 1, "t"),
            "#NES({X#RWS(L#RW1(&+Ix&-I& =& 1& +& 4t#RW1)#RW2(&+Iy&-I& =& 2& +& 5t#RW2)#RW3(&+Iz&-I& =& 3& +& "
            "6t#RW3)#RWS)#NES)");
  EXPECT_EQ(Line3DEquationsMarkup(1, 2, 3, 4, 5, 6, 2, "t"),
            "#COC(&+Ix&-I& -& 1#N)(4#COC)& =& #COC(&+Iy&-I& -& 2#N)(5#COC)& =& #COC(&+Iz&-I& -& 3#N)(6#COC)");
  // Along an axis: two unreduced planes 2y - 2y0 = 0 and 2x - 2x0 = 0.
  EXPECT_EQ(Line3DEquationsMarkup(1, 2, 3, 0, 0, 2, 3, "t"),
            "#NES({X#RWS(L#RW1(2&+Iy&-I& -& 4& =& 0#RW1)#RW2(2&+Ix&-I& -& 2& =& 0#RW2)#RWS)#NES)");
  // Mode 4 with a zero component falls back to mode 3.
  EXPECT_EQ(Line3DEquationsMarkup(1, 2, 3, 0, 0, 2, 4, "t"), Line3DEquationsMarkup(1, 2, 3, 0, 0, 2, 3, "t"));
  // An unknown mode yields an empty string, not a failure.
  EXPECT_EQ(Line3DEquationsMarkup(1, 2, 3, 4, 5, 6, 9, "t"), "");
}

// Mode 4: both planes contain the point and the direction (checked by
// substitution, not by the writer's own formulas).
TEST(Line3DEquations, Mode4PlanesHoldTheLine) {
  // Point and direction are both (1, 2, 3), so the line runs through the origin and both planes
  // have constant 0.
  const std::string text = Line3DEquationsMarkup(1, 2, 3, 1, 2, 3, 4, "t");
  EXPECT_EQ(text, "#NES({X#RWS(L#RW1(&+Ix&-I& +& &+Iy&-I& -& &+Iz&-I& =& 0#RW1)#RW2(5&+Ix&-I& -& &+Iy&-I& -& "
                  "&+Iz&-I& =& 0#RW2)#RWS)#NES)");
  // x + y - z = 0 and 5x - y - z = 0: 1 + 2 - 3 = 0 and 5 - 2 - 3 = 0 at the point, and the
  // direction (1, 2, 3) gives the same sums.
}

// The helper fills the value grid in row order with 1-based indices. When textRow is nonzero, it
// stores the width and shown texts at that one cell. Both text grids have the value grid's size.
TEST_P(EquationMarkupTest, MatrixMarkup) {
  const auto matrix = [](std::initializer_list<double> values, int rows, int columns, const char* delimiters,
                         int textRow = 0, int textColumn = 0, const char* width = "", const char* shown = "") {
    Grid<double> v(rows, columns);
    Grid<std::string> w(rows, columns), d(rows, columns);
    auto it = values.begin();
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= columns; ++c) v(r, c) = *it++;
    if (textRow) w(textRow, textColumn) = width, d(textRow, textColumn) = shown;
    return MatrixMarkup(v, w, d, rows, columns, delimiters);
  };
  EXPECT_EQ(matrix({1, -2, 3, 4}, 2, 2, "()"), "#NES(()#RWS(C#RW1( ^ 1    -2 #RW1)#RW2( ^ 3    ^   4 #RW2)#RWS)#NES)");
  // Entries of unequal length are padded so that each column lines up with its widest entry, 10
  // and -15 here.
  EXPECT_EQ(matrix({10, -2, 3, -15}, 2, 2, "||"),
            "#NES(||#RWS(C#RW1( ^ 10      -2 #RW1)#RW2( ^   3    -15 #RW2)#RWS)#NES)");
  // The shown text at row 1, column 2 takes the place of the value 0.
  EXPECT_EQ(matrix({1, 0, 0, 1}, 2, 2, "()", 1, 2, "m", "&+Im&-I"),
            "#NES(()#RWS(C#RW1( ^ 1   ^ &+Im&-I #RW1)#RW2( ^ 0    ^ 1 #RW2)#RWS)#NES)");
  // Entries of one length: only the markers.
  EXPECT_EQ(matrix({5, 6, 7, 8}, 2, 2, "()"), "#NES(()#RWS(C#RW1( ^ 5    ^ 6 #RW1)#RW2( ^ 7    ^ 8 #RW2)#RWS)#NES)");
  // A single column is trimmed by the first-column rule only.
  EXPECT_EQ(matrix({100, -1}, 2, 1, "()"), "#NES(()#RWS(C#RW1( ^ 100 #RW1)#RW2(   -1 #RW2)#RWS)#NES)");
  // A text array smaller than the matrix is an out-of-range failure.
  Grid<double> v(2, 2);
  Grid<std::string> small(1, 2);
  // Text grids with fewer rows than the matrix throw GeneratorFailure.
  EXPECT_THROW(MatrixMarkup(v, small, small, 2, 2, "()"), GeneratorFailure);
  Grid<double> tall(10, 1);
  Grid<std::string> tallTexts(10, 1);
  // A ten-row, one-column matrix also throws, although its text grids match its size.
  EXPECT_THROW(MatrixMarkup(tall, tallTexts, tallTexts, 10, 1, "()"), GeneratorFailure);
}

// A text replaces its coefficient, and a text of 0 acts as no text. So 5 still shows for i, while
// the k term drops out when its number is also 0. A coefficient of 1 shows no digit, -1 shows only
// a minus, and all zeros give the zero vector.
TEST_P(EquationMarkupTest, UnitVectorMarkup) {
  const struct {
    double a, b, c;
    const char *ti, *tj, *tk, *markup;
  } cases[] = {
      {3, -2, 0, "", "", "", "3& &+B#VED(i#VED)&-B& -& 2& &+B#VED(j#VED)&-B"},
      {1, 1, 1, "", "", "", "& &+B#VED(i#VED)&-B& +& & &+B#VED(j#VED)&-B& +& & &+B#VEC(k#VEC)&-B"},
      {0, 0, 0, "", "", "", "#VEC(0#VEC)"},
      {0, 0, 0, "a", "-b", "0", "a& &+B#VED(i#VED)&-B& -& b& &+B#VED(j#VED)&-B"},
      {0.5, 0, 0, "", "", "", "0&.5& &+B#VED(i#VED)&-B"},
      {5, 0, 2, "0", "", "q", "5& &+B#VED(i#VED)&-B& +& q& &+B#VEC(k#VEC)&-B"},
      {0, 0, -1, "", "", "", "-& &+B#VEC(k#VEC)&-B"},
  };
  for (const auto& c : cases) EXPECT_EQ(UnitVectorMarkup(c.a, c.b, c.c, c.ti, c.tj, c.tk), c.markup) << c.markup;
}

// The arguments are A, B, the centre h and k, the signs of the x and y terms, and whether to
// expand. For the circle with centre (2, -1) and 9, expanding gives x^2 + y^2 - 4x + 2y + 4 + 1 -
// 9, so the constant is -4.
TEST_P(EquationMarkupTest, ConicReducedMarkup) {
  const struct {
    double A, B, h, k;
    int sx, sy;
    bool expanded;
    const char* markup;
  } cases[] = {
      {9, 9, 2, -1, 1, 1, false, "(&+Ix&-I& -& 2)^2& +& (&+Iy&-I& +& 1)^2& =& 9"},
      {9, 9, 2, -1, 1, 1, true, "_ &+Ix&-I^2& +& _ &+Iy&-I^2& -& 4_ &+Ix&-I& +& 2_ &+Iy&-I& -& 4& =& 0"},
      {25, 9, 0, 0, 1, 1, false, "#COC( &+Ix&-I^2#N)(25#COC)& +& #COC( &+Iy&-I^2#N)(9#COC)& =& 1"},
      {25, 9, 0, 0, 1, 1, true, "9_ &+Ix&-I^2& +& 25_ &+Iy&-I^2& -& 225& =& 0"},
      {16, 9, 1, -2, 1, -1, false, "#COC( (&+Ix&-I - 1)^2#N)(16#COC)& -& #COC( (&+Iy&-I + 2)^2#N)(9#COC)& =& 1"},
      {16, 9, 1, -2, 1, -1, true,
       "9_ &+Ix&-I^2& -& 16_ &+Iy&-I^2& -& 18_ &+Ix&-I& -& 64_ &+Iy&-I& -& 199& =& 0"},
      {16, 9, 0, 0, -1, 1, false, "#COC( &+Iy&-I^2#N)(9#COC)& -& #COC( &+Ix&-I^2#N)(16#COC)& =& 1"},
      {16, 9, 0, 0, -1, 1, true, "9_ &+Ix&-I^2& -& 16_ &+Iy&-I^2& +& 144& =& 0"},  // signs turned
      {0, 8, 1, 2, 1, 1, false, "(&+Iy&-I& -& 2)^2& =& 8_ (&+Ix&-I& -& 1)"},
      {0, 8, 1, 2, 1, 1, true, "_ &+Iy&-I^2& -& 8_ &+Ix&-I& -& 4_ &+Iy&-I& +& 12& =& 0"},
      {4, 0, 0, 0, 1, 1, false, "&+Ix&-I^2& =& 4_ &+Iy&-I"},
      {0, -4, 0, 0, 1, 1, false, "&+Iy&-I^2& =& -_ 4_ &+Ix&-I"},
      {0, 1, 0, 0, 1, 1, false, "&+Iy&-I^2& =& &+Ix&-I"},
      {0, -1, 0, 0, 1, 1, false, "&+Iy&-I^2& =& -_ &+Ix&-I"},
      {9, 9, 0, 0, 1, -1, false, "#COC( &+Ix&-I^2#N)(9#COC)& -& #COC( &+Iy&-I^2#N)(9#COC)& =& 1"},
      {0, 0, 1, 1, 1, 1, false, ""},
      {0, 0, 1, 1, 1, 1, true, ""},
  };
  // Take the hyperbola with 16 and 9 at (1, -2). Times 144 it gives 9x^2 - 16y^2 - 18x - 64y + 9 -
  // 64 - 144, a constant of -199. A negative x sign turns every expanded sign, giving +144. The
  // parabola (y - 2)^2 = 8(x - 1) expands to y^2 - 8x - 4y + 12 = 0. A = B = 0 gives an empty
  // string.
  for (const auto& c : cases)
    EXPECT_EQ(ConicReducedMarkup(c.A, c.B, c.h, c.k, c.sx, c.sy, c.expanded), c.markup) << c.markup;
}

}  // namespace

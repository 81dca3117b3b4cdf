// Types 5 and 10: cubes, prisms and square pyramids whose space diagonal or
// slant height is whole, and a prism on a regular hexagon.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/random_vectors.h"
#include "generators/earlier/roviv/gde/gde_routines.h"
#include "generators/kit/redraw.h"

namespace earlier::gde {

namespace {

std::string Cube() { return PictureAt(75, {"m_CUBO.GIF", 20.898, -21.006}); }
std::string Box() { return PictureAt(75, {"m_ORTOEDRO.GIF", 15.876, -20.952}); }
std::string Pyramid() { return PictureAt(75, {"m_PIRAMIDE.GIF", 20.304, -21.006}); }
std::string Cm(double v) { return Length(Plain(v)); }
std::string Cm2(double v) { return Area(Plain(v)); }
std::string Cm3(double v) { return Volume(Plain(v)); }

// Every derived quantity comes from one Measures, but each case reads only the fields that fit its
// figure.
struct Solids {
  double BoxVolume, BoxSurface, CubeSurface, CubeVolume, PyramidVolume, PyramidSurface;
};
// The pyramid has base edge 2y, altitude x and slant height H, since half the edge, y, and x are
// the legs of the triangle. The volume is (2y)²·x/3 and the surface is the base 4y² plus four
// faces of y·H each. For example, x=4, y=3, H=5 gives volume 48 and surface 96.
Solids Of(const Measures& m) {
  const double x = m.X, y = m.Y, z = m.Z;
  return {y * x * z, 2 * (y + x) * z + 2 * x * y, (x * 6) * x, (x * x) * x, 4 * y * y * x / 3,
          4 * y * m.H + 4 * y * y};
}

// Covers cases 0 to 3. The last two share boxAnswers, which are computed from X, Y and Z together
// with the diagonal E.
ProblemTexts CubeAndPrismTexts(int caseNumber, const Measures& m) {
  const Solids s = Of(m);
  const std::string boxAnswers = kItemAnswers.Line({Cm3(s.BoxVolume), Cm2(s.BoxSurface), Cm(m.E)});
  switch (caseNumber) {
    case 0:
      return {"The edge of a cube is " + Plain(m.X) + "& cm length. Calculate:&LF" +
                  ItemLines({"Surface area.", "Volume."}, 0, Cube()),
              kItemAnswers.Line({Cm2(s.CubeSurface), Cm3(s.CubeVolume)})};
    case 1:
      return {"A cube has a volume of " + Plain(s.CubeVolume) + "& cm^3. Determine:&LF" +
                  ItemLines({"Length of its edge.", "Surface area."}, 0, Cube()),
              kItemAnswers.Line({Cm(m.X), Cm2(s.CubeSurface)})};
    case 2:
      return {"The edges of a right prism are " + Plain(m.X) + "& cm, " + Plain(m.Y) + "& cm, and " + Plain(m.Z) +
                  "& cm. Find out:&LF" + ItemLines({"Volume.", "Surface area.", "Space diagonal."}, 1, Box()),
              boxAnswers};
    default:
      return {"The base of a prism is a square whose edge is " + Plain(m.X) + "& cm and the altitude is " +
                  Plain(m.Z) + "& cm length. Determine:&LF" +
                  ItemLines({"Volume.", "Surface area.", "Space diagonal."}),
              boxAnswers};
  }
}

// Covers cases 0 to 7. The pyramid cases 1, 2 and 5 give or ask the base edge 2y and share the
// slant-height answer H.
ProblemTexts PrismAndPyramidTexts(int caseNumber, const Measures& m) {
  const Solids s = Of(m);
  const double x = m.X, y = m.Y;
  const std::string altitudeAnswers = kItemAnswers.Line({Cm(m.Z), Cm2(s.BoxSurface), Cm(m.E)});
  const std::vector<std::string> pyramidQuestions = {"Length of its altitude.", "Slant height.", "Surface area."};
  switch (caseNumber) {
    case 0:
      return {"The base of a prism is a square whose edge is " + Plain(x) + "& cm length and the volume is " +
                  Plain(s.BoxVolume) + "& cm^3. Find out:&LF" +
                  ItemLines({"Length of its altitude.", "Surface area.", "Space diagonal."}),
              altitudeAnswers};
    case 1:
      return {"The base of a pyramid is a square whose edge is " + Plain(2 * y) + "& cm and its altitude is " +
                  Plain(x) + "& cm. Determine:&LF" +
                  ItemLines({"Volume.", "Slant height.", "Surface area."}, 1, Pyramid()),
              kItemAnswers.Line({Cm3(s.PyramidVolume), Cm(m.H), Cm2(s.PyramidSurface)})};
    case 2:
      return {"A pyramid has a square base, its altitude is " + Plain(x) + "& cm and its volume " +
                  Plain(s.PyramidVolume) + "& cm^3. Calculate:&LF" +
                  ItemLines({"Length of edge of the base.", "Slant height.", "Surface area."}, 1, Pyramid()),
              kItemAnswers.Line({Cm(2 * y), Cm(m.H), Cm2(s.PyramidSurface)})};
    case 3:
      return {"The surface area of a cube is " + Plain(s.CubeSurface) + "& cm^2. Find out:&LF" +
                  ItemLines({"Length of its edge.", "Volume."}, 0, Cube()),
              kItemAnswers.Line({Cm(x), Cm3(s.CubeVolume)})};
    case 4:
      return {"A right prism has a base whose edges are " + Plain(x) + "& cm and " + Plain(y) +
                  "& cm length and the volume is " + Plain(s.BoxVolume) + "& cm^3. Determine:&LF" +
                  ItemLines({"Length of its altitude.", "Surface area.", "Space diagonal."}, 1, Box()),
              altitudeAnswers};
    case 5:
      return {"The base of a pyramid is a square whose edge is " + Plain(2 * y) + "& cm length and the volume is " +
                  Plain(s.PyramidVolume) + "& cm^3. Calculate:&LF" + ItemLines(pyramidQuestions, 1, Pyramid()),
              kItemAnswers.Line({Cm(x), Cm(m.H), Cm2(s.PyramidSurface)})};
    case 6:
      return {"The base of a prism is a rectangle whose edges are " + Plain(x) + "& cm and " + Plain(y) +
                  "& cm and the space diagonal is " + Plain(m.E) + "& cm length. Find out:&LF" +
                  ItemLines({"Length of its altitude.", "Surface area.", "Volume."}, 1, Box()),
              kItemAnswers.Line({Cm(m.Z), Cm2(s.BoxSurface), Cm3(s.BoxVolume)})};
    // The hexagonal prism has two bases of 3√3y²/2 each and six side faces y by x. This gives a
    // surface of 3√3y² + 6yx and a volume of 3√3y²x/2.
    default: {
      const double root3 = std::sqrt(3.0);
      return {"The base of a prism is a regular hexagon whose edge is " + Plain(y) + "& cm and the altitude is " +
                  Plain(x) + "& cm. Determine:&LF" + ItemLines({"Volume.", "Surface area."}),
              kItemAnswers.Line({Volume(Five(root3 * 3 * y * y * x / 2)), Area(Five(root3 * 3 * y * y + 6 * y * x))})};
    }
  }
}

// Fills the three edges and the whole space diagonal E in one call. The bound and the xy relation
// are passed through unchanged.
void DrawBox(Measures& m, double maximum, int xyRelation) {
  RandomIntLengthVector3(m.X, m.Y, m.Z, m.E, maximum, xyRelation, false);
}

}  // namespace

ProblemTexts PolyhedronTexts(int type, int caseNumber, const Measures& m) {
  return type == 5 ? CubeAndPrismTexts(caseNumber, m) : PrismAndPyramidTexts(caseNumber, m);
}

// Redraws while any edge is 1. Cases 0 to 2 also need Z to differ from both X and Y.
void CubeAndPrism() {
  const int caseNumber = Ctx().ProbVariant % 4;
  Measures m;
  if (caseNumber == 3) {
    kit::RedrawUntil([&] {
      DrawBox(m, 45, -1);
      return m.X != 1 && m.Y != 1 && m.Z != 1;
    });
  } else {
    kit::RedrawUntil([&] {
      DrawBox(m, 35, 0);
      return m.X != m.Z && m.Y != m.Z && m.X != 1 && m.Y != 1 && m.Z != 1;
    });
  }
  WriteProblem(PolyhedronTexts(5, caseNumber, m));
}

// Case 0 uses the same draw as the square-base case of type 5. Cases 3, 4, 6 and 7 use the general
// box draw.
void PrismsAndPyramids() {
  const int caseNumber = Ctx().ProbVariant % 8;
  Measures m;
  if (caseNumber == 0) {
    DrawBox(m, 45, -1);
  } else if (caseNumber == 1 || caseNumber == 2 || caseNumber == 5) {
    kit::RedrawUntil([&] {
      RandomIntLengthVector2(m.X, m.Y, m.H, 100, false);
      // y²x divisible by 3 keeps the pyramid volume 4y²x/3 whole, and the second test bounds it.
      // For example, x=4, y=3: 36 is divisible by 3, and the volume is 48.
      return std::fmod(m.Y * m.Y * m.X, 3) == 0 && 4 * m.Y * m.Y * m.X / 3 <= 100000;
    });
  } else {
    DrawBox(m, 35, 0);
  }
  WriteProblem(PolyhedronTexts(10, caseNumber, m));
}

}  // namespace earlier::gde

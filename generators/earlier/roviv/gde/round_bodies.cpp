// Types 6 and 11: cylinders, cones and spheres on a right triangle with whole
// sides (altitude X, radius Y, slant height H; the sphere's radius X). The
// inverse type gives a volume or an area and asks the whole length behind it.
#include "core/generation/problem_context.h"
#include "core/services/random_vectors.h"
#include "generators/earlier/roviv/gde/gde_routines.h"
#include "generators/kit/redraw.h"

namespace earlier::gde {

namespace {

// Each picture helper places one fixed image through PictureAt with 75 as its first argument, and
// every case of the direct and inverse texts appends one of them after its item lines.
std::string Cylinder() { return PictureAt(75, {"m_CILINDRO.GIF", 17.766, -20.952}); }
std::string Cone() { return PictureAt(75, {"m_CONO.GIF", 19.215, -20.916}); }
std::string Sphere() { return PictureAt(75, {"m_ESFERA.GIF", 21.147, -20.976}); }
// Lengths are the drawn whole sides and go through Plain, while areas and volumes carry the factor
// Pi and go through Five instead.
std::string Cm(double v) { return Length(Plain(v)); }
std::string Cm2(double v) { return Area(Five(v)); }
std::string Cm3(double v) { return Volume(Five(v)); }

// Of computes these six results once, and both text builders share them, so a stated volume and
// its answer come from the same numbers.
struct Bodies {
  double CylinderVolume, CylinderSurface, ConeVolume, ConeSurface, SphereVolume, SphereSurface;
};
// Uses the context's Pi. The cylinder and cone use radius Y and altitude X, the cone's surface
// adds its lateral part pi·Y·H to the base, and the sphere takes X as its radius. Example X=4,
// Y=3, H=5: cylinder volume 36·pi ≈ 113.1, cone volume 12·pi ≈ 37.7, cone surface 15·pi + 9·pi =
// 24·pi ≈ 75.4.
Bodies Of(const Measures& m) {
  const double pi = Ctx().Pi, x = m.X, y = m.Y;
  return {pi * y * y * x,     2 * x * pi * y + 2 * pi * y * y, pi * y * y * x / 3, pi * y * m.H + pi * y * y,
          4.0 / 3 * pi * x * x * x, 4 * pi * x * x};
}

// Case 0 is the cylinder, case 1 the cone and any other number the sphere. The answer line lists
// the values in the same order as the item lines, and the cone also asks for the slant height H.
ProblemTexts DirectTexts(int caseNumber, const Measures& m, const Bodies& b) {
  switch (caseNumber) {
    case 0:
      return {"A cylinder has a radius of " + Plain(m.Y) + "& cm and an altitude of " + Plain(m.X) +
                  "& cm. Calculate:&LF" + ItemLines({"Volume.", "Surface area."}, 0, Cylinder()),
              kItemAnswers.Line({Cm3(b.CylinderVolume), Cm2(b.CylinderSurface)})};
    case 1:
      return {"The radius of a cone is " + Plain(m.Y) + "& cm and its altitude is " + Plain(m.X) + "& cm. Find out:&LF" +
                  ItemLines({"Slant height.", "Volume.", "Surface area."}, 0, Cone()),
              kItemAnswers.Line({Cm(m.H), Cm3(b.ConeVolume), Cm2(b.ConeSurface)})};
    default:
      return {"A sphere has a radius of " + Plain(m.X) + "& cm. Determine:&LF" +
                  ItemLines({"Volume.", "Surface area."}, 0, Sphere()),
              kItemAnswers.Line({Cm3(b.SphereVolume), Cm2(b.SphereSurface)})};
  }
}

// Each case states one length plus a volume, an area or a second length, and asks for a missing
// length. The answer quotes the drawn X, Y or H directly rather than solving back from the printed
// volume. Case 4 gives the slant height and the radius, so the altitude follows from the right
// triangle.
ProblemTexts InverseTexts(int caseNumber, const Measures& m, const Bodies& b) {
  switch (caseNumber) {
    case 0:
      return {"The radius of a cylinder is " + Plain(m.Y) + "& cm and its volume is " + Five(b.CylinderVolume) +
                  "& cm^3. Calculate:&LF" + ItemLines({"Length of its altitude.", "Surface area."}, 0, Cylinder()),
              kItemAnswers.Line({Cm(m.X), Cm2(b.CylinderSurface)})};
    case 1:
      return {"A cone has a radius of " + Plain(m.Y) + "& cm and the volume is " + Five(b.ConeVolume) +
                  "& cm^3. Find out:&LF" +
                  ItemLines({"Length of its altitude.", "Slant height.", "Surface area."}, 0, Cone()),
              kItemAnswers.Line({Cm(m.X), Cm(m.H), Cm2(b.ConeSurface)})};
    case 2:
      return {"The volume of a sphere is " + Five(b.SphereVolume) + "& cm^3. Determine:&LF" +
                  ItemLines({"Radius.", "Surface area."}, 0, Sphere()),
              kItemAnswers.Line({Cm(m.X), Cm2(b.SphereSurface)})};
    case 3:
      return {"A cylinder has an altitude of " + Plain(m.X) + "& cm and its volume is " + Five(b.CylinderVolume) +
                  "& cm^3. Calculate:&LF" + ItemLines({"Radius.", "Surface area."}, 1, Cylinder()) + "&LF",
              kItemAnswers.Line({Cm(m.Y), Cm2(b.CylinderSurface)})};
    case 4:
      return {"The slant height of a cone is " + Plain(m.H) + "& cm and its radius is " + Plain(m.Y) +
                  "& cm. Find out:&LF" + ItemLines({"Length of its altitude.", "Volume.", "Surface area."}, 0, Cone()),
              kItemAnswers.Line({Cm(m.X), Cm3(b.ConeVolume), Cm2(b.ConeSurface)})};
    default:
      return {"A sphere has a surface area of " + Five(b.SphereSurface) + "& cm^2. Determine:&LF" +
                  ItemLines({"Radius.", "Volume."}, 0, Sphere()),
              kItemAnswers.Line({Cm(m.X), Cm3(b.SphereVolume)})};
  }
}

// The same draw for every case: both volume tests, whatever the body.
Measures DrawBodies() {
  Measures m;
  // RedrawUntil repeats the lambda until it returns true. Because m is captured by reference, it
  // keeps the last accepted draw.
  kit::RedrawUntil([&] {
    RandomIntLengthVector2(m.X, m.Y, m.H, 70, false);
    const Bodies b = Of(m);
    // Both bounds are checked for every case, so one draw serves all bodies. Example: X=30 gives a
    // sphere volume of 4/3·pi·27000 ≈ 113097, which is rejected, while X=28 gives ≈ 91953, which
    // is kept.
    return b.SphereVolume <= 100000 && b.CylinderVolume <= 100000;
  });
  return m;
}

}  // namespace

ProblemTexts RoundBodyTexts(int type, int caseNumber, const Measures& m) {
  // The bodies are computed here, so callers pass only the measures. Type 6 picks the direct texts
  // and any other type the inverse ones.
  const Bodies b = Of(m);
  return type == 6 ? DirectTexts(caseNumber, m, b) : InverseTexts(caseNumber, m, b);
}

void RoundBodies() {
  // Variant % 3 means the sphere's default branch is case 2. In RoundBodiesInverse, variant % 6
  // reaches the inverse default only as case 5.
  const int caseNumber = Ctx().ProbVariant % 3;
  WriteProblem(RoundBodyTexts(6, caseNumber, DrawBodies()));
}

void RoundBodiesInverse() {
  const int caseNumber = Ctx().ProbVariant % 6;
  WriteProblem(RoundBodyTexts(11, caseNumber, DrawBodies()));
}

}  // namespace earlier::gde

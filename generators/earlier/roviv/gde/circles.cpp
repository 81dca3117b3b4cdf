// Type 9: circles, sectors, circular trapezoids and annuli. A radius asked
// for is drawn first, so it comes out whole.
#include "core/generation/problem_context.h"
#include "generators/earlier/roviv/gde/gde_routines.h"
#include "generators/kit/exercise_list.h"

namespace earlier::gde {

// caseNumber picks one of five texts, and any value other than 0 to 3 gives the annulus. The
// circular trapezoid area is (R² − r²)·π·angle/360. For example, r=5, R=12 and angle 90 give
// 119π/4 ≈ 93.46.
ProblemTexts CircleTexts(int caseNumber, double r, double R, double angle) {
  const double pi = Ctx().Pi;
  const double perimeter = 2 * pi * r, area = pi * r * r;
  const std::string circle = PictureAt(75, {"m_CIRCULO.GIF", 21.808, -21.866});
  switch (caseNumber) {
    case 0:
      return {"A circular trapezoid has radii of " + Plain(r) + "& cm and " + Plain(R) + "& cm length and its angle is " +
                  Plain(angle) + "°.&LF" + "&SP=3:Determine its area.&LF" + PictureAt(75, {"m_TRAPECIR.GIF", 24, -21}) +
                  "&LF&LF",
              "&SP=10: " + Area(Five((R * R - r * r) * pi * angle / 360)) + ".&LF"};
    case 1:
      // Only the perimeter is printed, and that is rounded, so the radius answer is the whole r
      // that was drawn.
      return {"The perimeter of a circle is " + Five(perimeter) + "& cm. Find out:&LF" +
                  ItemLines({"Radius.", "Area."}, 0, circle),
              kItemAnswers.Line({Length(Plain(r)), Area(Five(area))})};
    case 2:
      // The sector area is πr²·angle/360. Printing it rounded still leads back to the whole radius
      // r.
      return {"Consider a circular sector whose area is " + Five(area * angle / 360) + "& cm^2 and its angle is " +
                  Plain(angle) + "°.&LF" + "&SP=3:Calculate its radius." + PictureAt(75, {"m_SECTOR.GIF", 21, -21}) +
                  "&LF&LF",
              "&SP=10: " + Length(Plain(r)) + ".&LF"};
    case 3:
      return {"A circle has an area of " + Five(area) + "& cm^2. Determine:&LF" +
                  ItemLines({"Radius.", "Length of its perimeter (circumference)."}, 0, circle),
              kItemAnswers.Line({Length(Plain(r)), Length(Five(perimeter))})};
    default:
      return {"Consider an annulus whose major radius is " + Plain(R) + "& cm length and its area is " +
                  Five((R * R - r * r) * pi) + "& cm^2.&LF" + "&SP=3:Find out its minor radius.&LF" +
                  PictureAt(75, {"m_CORONA.GIF", 20.9, -20.845}) + "&LF&LF",
              "&SP=10: " + Length(Plain(r)) + ".&LF"};
  }
}

// R is r plus a draw between 5 and 20, which keeps R² − r² positive for the trapezoid and the
// annulus. ProbVariant modulo 5 picks the case.
void CirclesAndSectors() {
  const double r = kit::WholeInRange(5, 40);
  const double R = r + kit::WholeInRange(5, 20);
  const double angle = kit::WholeInRange(20, 160);
  WriteProblem(CircleTexts(Ctx().ProbVariant % 5, r, R, angle));
}

}  // namespace earlier::gde

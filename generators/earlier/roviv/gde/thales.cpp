// Types 2 and 14: segments cut by two parallels through a common vertex, and
// the sides and areas of two similar triangles.
#include "core/generation/problem_context.h"
#include "core/services/number_theory.h"
#include "generators/earlier/roviv/gde/gde_routines.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/redraw.h"

namespace earlier::gde {

namespace {

// SimilarTriangles takes its column from the caller: 66 for the area case and 69 for the cases
// that ask for DF.
std::string Tales() { return PictureAt(66, {"M_TALES.GIF", 31.36, -22.8}); }
std::string SimilarTriangles(int column) { return PictureAt(column, {"m_seme2trian.gif", 40, -21.6}); }

// "&+IAB&-I& =& 12& cm"
std::string Given(const std::string& segment, double v) {
  return kit::markup::Italic(segment) + "& =& " + Plain(v) + "& cm";
}
std::string Cm(double v) { return Length(Plain(v)); }
std::string Asked(const std::string& segment) { return "Length of line segment " + kit::markup::Italic(segment) + "."; }

}  // namespace

// The draw reduces A, B and C by their common gcd, then rejects equal sides and any triple that
// fails the strict triangle inequality. Since C = A + 5..10 before dividing, C stays above A.
// Example A=12, B=18, C=20: the gcd is 2, giving 6, 9, 10, which is accepted.
ThalesFigure ThalesDraw(bool withTriangleCheck) {
  using kit::WholeInRange;
  ThalesFigure f;
  kit::RedrawUntil([&] {
    f.A = WholeInRange(9, 23);
    f.B = WholeInRange(9, 23);
    f.C = f.A + WholeInRange(5, 10);
    const double g = RealGcd(RealGcd(f.A, f.B), f.C);
    f.A /= g;
    f.B /= g;
    f.C /= g;
    if (f.A == f.B || f.A == f.C || f.B == f.C) return false;
    if (!(f.B + f.C > f.A && f.A + f.C > f.B && f.A + f.B > f.C)) return false;
    f.K1 = WholeInRange(3, 4);
    f.K2 = WholeInRange(5, 7);
    // K1 is 3 or 4 and K2 is 5, 6 or 7, so this rejects only the pair K1=3, K2=6.
    if (f.K2 / f.K1 == 2) return false;
    const double big = f.A * f.K2, small = f.A * f.K1;
    // A·K2 and A·K1 square into the two "areas" of type 14, so the check keeps both below 10000.
    // Only type 14 and case 1 of type 2 request it.
    return !withTriangleCheck || (big * big < 10000 && small * small < 10000);
  });
  return f;
}

ProblemTexts ThalesTexts(int type, int caseNumber, const ThalesFigure& f) {
  const double a = f.A, b = f.B, c = f.C, k1 = f.K1, k2 = f.K2;
  // The segments of the figure of the two parallels.
  const double AB = c * k1, AC = c * k2, AD = a * k1, AE = a * k2, BD = b * k1, CE = b * k2, BC = c * k2 - c * k1,
               DE = a * k2 - a * k1;
  // The sides and areas of the two similar triangles.
  const double sAB = b * k2, sAC = c * k2, sDE = b * k1, sDF = c * k1, areaABC = (a * k2) * (a * k2),
               areaDEF = (a * k1) * (a * k1);
  const std::string segments = "Consider the line segments shown below: ";
  const std::string similar = "Consider the similar triangles shown below with line segments: ";
  if (type == 14) {
    // Case 0 asks for the area of DEF; any other case asks for DF from both areas and AC.
    if (caseNumber == 0)
      return {"Find out the area of triangle " + kit::markup::Italic("DEF") + " if the area of similar triangle " +
                  kit::markup::Italic("ABC") + " is " + Plain(areaABC) + "& cm^2 and we know length of line segments " +
                  Given("AB", sAB) + " and  " + Given("DE", sDE) + ".&LF" + SimilarTriangles(66) + "&LF&LF&LF",
              "&SP=10: " + Area(Plain(areaDEF)) + ".&LF"};
    return {"Calculate the length of line segment " + kit::markup::Italic("DF") + " if the area of triangle " +
                kit::markup::Italic("ABC") + " is " + Plain(areaABC) + "& cm^2, line segment " +
                kit::markup::Italic("AC") + " is " + Plain(sAC) + "& cm length and the area of similar triangle " +
                kit::markup::Italic("DEF") + " is " + Plain(areaDEF) + "& cm^2.&LF" + SimilarTriangles(69) +
                "&LF&LF&LF",
            "&SP=10: " + Cm(sDF) + ".&LF"};
  }
  // Cases 0, 2 and 3 open with the segments wording. Cases 4, 5 and the default open with the
  // similar-triangles wording over the Tales figure, and case 1 is the only one that draws the two
  // triangles.
  switch (caseNumber) {
    case 0:
      return {segments + Given("AB", AB) + ",   " + Given("AC", AC) + ", and  " + Given("AD", AD) + ". Calculate:&LF" +
                  ItemLines({Asked("AE"), Asked("DE"), Asked("BC")}, 1, Tales()),
              kItemAnswers.Line({Cm(AE), Cm(DE), Cm(BC)})};
    case 1:
      return {"Consider the similar triangles shown below with line segments " + Given("AB", sAB) + ",   " +
                  Given("AC", sAC) + ", and  " + Given("DE", sDE) + ". Find out:&LF" + "&SP=5: " + Asked("DF") +
                  SimilarTriangles(69) + "&LF&LF&LF",
              "&SP=10: " + Cm(sDF) + ".&LF"};
    case 2:
      return {segments + Given("BD", BD) + ",   " + Given("AD", AD) + ", and  " + Given("CE", CE) + ". Determine:&LF" +
                  ItemLines({Asked("AE"), Asked("DE")}, 1, Tales()) + "&LF",
              kItemAnswers.Line({Cm(AE), Cm(DE)})};
    case 3:
      return {segments + Given("AC", AC) + ",   " + Given("CE", CE) + ", and  " + Given("AB", AB) + ". Calculate:&LF" +
                  ItemLines({Asked("BD"), Asked("BC")}, 1, Tales()) + "&LF",
              kItemAnswers.Line({Cm(BD), Cm(BC)})};
    case 4:
      return {similar + Given("AC", AC) + ",   " + Given("AB", AB) + " and  " + Given("AE", AE) + ". Determine:&LF" +
                  ItemLines({Asked("AD"), Asked("BC"), Asked("DE")}, 0, Tales()),
              kItemAnswers.Line({Cm(AD), Cm(BC), Cm(DE)})};
    case 5:
      return {similar + Given("AD", AD) + ",   " + Given("AC", AC) + " and  " + Given("AE", AE) + ". Calculate:&LF" +
                  ItemLines({Asked("AB"), Asked("BC"), Asked("DE")}, 0, Tales()),
              kItemAnswers.Line({Cm(AB), Cm(BC), Cm(DE)})};
    default:
      return {similar + " " + Given("AC", AC) + ",   " + Given("AB", AB) + ", and  " + Given("BD", BD) +
                  ". Determine:&LF" + ItemLines({Asked("CE"), Asked("BC")}, 0, Tales()) + "&LF",
              kItemAnswers.Line({Cm(CE), Cm(BC)})};
  }
}

void ThalesSegments() {
  const int caseNumber = Ctx().ProbVariant % 7;
  // Variant % 7 picks the case, and only case 1 draws with the size check on.
  WriteProblem(ThalesTexts(2, caseNumber, ThalesDraw(caseNumber == 1)));
}

// Type 14 always draws with the size check, and variant % 2 picks one of its two cases.
void SimilarTriangleAreas() { WriteProblem(ThalesTexts(14, Ctx().ProbVariant % 2, ThalesDraw(true))); }

}  // namespace earlier::gde

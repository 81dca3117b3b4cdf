// Hyperbolas: the semi-axes are X and Y of the triple and the focal distance
// L; turned, the transverse axis stands vertical. Type 7 also asks the
// asymptotes.
#include "core/services/conic_markup.h"
#include "generators/earlier/roviv/ga2/conic_texts.h"
#include "generators/kit/markup.h"

namespace earlier::ga2 {

ProblemTexts HyperbolaTexts(const ConicDraw& d) {
  const double s = d.Turned ? d.Y : d.X;
  const double vx = d.Turned ? 0 : d.X, vy = d.Turned ? d.Y : 0;
  const double fx = d.Turned ? 0 : d.L, fy = d.Turned ? d.L : 0;
  const double h = d.H, k = d.K;
  const int sx = d.Turned ? -1 : 1, sy = -sx;
  const std::string eq = ConicReducedMarkup(d.X * d.X, d.Y * d.Y, h, k, sx, sy, d.SubKind == 2);
  const std::string centre = PointText(h, k), vPlus = PointText(h + vx, k + vy), vMinus = PointText(h - vx, k - vy);
  const std::string f1 = OtherFocus(h - fx, k - fy), f2 = Focus(h + fx, k + fy);
  const std::string e = Stacked(d.L, s), semiaxis = Plain(s);
  const std::string asymptotes =
      kit::markup::Italic("y") + "& =& ±& " + Stacked(d.Y, d.X) + "& " + kit::markup::Italic("x");
  const std::string verb = d.Verb + ":  ";
  const std::string fromEquation = "Consider the hyperbola  " + eq + "&LF" + verb + Question('a') + "Semiaxis.   " +
                                   Question('b') + "Foci.   " + Question('c') + "Center.   " + Question('d') +
                                   "Vertices.   " + Question('e') + "Eccentricity.";
  const std::string firstAnswerLine = "&SP=10: " + AnswerLabel('a') + semiaxis + "      " + AnswerLabel('b') + f1 +
                                      ",  " + f2 + "      " + AnswerLabel('c') + centre + "&LF" + "&SP=10: " +
                                      AnswerLabel('d') + vMinus + ",   " + vPlus + "     " + AnswerLabel('e') + e;

  if (d.Type == 7) {
    switch (d.SubKind) {
      case 1:
        return {"A hyperbola has foci at the points  " + f1 + "  and  " + f2 + "  and a vertex at " + vPlus + ".  " +
                    verb + Question('a') + "Center.   " + Question('b') + "The other vertex.   " + Question('c') +
                    "Equation.  " + Question('d') + "Eccentricity.   " + Question('e') + "Asymptotes.&LF",
                "&SP=10: " + AnswerLabel('a') + centre + "     " + AnswerLabel('b') + vMinus + "     " +
                    AnswerLabel('c') + eq + "     " + AnswerLabel('d') + e + "     " + AnswerLabel('e') + asymptotes +
                    "&LF"};
      case 3:
        return {"A hyperbola is centered at origin and has a vertex at the point  " + vPlus +
                    "  and its asymptotes are  " + asymptotes + ".  " + verb + Question('a') + "Foci.   " +
                    Question('b') + "Equation.   " + Question('c') + "Eccentricity.&LF",
                "&SP=10: " + AnswerLabel('a') + f1 + ",   " + f2 + "      " + AnswerLabel('b') + eq + "      " +
                    AnswerLabel('c') + e + "&LF"};
      default:
        return {fromEquation + "   " + Question('f') + "Asymptotes.&LF",
                firstAnswerLine + "     " + AnswerLabel('f') + asymptotes + "&LF"};
    }
  }
  switch (d.SubKind) {
    case 0:
      return {"A hyperbola has foci at the points  " + f1 + "  and  " + f2 + "  and semiaxis of length  " + semiaxis +
                  ".  " + verb + Question('a') + "Center.   " + Question('b') + "Vertices.   " + Question('c') +
                  "Equation.   " + Question('d') + "Eccentricity.&LF",
              "&SP=10: " + AnswerLabel('a') + centre + "      " + AnswerLabel('b') + vMinus + ",   " + vPlus + "     " +
                  AnswerLabel('c') + eq + "      " + AnswerLabel('d') + e + "&LF"};
    case 3:
      return {"A hyperbola has foci at  " + f1 + "  and  " + f2 + "  and its eccentricity is " + e + ".  " + verb +
                  Question('a') + "Center.   " + Question('b') + "Vertices.   " + Question('c') + "Equation.  " +
                  Question('d') + "Semiaxis&LF",
              "&SP=10: " + AnswerLabel('a') + centre + "     " + AnswerLabel('b') + vMinus + ",   " + vPlus + "     " +
                  AnswerLabel('c') + eq + "     " + AnswerLabel('d') + semiaxis + "&LF"};
    case 4:
      return {"The eccentricity of a hyperbola is " + e + "  and has vertices at the points  " + vPlus + "  and  " +
                  vMinus + ".  " + verb + Question('a') + "Center.   " + Question('b') + "Foci.   " + Question('c') +
                  "Equation.&LF",
              "&SP=10: " + AnswerLabel('a') + centre + "      " + AnswerLabel('b') + f1 + ",  " + f2 + "      " +
                  AnswerLabel('c') + eq + "&LF"};
    default:
      return {fromEquation + "&LF", firstAnswerLine + "&LF"};
  }
}

}  // namespace earlier::ga2

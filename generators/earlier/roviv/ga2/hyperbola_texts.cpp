// Hyperbolas: the semi-axes are X and Y of the triple and the focal distance
// L; turned, the transverse axis stands vertical. Type 7 also asks the
// asymptotes.
#include "core/services/conic_markup.h"
#include "generators/earlier/roviv/ga2/conic_texts.h"
#include "generators/kit/markup.h"
#include "generators/kit/question_label.h"

namespace earlier::ga2 {

using kit::LabelForm;
using kit::QuestionLabel;

// Builds the statement and answer pair for a hyperbola. The semiaxis s along the transverse axis
// is X, or Y when turned. The vertices sit at the centre plus or minus s along that axis, and the
// foci at the centre plus or minus L. For example, X=3, Y=4, L=5, centre (0, 0), not turned gives
// vertices (±3, 0), foci (±5, 0), eccentricity 5/3 and asymptotes y = ±4/3 x. Turned gives
// vertices (0, ±4), foci (0, ±5) and eccentricity 5/4, with the same asymptotes.
ProblemTexts HyperbolaTexts(const ConicDraw& d) {
  const double s = d.Turned ? d.Y : d.X;
  const double vx = d.Turned ? 0 : d.X, vy = d.Turned ? d.Y : 0;
  const double fx = d.Turned ? 0 : d.L, fy = d.Turned ? d.L : 0;
  const double h = d.H, k = d.K;
  // Sets the signs of the squared terms: the x term is positive and the y term negative, or the
  // reverse when the transverse axis is vertical.
  const int sx = d.Turned ? -1 : 1, sy = -sx;
  // Only sub-kind 2 sets the last flag, which is the same flag the parabola texts set for their
  // general-equation template. Both switches below send sub-kind 2 to their default, from-equation
  // texts.
  const std::string eq = ConicReducedMarkup(d.X * d.X, d.Y * d.Y, h, k, sx, sy, d.SubKind == 2);
  const std::string centre = PointText(h, k), vPlus = PointText(h + vx, k + vy), vMinus = PointText(h - vx, k - vy);
  // f1 lies on the negative side of the centre and f2 on the positive side, so every answer lists
  // them in that order.
  const std::string f1 = OtherFocus(h - fx, k - fy), f2 = Focus(h + fx, k + fy);
  // The eccentricity is printed as the fraction L over s rather than as a decimal.
  const std::string e = Stacked(d.L, s), semiaxis = Plain(s);
  // The slope is always Y over X, whether turned or not: turned swaps which semi-axis is
  // transverse, and the ratio a/b then still equals Y/X.
  const std::string asymptotes =
      kit::markup::Italic("y") + "& =& ±& " + Stacked(d.Y, d.X) + "& " + kit::markup::Italic("x");
  const std::string verb = d.Verb + ":  ";
  // Shared by the default branches: the equation is given and items a to e are asked; type 7
  // appends an item f.
  const std::string fromEquation = "Consider the hyperbola  " + eq + "&LF" + verb + QuestionLabel('a', LabelForm::FixedSpace) + "Semiaxis.   " +
                                   QuestionLabel('b', LabelForm::FixedSpace) + "Foci.   " + QuestionLabel('c', LabelForm::FixedSpace) + "Center.   " + QuestionLabel('d', LabelForm::FixedSpace) +
                                   "Vertices.   " + QuestionLabel('e', LabelForm::FixedSpace) + "Eccentricity.";
  // The answers keep the order of items a to e, with vMinus printed before vPlus.
  const std::string firstAnswerLine = "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + semiaxis + "      " + QuestionLabel('b', LabelForm::TwoSpaces) + f1 +
                                      ",  " + f2 + "      " + QuestionLabel('c', LabelForm::TwoSpaces) + centre + "&LF" + "&SP=10: " +
                                      QuestionLabel('d', LabelForm::TwoSpaces) + vMinus + ",   " + vPlus + "     " + QuestionLabel('e', LabelForm::TwoSpaces) + e;

  // Type 7 has its own sub-kinds 1 and 3, and any other sub-kind goes to the from-equation text
  // plus asymptotes. Every other type uses the switch further down.
  if (d.Type == 7) {
    switch (d.SubKind) {
      // The foci and one vertex are given; the centre, the other vertex and the rest follow from
      // them.
      case 1:
        return {"A hyperbola has foci at the points  " + f1 + "  and  " + f2 + "  and a vertex at " + vPlus + ".  " +
                    verb + QuestionLabel('a', LabelForm::FixedSpace) + "Center.   " + QuestionLabel('b', LabelForm::FixedSpace) + "The other vertex.   " + QuestionLabel('c', LabelForm::FixedSpace) +
                    "Equation.  " + QuestionLabel('d', LabelForm::FixedSpace) + "Eccentricity.   " + QuestionLabel('e', LabelForm::FixedSpace) + "Asymptotes.&LF",
                "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + centre + "     " + QuestionLabel('b', LabelForm::TwoSpaces) + vMinus + "     " +
                    QuestionLabel('c', LabelForm::TwoSpaces) + eq + "     " + QuestionLabel('d', LabelForm::TwoSpaces) + e + "     " + QuestionLabel('e', LabelForm::TwoSpaces) + asymptotes +
                    "&LF"};
      // The statement names the origin as the centre, so vPlus, the foci and the equation agree
      // with it only when h and k are zero.
      case 3:
        return {"A hyperbola is centered at origin and has a vertex at the point  " + vPlus +
                    "  and its asymptotes are  " + asymptotes + ".  " + verb + QuestionLabel('a', LabelForm::FixedSpace) + "Foci.   " +
                    QuestionLabel('b', LabelForm::FixedSpace) + "Equation.   " + QuestionLabel('c', LabelForm::FixedSpace) + "Eccentricity.&LF",
                "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + f1 + ",   " + f2 + "      " + QuestionLabel('b', LabelForm::TwoSpaces) + eq + "      " +
                    QuestionLabel('c', LabelForm::TwoSpaces) + e + "&LF"};
      default:
        return {fromEquation + "   " + QuestionLabel('f', LabelForm::FixedSpace) + "Asymptotes.&LF",
                firstAnswerLine + "     " + QuestionLabel('f', LabelForm::TwoSpaces) + asymptotes + "&LF"};
    }
  }
  // Any type other than 7 uses sub-kinds 0, 3 and 4 here; every other value falls to the plain
  // from-equation text.
  switch (d.SubKind) {
    case 0:
      return {"A hyperbola has foci at the points  " + f1 + "  and  " + f2 + "  and semiaxis of length  " + semiaxis +
                  ".  " + verb + QuestionLabel('a', LabelForm::FixedSpace) + "Center.   " + QuestionLabel('b', LabelForm::FixedSpace) + "Vertices.   " + QuestionLabel('c', LabelForm::FixedSpace) +
                  "Equation.   " + QuestionLabel('d', LabelForm::FixedSpace) + "Eccentricity.&LF",
              "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + centre + "      " + QuestionLabel('b', LabelForm::TwoSpaces) + vMinus + ",   " + vPlus + "     " +
                  QuestionLabel('c', LabelForm::TwoSpaces) + eq + "      " + QuestionLabel('d', LabelForm::TwoSpaces) + e + "&LF"};
    // The eccentricity is given as L/s, so the semiaxis follows as the focal distance divided by
    // it: 5 / (5/3) = 3.
    case 3:
      return {"A hyperbola has foci at  " + f1 + "  and  " + f2 + "  and its eccentricity is " + e + ".  " + verb +
                  QuestionLabel('a', LabelForm::FixedSpace) + "Center.   " + QuestionLabel('b', LabelForm::FixedSpace) + "Vertices.   " + QuestionLabel('c', LabelForm::FixedSpace) + "Equation.  " +
                  QuestionLabel('d', LabelForm::FixedSpace) + "Semiaxis&LF",
              "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + centre + "     " + QuestionLabel('b', LabelForm::TwoSpaces) + vMinus + ",   " + vPlus + "     " +
                  QuestionLabel('c', LabelForm::TwoSpaces) + eq + "     " + QuestionLabel('d', LabelForm::TwoSpaces) + semiaxis + "&LF"};
    // The vertices give the centre and s, and the foci follow at the centre plus or minus e·s.
    case 4:
      return {"The eccentricity of a hyperbola is " + e + "  and has vertices at the points  " + vPlus + "  and  " +
                  vMinus + ".  " + verb + QuestionLabel('a', LabelForm::FixedSpace) + "Center.   " + QuestionLabel('b', LabelForm::FixedSpace) + "Foci.   " + QuestionLabel('c', LabelForm::FixedSpace) +
                  "Equation.&LF",
              "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + centre + "      " + QuestionLabel('b', LabelForm::TwoSpaces) + f1 + ",  " + f2 + "      " +
                  QuestionLabel('c', LabelForm::TwoSpaces) + eq + "&LF"};
    // Unlike type 7, this text asks nothing about the asymptotes.
    default:
      return {fromEquation + "&LF", firstAnswerLine + "&LF"};
  }
}

}  // namespace earlier::ga2

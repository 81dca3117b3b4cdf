// Ellipses: the semimajor axis is L, the semiminor Y and the focal distance X
// of the triple; turned, the major axis stands vertical.
#include "core/services/conic_markup.h"
#include "generators/earlier/roviv/ga2/conic_texts.h"

namespace earlier::ga2 {

ProblemTexts EllipseTexts(const ConicDraw& d) {
  const double A = d.Turned ? d.Y : d.L, B = d.Turned ? d.L : d.Y;
  const double cx = d.Turned ? 0 : d.X, cy = d.Turned ? d.X : 0;
  const double h = d.H, k = d.K;
  const bool general = d.SubKind == 2;
  const std::string eq = ConicReducedMarkup(A * A, B * B, h, k, 1, 1, general);
  const std::string centre = PointText(h, k), v1 = PointText(h - A, k), v2 = PointText(h + A, k),
                    v3 = PointText(h, k - B), v4 = PointText(h, k + B);
  const std::string f1 = OtherFocus(h - cx, k - cy), f2 = Focus(h + cx, k + cy);
  const std::string e = Stacked(d.X, d.L), a = Plain(d.L), b = Plain(d.Y);
  const std::string verb = d.Verb + ":  ";
  const std::string vertices = v1 + ",   " + v2 + ",   " + v3 + ",   " + v4;

  // The equation given, everything else asked.
  const std::string fromEquation = verb + Question('a') + "Semimajor and semiminor axis.   " + Question('b') +
                                   "Foci.   " + Question('c') + "Center.   " + Question('d') + "Vertices.   " +
                                   Question('e');
  const std::string allAnswers = "&SP=10: " + AnswerLabel('a') + a + ",   " + b + "      " + AnswerLabel('b') + f1 +
                                 ",  " + f2 + "      " + AnswerLabel('c') + centre + "&LF" + "&SP=10: " +
                                 AnswerLabel('d') + vertices + "      " + AnswerLabel('e') + e + "&LF";
  const std::string centreAndVertices =
      "&SP=10: " + AnswerLabel('a') + centre + "     " + AnswerLabel('b') + vertices + "&LF";

  if (d.Type == 6) {
    switch (d.SubKind) {
      case 1:
        return {"An ellipse has foci at the points  " + f1 + "  and  " + f2 + "  and a vertex at the point " + v2 +
                    ".  " + verb + Question('a') + "Center.   " + Question('b') + "The other three vertices.   " +
                    Question('c') + "Equation.  " + Question('d') + "Eccentricity.&LF",
                "&SP=10: " + AnswerLabel('a') + centre + "     " + AnswerLabel('b') + v1 + ",   " + v3 + ",   " + v4 +
                    "     " + AnswerLabel('c') + eq + "      " + AnswerLabel('d') + e + "&LF"};
      case 3:
        return {"An ellipse is centered at the origin and has vertices at the points  " + v2 + "  and  " + v4 +
                    ".  " + verb + Question('a') + "Foci.   " + Question('b') + "Equation.   " + Question('c') +
                    "Eccentricity.&LF",
                "&SP=10: " + AnswerLabel('a') + f1 + ",   " + f2 + "      " + AnswerLabel('b') + eq + "      " +
                    AnswerLabel('c') + e + "&LF"};
      default:
        return {"Consider the ellipse  " + eq + "&LF" + fromEquation + "Eccentricity .&LF", allAnswers};
    }
  }
  switch (d.SubKind) {
    case 0:
      return {"An ellipse has foci at the points  " + f1 + "  and  " + f2 + "  and semimajor axis of length " + a +
                  ".  " + verb + Question('a') + "Center.   " + Question('b') + "Vertices.   " + Question('c') +
                  "Equation.   " + Question('d') + "Eccentricity.&LF",
              centreAndVertices + "&SP=10: " + AnswerLabel('c') + eq + "      " + AnswerLabel('d') + e + "&LF"};
    case 3:
      return {"An ellipse has foci at the points  " + f1 + "  and  " + f2 + "  and its eccentricity is " + e + ".  " +
                  verb + Question('a') + "Center.   " + Question('b') + "Vertices.   " + Question('c') +
                  "Equation.  " + Question('d') + "Semimajor and semiminor axis.&LF",
              centreAndVertices + "&SP=10: " + AnswerLabel('c') + eq + "      " + AnswerLabel('d') + a + ",   " + b +
                  "&LF"};
    case 4:
      return {"An ellipse is centered at  " + centre + "  with vertices at the points  " + v2 + "  and  " + v4 +
                  ".  " + verb + Question('a') + "Foci.   " + Question('b') + "The other two vertices.   " +
                  Question('c') + "Equation.  " + Question('d') + "Eccentricity.&LF",
              "&SP=10: " + AnswerLabel('a') + f1 + ",  " + f2 + "     " + AnswerLabel('b') + v1 + ",   " + v3 +
                  "&LF" + "&SP=10: " + AnswerLabel('c') + eq + "      " + AnswerLabel('d') + e + "&LF"};
    default:
      return {"The equation of an ellipse is " + eq + "&LF" + fromEquation + "Eccentricity.&LF", allAnswers};
  }
}

}  // namespace earlier::ga2

// Ellipses: the semimajor axis is L, the semiminor Y and the focal distance X
// of the triple; turned, the major axis stands vertical.
#include "core/services/conic_markup.h"
#include "generators/earlier/roviv/ga2/conic_texts.h"
#include "generators/kit/question_label.h"

namespace earlier::ga2 {

using kit::LabelForm;
using kit::QuestionLabel;

// A is the horizontal semi-axis and B the vertical one. Turning swaps L and Y between them, so the
// major axis is vertical when turned.
ProblemTexts EllipseTexts(const ConicDraw& d) {
  // For example, the triple X = 3, Y = 4, L = 5 unturned gives A = 5 and B = 4, with foci at (h ±
  // 3, k).
  const double A = d.Turned ? d.Y : d.L, B = d.Turned ? d.L : d.Y;
  // The focal offset X lies along whichever axis is major.
  const double cx = d.Turned ? 0 : d.X, cy = d.Turned ? d.X : 0;
  const double h = d.H, k = d.K;
  const bool general = d.SubKind == 2;
  const std::string eq = ConicReducedMarkup(A * A, B * B, h, k, 1, 1, general);
  // v1 and v2 lie on the horizontal axis at h ∓ A, and v3 and v4 on the vertical axis at k ∓ B,
  // whichever way the ellipse is turned.
  const std::string centre = PointText(h, k), v1 = PointText(h - A, k), v2 = PointText(h + A, k),
                    v3 = PointText(h, k - B), v4 = PointText(h, k + B);
  const std::string f1 = OtherFocus(h - cx, k - cy), f2 = Focus(h + cx, k + cy);
  // The eccentricity is the focal distance over the semimajor axis, X/L; for example, 3/5.
  const std::string e = Stacked(d.X, d.L), a = Plain(d.L), b = Plain(d.Y);
  const std::string verb = d.Verb + ":  ";
  const std::string vertices = v1 + ",   " + v2 + ",   " + v3 + ",   " + v4;

  // The equation given, everything else asked.
  const std::string fromEquation = verb + QuestionLabel('a', LabelForm::FixedSpace) + "Semimajor and semiminor axis.   " + QuestionLabel('b', LabelForm::FixedSpace) +
                                   "Foci.   " + QuestionLabel('c', LabelForm::FixedSpace) + "Center.   " + QuestionLabel('d', LabelForm::FixedSpace) + "Vertices.   " +
                                   QuestionLabel('e', LabelForm::FixedSpace);
  // The full answer key for the sub-kinds that give only the equation, split over two lines.
  const std::string allAnswers = "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + a + ",   " + b + "      " + QuestionLabel('b', LabelForm::TwoSpaces) + f1 +
                                 ",  " + f2 + "      " + QuestionLabel('c', LabelForm::TwoSpaces) + centre + "&LF" + "&SP=10: " +
                                 QuestionLabel('d', LabelForm::TwoSpaces) + vertices + "      " + QuestionLabel('e', LabelForm::TwoSpaces) + e + "&LF";
  // The first two answer lines shared by sub-kinds 0 and 3 of the shifted type.
  const std::string centreAndVertices =
      "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + centre + "     " + QuestionLabel('b', LabelForm::TwoSpaces) + vertices + "&LF";

  // The origin type has sub-kinds 0 to 3. Sub-kinds 1 and 3 give points, while 0 and 2 give the
  // equation.
  if (d.Type == 6) {
    switch (d.SubKind) {
      case 1:
        return {"An ellipse has foci at the points  " + f1 + "  and  " + f2 + "  and a vertex at the point " + v2 +
                    ".  " + verb + QuestionLabel('a', LabelForm::FixedSpace) + "Center.   " + QuestionLabel('b', LabelForm::FixedSpace) + "The other three vertices.   " +
                    QuestionLabel('c', LabelForm::FixedSpace) + "Equation.  " + QuestionLabel('d', LabelForm::FixedSpace) + "Eccentricity.&LF",
                "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + centre + "     " + QuestionLabel('b', LabelForm::TwoSpaces) + v1 + ",   " + v3 + ",   " + v4 +
                    "     " + QuestionLabel('c', LabelForm::TwoSpaces) + eq + "      " + QuestionLabel('d', LabelForm::TwoSpaces) + e + "&LF"};
      case 3:
        // The vertex v2 on the horizontal axis and v4 on the vertical axis together fix both
        // semi-axes.
        return {"An ellipse is centered at the origin and has vertices at the points  " + v2 + "  and  " + v4 +
                    ".  " + verb + QuestionLabel('a', LabelForm::FixedSpace) + "Foci.   " + QuestionLabel('b', LabelForm::FixedSpace) + "Equation.   " + QuestionLabel('c', LabelForm::FixedSpace) +
                    "Eccentricity.&LF",
                "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + f1 + ",   " + f2 + "      " + QuestionLabel('b', LabelForm::TwoSpaces) + eq + "      " +
                    QuestionLabel('c', LabelForm::TwoSpaces) + e + "&LF"};
      default:
        return {"Consider the ellipse  " + eq + "&LF" + fromEquation + "Eccentricity .&LF", allAnswers};
    }
  }
  // The shifted type has sub-kinds 0 to 4. Sub-kinds 1 and 2 fall to the equation-only default.
  switch (d.SubKind) {
    case 0:
      return {"An ellipse has foci at the points  " + f1 + "  and  " + f2 + "  and semimajor axis of length " + a +
                  ".  " + verb + QuestionLabel('a', LabelForm::FixedSpace) + "Center.   " + QuestionLabel('b', LabelForm::FixedSpace) + "Vertices.   " + QuestionLabel('c', LabelForm::FixedSpace) +
                  "Equation.   " + QuestionLabel('d', LabelForm::FixedSpace) + "Eccentricity.&LF",
              centreAndVertices + "&SP=10: " + QuestionLabel('c', LabelForm::TwoSpaces) + eq + "      " + QuestionLabel('d', LabelForm::TwoSpaces) + e + "&LF"};
    case 3:
      return {"An ellipse has foci at the points  " + f1 + "  and  " + f2 + "  and its eccentricity is " + e + ".  " +
                  verb + QuestionLabel('a', LabelForm::FixedSpace) + "Center.   " + QuestionLabel('b', LabelForm::FixedSpace) + "Vertices.   " + QuestionLabel('c', LabelForm::FixedSpace) +
                  "Equation.  " + QuestionLabel('d', LabelForm::FixedSpace) + "Semimajor and semiminor axis.&LF",
              centreAndVertices + "&SP=10: " + QuestionLabel('c', LabelForm::TwoSpaces) + eq + "      " + QuestionLabel('d', LabelForm::TwoSpaces) + a + ",   " + b +
                  "&LF"};
    case 4:
      // The centre and one vertex on each axis fix the ellipse, so the answer asks for the other
      // two vertices.
      return {"An ellipse is centered at  " + centre + "  with vertices at the points  " + v2 + "  and  " + v4 +
                  ".  " + verb + QuestionLabel('a', LabelForm::FixedSpace) + "Foci.   " + QuestionLabel('b', LabelForm::FixedSpace) + "The other two vertices.   " +
                  QuestionLabel('c', LabelForm::FixedSpace) + "Equation.  " + QuestionLabel('d', LabelForm::FixedSpace) + "Eccentricity.&LF",
              "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + f1 + ",  " + f2 + "     " + QuestionLabel('b', LabelForm::TwoSpaces) + v1 + ",   " + v3 +
                  "&LF" + "&SP=10: " + QuestionLabel('c', LabelForm::TwoSpaces) + eq + "      " + QuestionLabel('d', LabelForm::TwoSpaces) + e + "&LF"};
    default:
      return {"The equation of an ellipse is " + eq + "&LF" + fromEquation + "Eccentricity.&LF", allAnswers};
  }
}

}  // namespace earlier::ga2

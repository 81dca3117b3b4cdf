// Parabolas: vertex (H, K) and signed focal distance P; turned, the axis is
// horizontal. The two types map their sub-kinds to the four templates
// differently.
#include "core/services/conic_markup.h"
#include "generators/earlier/roviv/ga2/conic_texts.h"
#include "generators/kit/markup.h"
#include "generators/kit/question_label.h"

namespace earlier::ga2 {

using kit::LabelForm;
using kit::QuestionLabel;

namespace {

// Equation and GeneralEquation print the same texts through the default branch; they differ only
// in the flag passed to the equation markup.
enum class Template { Equation, GeneralEquation, FocusDirectrix, VertexDirectrix, FocusVertex };

// subKind must lie between 0 and 4 because both arrays have five entries. Any type other than 8
// reads kShifted. For example, sub-kind 1 gives FocusDirectrix for type 8 and Equation for type
// 11.
Template TemplateOf(int type, int subKind) {
  static constexpr Template kOrigin[5] = {Template::Equation, Template::FocusDirectrix, Template::VertexDirectrix,
                                          Template::FocusVertex, Template::GeneralEquation};
  static constexpr Template kShifted[5] = {Template::FocusDirectrix, Template::Equation, Template::VertexDirectrix,
                                           Template::GeneralEquation, Template::FocusVertex};
  return type == 8 ? kOrigin[subKind] : kShifted[subKind];
}

}  // namespace

ProblemTexts ParabolaTexts(const ConicDraw& d) {
  const double h = d.H, k = d.K, p = d.P;
  const Template t = TemplateOf(d.Type, d.SubKind);
  const bool general = t == Template::GeneralEquation;
  // The coefficient 4p goes in the x slot for a vertical axis and in the y slot when turned. Both
  // sign arguments are 1.
  const std::string eq = d.Turned ? ConicReducedMarkup(0, 4 * p, h, k, 1, 1, general)
                                  : ConicReducedMarkup(4 * p, 0, h, k, 1, 1, general);
  // The focus lies p past the vertex along the axis, and the directrix lies p before it. For
  // example, h=2, k=1, p=3, not turned, gives focus (2, 4) and directrix y = −2; a negative p
  // swaps the two sides.
  const std::string focus = d.Turned ? Focus(h + p, k) : Focus(h, k + p);
  const std::string directrix =
      d.Turned ? kit::markup::Italic("x") + "& =& " + Plain(h - p) : kit::markup::Italic("y") + "& =& " + Plain(k - p);
  const std::string vertex = Vertex(h, k);
  const std::string verb = d.Verb + ":  ";
  switch (t) {
    case Template::FocusDirectrix:
      return {"A parabola has its focus at the point  " + focus + "  and its directrix is  " + directrix + ".  " +
                  verb + QuestionLabel('a', LabelForm::FixedSpace) + "Vertex.   " + QuestionLabel('b', LabelForm::FixedSpace) + "Equation.&LF",
              "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + vertex + "     " + QuestionLabel('b', LabelForm::TwoSpaces) + eq + "&LF"};
    case Template::VertexDirectrix:
      return {"The point  " + vertex + "  is the vertex of a parabola whose directrix is  " + directrix + ".  " +
                  verb + QuestionLabel('a', LabelForm::FixedSpace) + "Focus.   " + QuestionLabel('b', LabelForm::FixedSpace) + "Equation.&LF",
              "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + focus + "     " + QuestionLabel('b', LabelForm::TwoSpaces) + eq + "&LF"};
    case Template::FocusVertex:
      return {"The focus of a parabola is " + focus + "  and its vertex is  " + vertex + ".  " + verb +
                  QuestionLabel('a', LabelForm::FixedSpace) + "Directrix.   " + QuestionLabel('b', LabelForm::FixedSpace) + "Equation.&LF",
              "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + directrix + "     " + QuestionLabel('b', LabelForm::TwoSpaces) + eq + "&LF"};
    // Reached by both Equation and GeneralEquation: the equation is given, and the focus, vertex
    // and directrix are asked.
    default:
      return {"Consider the parabola  " + eq + ".  " + verb + QuestionLabel('a', LabelForm::FixedSpace) + "Focus.   " + QuestionLabel('b', LabelForm::FixedSpace) +
                  "Vertex.   " + QuestionLabel('c', LabelForm::FixedSpace) + "Directrix.&LF",
              "&SP=10: " + QuestionLabel('a', LabelForm::TwoSpaces) + focus + "      " + QuestionLabel('b', LabelForm::TwoSpaces) + vertex + "     " +
                  QuestionLabel('c', LabelForm::TwoSpaces) + directrix + "&LF"};
  }
}

}  // namespace earlier::ga2

/*
 * Builds the bold question labels with the spacing each LabelForm asks for, and a label joined to
 * its short answer.
 */
#include "generators/kit/question_label.h"

#include "generators/kit/markup.h"

namespace kit {

// The letter becomes a one-character name, so both overloads give the same spelling.
std::string QuestionLabel(char letter, LabelForm form) { return QuestionLabel(std::string(1, letter), form); }

std::string QuestionLabel(const std::string& name, LabelForm form) {
  switch (form) {
    // Bare leaves the switch for the final return, which also serves any value outside the listed
    // forms.
    case LabelForm::Bare: break;
    case LabelForm::Space: return markup::Bold(name + ")") + " ";
    case LabelForm::TwoSpaces: return markup::Bold(name + ")") + "  ";
    case LabelForm::FixedSpace: return markup::Bold(name + ")") + "& ";
    case LabelForm::BlankInside: return markup::Bold(name + ") ");
  }
  return markup::Bold(name + ")");
}

std::string QuestionLabelWithAnswer(const std::string& name, const std::string& answer) {
  return markup::Bold(name + ")  " + answer);
}

}  // namespace kit

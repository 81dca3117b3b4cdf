// The label of a lettered question, its letter and ")" in bold: the one
// spelling of it, in the statement that asks the question and in the
// solution that answers it. kit::LetteredQuestions and kit::AnswerLine write
// it; a statement or an answer laid out otherwise takes it from here, never
// as "&+Ba)&-B" or markup::Bold("a)") by hand.
//
//   kit::QuestionLabel('b')                                  // "&+Bb)&-B"
//   kit::QuestionLabel('a', kit::LabelForm::FixedSpace)      // "&+Ba)&-B& "
//   kit::QuestionLabel(kit::ItemLetter(3), kit::LabelForm::Space)  // "&+Bc)&-B "
//   kit::QuestionLabel("a_1", kit::LabelForm::BlankInside)   // "&+Ba_1) &-B": a sub-question
#pragma once

#include <string>

namespace kit {

// What the label carries after its ")": nothing ("&+Ba)&-B"), an ordinary
// space after the bold ("&+Ba)&-B "), two of them ("&+Ba)&-B  "), a fixed
// space ("&+Ba)&-B& ") or a blank inside the bold ("&+Ba) &-B").
enum class LabelForm { Bare, Space, TwoSpaces, FixedSpace, BlankInside };

// The label of the question with this letter ('a', 'b' ...).
std::string QuestionLabel(char letter, LabelForm form = LabelForm::Bare);
// The label of a question named otherwise: a letter as text ("c") or a
// sub-question ("a_1", a letter with its subscript).
std::string QuestionLabel(const std::string& name, LabelForm form = LabelForm::Bare);

// A label and its short answer in one bold, two blanks apart: a matching
// answer, the formula of question a) drawn in picture 3.
//
//   kit::QuestionLabelWithAnswer("a", "[3]")   // "&+Ba)  [3]&-B"
std::string QuestionLabelWithAnswer(const std::string& name, const std::string& answer);

}  // namespace kit

// The physics answer-line writer: the one solution line of a physics problem,
// which answers the statement's lettered questions in order. It opens with the
// indent "&SP=10:" (or "&SP=10: "), labels each answer with its question's
// label (kit::QuestionLabel, in the line's label form), puts the caller's
// value and unit texts verbatim and a run of blanks between answers, and ends
// with ".&LF" or "&LF".
//
//   kit::AnswerLine line(kit::LabelForm::FixedSpace, "      ");
//   line.Next(kit::Number(t) + " s").Next(kit::Number(x) + " m");
//   Ctx().ProbSolution = line.Close();   // "&SP=10:&+Ba)&-B& 2&.02 s      &+Bb)&-B& 202 m.&LF"
#pragma once

#include <string>
#include <vector>

#include "generators/kit/question_label.h"

namespace kit {

// The line's opening: "&SP=10:" or "&SP=10: ".
enum class LineOpening { Tight, Spaced };

struct AnswerStyle;

class AnswerLine {
 public:
  // separator: the text between two answers (the blank run, or "," and blanks).
  explicit AnswerLine(LabelForm form = LabelForm::FixedSpace, std::string separator = "      ",
                      LineOpening opening = LineOpening::Tight);
  // The same with a module's style.
  explicit AnswerLine(const AnswerStyle& style);

  // The next lettered answer: the separator (unless it is the first), the label
  // of the next letter and the text.
  AnswerLine& Next(const std::string& text);
  // The same with a label form of its own.
  AnswerLine& Next(const std::string& text, LabelForm form);
  // A second value of the current answer: the separator and the text.
  AnswerLine& Also(const std::string& text);
  // Text appended as it stands (" = " and a second unit).
  AnswerLine& Add(const std::string& text);
  // An answer without a label: the separator (unless it is the first) and the text.
  AnswerLine& Unlabelled(const std::string& text);

  // The whole line with its closing.
  std::string Close(const std::string& closing = ".&LF") const;

 private:
  void Separate();
  LabelForm form_;
  std::string separator_;
  std::string text_;
  char next_ = 'a';
  bool empty_ = true;
};

// A module's answer lines, named once where the module writes many alike:
//
//   const kit::AnswerStyle kAnswers{kit::LabelForm::Space, ",    ", kit::LineOpening::Spaced};
//   ctx.ProbSolution = kAnswers.Line({speed, time});   // "&SP=10: &+Ba)&-B 4 m/s,    &+Bb)&-B 2 s.&LF"
//   ctx.ProbSolution = kAnswers.Start().Next(a).Also(b).Close();
//   ctx.ProbSolution = kAnswers.Single(speed);         // "&SP=10: 4 m/s.&LF"
struct AnswerStyle {
  LabelForm Form = LabelForm::FixedSpace;
  std::string Separator = "      ";
  LineOpening Opening = LineOpening::Tight;
  std::string Closing = ".&LF";

  // A line in this style, to be written answer by answer.
  AnswerLine Start() const;
  // The lettered answers in order, and the closing.
  std::string Line(const std::vector<std::string>& answers) const;
  // One answer without a label, and the closing.
  std::string Single(const std::string& answer) const;
};

}  // namespace kit

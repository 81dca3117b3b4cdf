// The physics answer-line writer: the one solution line of a physics problem,
// which answers the statement's lettered questions in order. It opens with the
// indent "&SP=10:" (or "&SP=10: "), labels each answer with its bold letter in
// one of three forms, puts the caller's value and unit texts verbatim and a
// run of blanks between answers, and ends with ".&LF" or "&LF".
//
//   kit::AnswerLine line(kit::LabelForm::FixedSpace, "      ");
//   line.Next(kit::Number(t) + " s").Next(kit::Number(x) + " m");
//   Ctx().ProbSolution = line.Close();   // "&SP=10:&+Ba)&-B& 2&.02 s      &+Bb)&-B& 202 m.&LF"
#pragma once

#include <string>

namespace kit {

// The label of an answer: "&+Ba)&-B& " (a fixed space after the bold letter),
// "&+Ba) &-B" (a blank inside the bold) or "&+Ba)&-B " (an ordinary space after).
enum class LabelForm { FixedSpace, BlankInside, Space };

// The line's opening: "&SP=10:" or "&SP=10: ".
enum class LineOpening { Tight, Spaced };

// The bold label of the answer with this letter ('a', 'b' ...).
std::string AnswerLabel(char letter, LabelForm form);

class AnswerLine {
 public:
  // separator: the text between two answers (the blank run, or "," and blanks).
  explicit AnswerLine(LabelForm form = LabelForm::FixedSpace, std::string separator = "      ",
                      LineOpening opening = LineOpening::Tight);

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

}  // namespace kit

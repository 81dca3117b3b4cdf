// The lettered questions of a physics statement: each one opens the same way
// (a line end and an indent, "&SP=5:", or blanks after the question before),
// has its bold letter "a)", "b)" ... and the same gap before its text.
//
//   Ctx().ProbStatement = "... determine:" + kit::LetteredQuestions()
//                                                .Ask("The frequency of the motion.")
//                                                .Ask("The maximum velocity.")
//                                                .Close();
//   // "... determine:&LF    &+Ba)&-B The frequency of the motion.&LF    &+Bb)&-B The maximum velocity.&LF"
#pragma once

#include <string>

namespace kit {

class LetteredQuestions {
 public:
  // opening: what goes before each label ("&LF    " a line of its own, "  " on
  // the same line); gap: between the label and the text (" ", or "& " a fixed space).
  explicit LetteredQuestions(std::string opening = "&LF    ", std::string gap = " ");

  // The next question: the opening, the bold label of the next letter, the gap and the text.
  LetteredQuestions& Ask(const std::string& text);
  // The same after an opening of its own (a lead-in that ends otherwise).
  LetteredQuestions& Ask(const std::string& text, const std::string& opening);

  // The questions and the closing ("&LF", or "" when the statement goes on).
  std::string Close(const std::string& closing = "&LF") const;

 private:
  std::string opening_, gap_, text_;
  char next_ = 'a';
};

}  // namespace kit

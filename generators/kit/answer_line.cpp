/*
 * Builds a solution line as one growing string: the constructor writes the opening indent, each
 * Next, Also or Unlabelled first calls Separate, which puts the separator before every piece but
 * the first, and Close returns the text with its closing without changing it. AnswerStyle bundles
 * the constructor's arguments and a closing, so Start, Line and Single build lines alike.
 */
#include "generators/kit/answer_line.h"

#include <utility>

namespace kit {

AnswerLine::AnswerLine(LabelForm form, std::string separator, LineOpening opening)
    : form_(form), separator_(std::move(separator)), text_(opening == LineOpening::Tight ? "&SP=10:" : "&SP=10: ") {}

AnswerLine::AnswerLine(const AnswerStyle& style) : AnswerLine(style.Form, style.Separator, style.Opening) {}

void AnswerLine::Separate() {
  if (!empty_) text_ += separator_;
  empty_ = false;
}

AnswerLine& AnswerLine::Next(const std::string& text) { return Next(text, form_); }

AnswerLine& AnswerLine::Next(const std::string& text, LabelForm form) {
  Separate();
  text_ += QuestionLabel(next_, form) + text;
  // The letter stops advancing at 'z', so every answer past the 26th reuses that label.
  if (next_ < 'z') ++next_;
  return *this;
}

AnswerLine& AnswerLine::Also(const std::string& text) {
  Separate();
  text_ += text;
  return *this;
}

// No separator is put here, so the text joins the previous answer directly.
AnswerLine& AnswerLine::Add(const std::string& text) {
  text_ += text;
  return *this;
}

AnswerLine& AnswerLine::Unlabelled(const std::string& text) { return Also(text); }

std::string AnswerLine::Close(const std::string& closing) const { return text_ + closing; }

AnswerLine AnswerStyle::Start() const { return AnswerLine(*this); }

std::string AnswerStyle::Line(const std::vector<std::string>& answers) const {
  AnswerLine line = Start();
  for (const std::string& answer : answers) line.Next(answer);
  return line.Close(Closing);
}

std::string AnswerStyle::Single(const std::string& answer) const { return Start().Unlabelled(answer).Close(Closing); }

}  // namespace kit

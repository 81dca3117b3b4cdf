#include "generators/kit/answer_line.h"

#include <utility>

namespace kit {

std::string AnswerLabel(char letter, LabelForm form) {
  const std::string l(1, letter);
  switch (form) {
    case LabelForm::FixedSpace: return "&+B" + l + ")&-B& ";
    case LabelForm::BlankInside: return "&+B" + l + ") &-B";
    case LabelForm::Space: break;
  }
  return "&+B" + l + ")&-B ";
}

AnswerLine::AnswerLine(LabelForm form, std::string separator, LineOpening opening)
    : form_(form), separator_(std::move(separator)), text_(opening == LineOpening::Tight ? "&SP=10:" : "&SP=10: ") {}

void AnswerLine::Separate() {
  if (!empty_) text_ += separator_;
  empty_ = false;
}

AnswerLine& AnswerLine::Next(const std::string& text) { return Next(text, form_); }

AnswerLine& AnswerLine::Next(const std::string& text, LabelForm form) {
  Separate();
  text_ += AnswerLabel(next_, form) + text;
  if (next_ < 'z') ++next_;
  return *this;
}

AnswerLine& AnswerLine::Also(const std::string& text) {
  Separate();
  text_ += text;
  return *this;
}

AnswerLine& AnswerLine::Add(const std::string& text) {
  text_ += text;
  return *this;
}

AnswerLine& AnswerLine::Unlabelled(const std::string& text) { return Also(text); }

std::string AnswerLine::Close(const std::string& closing) const { return text_ + closing; }

}  // namespace kit

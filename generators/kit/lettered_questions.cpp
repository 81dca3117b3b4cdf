/*
 * Builds a statement's lettered questions into one string: each Ask appends an opening, the bold
 * letter label, the gap and the text, and Close returns the whole with a closing.
 */
#include "generators/kit/lettered_questions.h"

#include <utility>

#include "generators/kit/question_label.h"

namespace kit {

LetteredQuestions::LetteredQuestions(std::string opening, std::string gap)
    : opening_(std::move(opening)), gap_(std::move(gap)) {}

LetteredQuestions& LetteredQuestions::Ask(const std::string& text) { return Ask(text, opening_); }

LetteredQuestions& LetteredQuestions::Ask(const std::string& text, const std::string& opening) {
  text_ += opening + QuestionLabel(next_) + gap_ + text;
  // The letter stops at 'z', so any question past the 26th reuses the label z).
  if (next_ < 'z') ++next_;
  return *this;
}

std::string LetteredQuestions::Close(const std::string& closing) const { return text_ + closing; }

}  // namespace kit

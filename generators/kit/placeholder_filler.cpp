/*
 * Fills %name% placeholders in a text: the setters record placeholder and value pairs, formatting
 * numbers, articles or capitals first, and Apply replaces them in the order they were set;
 * UnfilledPlaceholders lists the well-formed names a text still holds.
 */
#include "generators/kit/placeholder_filler.h"

#include <cctype>

#include "core/services/wording.h"
#include "core/text/text_util.h"
#include "generators/kit/numbers.h"

namespace kit {

PlaceholderFiller& PlaceholderFiller::Set(const std::string& name, const std::string& text) {
  // The percent signs are added here, so callers pass the bare name; setting a name twice keeps
  // both pairs, the earlier applied first.
  values_.emplace_back("%" + name + "%", text);
  return *this;
}

PlaceholderFiller& PlaceholderFiller::SetNumber(const std::string& name, double x, const std::string& suffix) {
  return Set(name, Number(x) + suffix);
}

PlaceholderFiller& PlaceholderFiller::SetNumberWithArticle(const std::string& name, double x, bool capital,
                                                           const std::string& suffix) {
  return Set(name, ArticleForNumber(x, capital) + Number(x) + suffix);
}

PlaceholderFiller& PlaceholderFiller::SetWordWithArticle(const std::string& name, const std::string& word,
                                                         bool capital) {
  return Set(name, ArticleForWord(word, capital));
}

PlaceholderFiller& PlaceholderFiller::SetTextWithArticle(const std::string& name, double x, bool capital,
                                                         const std::string& text) {
  return Set(name, ArticleForNumber(x, capital) + text);
}

PlaceholderFiller& PlaceholderFiller::SetCapitalized(const std::string& name, const std::string& text) {
  return Set(name, Capitalize(text));
}

PlaceholderFiller& PlaceholderFiller::EndQuestions() {
  // Recorded as an ordinary pair, so "?." becomes "?" only after the pairs set before it have been
  // applied.
  values_.emplace_back("?.", "?");
  return *this;
}

std::string PlaceholderFiller::Apply(const std::string& text) const {
  std::string out = text;
  // Each pair works on the output of the ones before, so a placeholder inside an earlier value is
  // filled by a later pair.
  for (const auto& [placeholder, value] : values_) out = txt::ReplaceAll(out, placeholder, value);
  return out;
}

std::vector<std::string> UnfilledPlaceholders(const std::string& text) {
  std::vector<std::string> names;
  size_t start = text.find('%');
  while (start != std::string::npos) {
    size_t end = start + 1;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    // A match needs at least one name character and a closing % right after; otherwise the search
    // restarts one past this %, so in "50% of %x%" the lone % is skipped and x is found.
    if (end < text.size() && text[end] == '%' && end > start + 1) {
      names.push_back(text.substr(start + 1, end - start - 1));
      // Searching past the closing % keeps it from opening the next match: "%a%b%" yields only a.
      start = text.find('%', end + 1);
    } else {
      start = text.find('%', start + 1);
    }
  }
  return names;
}

}  // namespace kit

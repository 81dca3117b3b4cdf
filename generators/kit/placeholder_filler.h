// Fills the placeholders of a generator text: a name between two percent
// signs ("%V0%", "%OBJ%"), replaced at every occurrence, with exact letter case,
// in the order the values were given.
//
//   kit::PlaceholderFiller fill;
//   fill.Set("OBJ", object).SetNumber("V0", v0, "& m/s").SetNumberWithArticle("AAN_M", m, true, "-g");
//   statement = fill.Apply(statement);
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kit {

class PlaceholderFiller {
 public:
  // %name% becomes the text.
  PlaceholderFiller& Set(const std::string& name, const std::string& text);
  // %name% becomes Number(x) followed by the suffix (a unit such as "& m/s").
  PlaceholderFiller& SetNumber(const std::string& name, double x, const std::string& suffix = "");
  // %name% becomes the English indefinite article of x ("a "/"an ", capital or
  // not), Number(x) and the suffix ("an 8-g ...").
  PlaceholderFiller& SetNumberWithArticle(const std::string& name, double x, bool capital,
                                          const std::string& suffix = "");
  // %name% becomes the article of the word and the word ("an apple").
  PlaceholderFiller& SetWordWithArticle(const std::string& name, const std::string& word, bool capital);
  // %name% becomes the article chosen from the value x followed by a text made
  // ready before (SignificantMarkup of x and a unit, a value in another unit):
  // ArticleForNumber(x, capital) + text.
  PlaceholderFiller& SetTextWithArticle(const std::string& name, double x, bool capital, const std::string& text);
  // %name% becomes the text with its first letter upper-case ("%UOBJ%").
  PlaceholderFiller& SetCapitalized(const std::string& name, const std::string& text);
  // After the placeholders, every "?." becomes "?": a question text joined to
  // the statement by ". " or followed by the routine's "." keeps one mark.
  PlaceholderFiller& EndQuestions();

  std::string Apply(const std::string& text) const;

 private:
  std::vector<std::pair<std::string, std::string>> values_;
};

// The names of the placeholders still in a text ("%NAME%": letters, digits and
// "_" between two percent signs), in order of appearance.
std::vector<std::string> UnfilledPlaceholders(const std::string& text);

}  // namespace kit

// Small grammatical services around numbers and words.
#pragma once

#include <string>

// "a " or "an " for x as it is said ("an " for 8, 8.5, 11, 18, 80-89, 800-899,
// 8000-8999, 11000-11999 ...; "a " for 1, 140, 1800 and below 1);
// "A " / "An " when capital. Only the article: the caller writes the number.
std::string ArticleForNumber(double x, bool capital);

// The English indefinite article and the word: "an hour", "a unit", "an apple".
std::string ArticleForWord(const std::string& word, bool capital);

// The Catalan "de" before a word, elided before a vowel or h + vowel:
// "d'aigua", "d'home", "de casa" ("D'" / "De " when capital).
std::string PrefixDe(const std::string& word, bool capital);

// The Spanish "de" before a word, contracted with an article "el ":
// "del triángulo", "de la recta" ("D" / "De " when capital).
std::string PrefixDel(const std::string& word, bool capital);

// The text names a trigonometric function: it contains, with exact case, one of
// "sen", "sin", "cos", "sec", "cot", "csc", "tan".
bool ContainsTrigName(const std::string& text);

// The text with its first character upper-cased.
std::string Capitalize(const std::string& text);

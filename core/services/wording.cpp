#include "core/services/wording.h"

#include <cmath>

#include "core/text/text_util.h"

namespace {

// Lower case for ASCII and the Latin-1 capitals.
char32_t LowerChar(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

std::string LowerAscii(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

bool IsCatalanVowel(char32_t c) {
  static const std::u32string kVowels = U"aeiouáéíóúàèìòùäëïöü";
  return kVowels.find(c) != std::u32string::npos;
}

}  // namespace

std::string ArticleForNumber(double x, bool capital) {
  const std::string a = capital ? "A " : "a ";
  const std::string an = capital ? "An " : "an ";
  if (!(x >= 1) || !std::isfinite(x)) return a;
  // The number as it is said: its leading group of three digits comes first
  // ("eleven thousand ...", "eight hundred million ..."), "one" and "a
  // hundred" open with a consonant, and of the rest only eight, eleven,
  // eighteen and eighty open with a vowel.
  double lead = std::floor(x);
  while (lead >= 1000) lead = std::floor(lead / 1000);
  const bool vowel = lead == 8 || lead == 11 || lead == 18 || (lead >= 80 && lead < 90) || (lead >= 800 && lead < 900);
  return vowel ? an : a;
}

std::string ArticleForWord(const std::string& word, bool capital) {
  const std::string lower = LowerAscii(word);
  bool an;
  if (txt::StartsWith(lower, "hour")) {
    an = true;
  } else if (txt::StartsWith(lower, "uni") || txt::StartsWith(lower, "use") ||
             txt::StartsWith(lower, "uti") || txt::StartsWith(lower, "uran") ||
             txt::StartsWith(lower, "uten") || txt::StartsWith(lower, "euro")) {
    an = false;
  } else {
    const char first = word.empty() ? 'A' : word[0];
    an = std::string("AEIOU").find(static_cast<char>(first >= 'a' && first <= 'z' ? first - 32 : first)) !=
         std::string::npos;
  }
  const std::string article = an ? (capital ? "An " : "an ") : (capital ? "A " : "a ");
  return article + word;
}

std::string PrefixDe(const std::string& word, bool capital) {
  const std::u32string w = txt::ToU32(word);
  // A missing character counts as a vowel, as the empty word does.
  const auto vowelAt = [&](size_t i) { return i >= w.size() || IsCatalanVowel(LowerChar(w[i])); };
  const bool elided = vowelAt(0) || (LowerChar(w[0]) == U'h' && vowelAt(1));
  return std::string(capital ? "D" : "d") + (elided ? "'" : "e ") + word;
}

std::string PrefixDel(const std::string& word, bool capital) {
  if (txt::StartsWith(word, "el ")) return (capital ? "D" : "d") + word;
  return (capital ? "De " : "de ") + word;
}

bool ContainsTrigName(const std::string& text) {
  for (const char* name : {"sen", "sin", "cos", "sec", "cot", "csc", "tan"})
    if (txt::Contains(text, name)) return true;
  return false;
}

std::string Capitalize(const std::string& text) {
  if (txt::Len(text) <= 1) return txt::Upper(text);
  return txt::Upper(txt::Left(text, 1)) + txt::Mid(text, 2);
}

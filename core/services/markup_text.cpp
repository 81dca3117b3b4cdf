/*
 * Finishing passes over markup text: hard spaces, decimal-mark codes, and a leading zero before a
 * bare point.
 */
#include "core/services/markup_text.h"

#include "core/services/number_text.h"

std::string HardSpaces(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' && !(i > 0 && (text[i - 1] == '&' || text[i - 1] == '_'))) out += "& ";
    else out += c;
  }
  return out;
}

std::string DecimalCodes(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '.' && !(i > 0 && text[i - 1] == '&')) out += "&.";
    else out += text[i];
  }
  return out;
}

std::string LeadingZeroNumber(double x) {
  std::string t = StandardNumberText(x);
  if (t[0] == '.') t.insert(0, "0");
  else if (t.compare(0, 2, "-.") == 0) t.insert(1, "0");
  return t;
}

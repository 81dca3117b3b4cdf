/*
 * Builds balanced markup strings: most functions wrap their arguments between an opening and a
 * closing code, the script functions put a code before each character, and Brackets and Rows check
 * or cap their input before wrapping.
 */
#include "generators/kit/markup.h"

#include <algorithm>

#include "core/figures/picture_markup.h"

namespace kit::markup {

namespace {

// One script code before every character (a UTF-8 sequence counts as one).
std::string EachCharacter(const std::string& code, const std::string& text) {
  std::string out;
  for (size_t at = 0; at < text.size(); ++at) {
    // Bytes of the form 10xxxxxx continue a UTF-8 sequence, so the code goes only before a lead
    // byte: Sub("12") gives "_1_2" and a two-byte letter gets one code.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) out += code;
    out += text[at];
  }
  return out;
}

// Two sides of a bracket pair: each one character or an interval code.
bool IsBracketPair(const std::string& pair) {
  // A side is one character other than a lone "&", or one of the interval codes "&(" and "&)".
  const auto side = [](const std::string& s) { return (s.size() == 1 && s != "&") || s == "&(" || s == "&)"; };
  // Every cut is tried because a side may be one or two characters: "[&)" splits after one
  // character, "&(&)" after two.
  for (size_t cut = 1; cut < pair.size(); ++cut)
    if (side(pair.substr(0, cut)) && side(pair.substr(cut))) return true;
  return false;
}

}  // namespace

std::string Italic(const std::string& text) { return "&+I" + text + "&-I"; }
std::string Bold(const std::string& text) { return "&+B" + text + "&-B"; }

std::string Sub(const std::string& text) { return EachCharacter("_", text); }
std::string Sup(const std::string& text) { return EachCharacter("^", text); }

std::string Scripts(const std::string& upper, const std::string& lower) {
  return "#SPB(L" + upper + "#T)(" + lower + "#SPB)";
}

std::string SquareRoot(const std::string& radicand) { return "#SQR(" + radicand + "#SQR)"; }

std::string Root(const std::string& index, const std::string& radicand) {
  return "#RAD(#RI(" + index + "#RI)" + radicand + "#RAD)";
}

std::string Power(const std::string& base, const std::string& exponent) {
  return "#POT(" + base + "#PB)(" + exponent + "#POT)";
}

std::string Fraction(const std::string& numerator, const std::string& denominator) {
  return "#COC(" + numerator + "#N)(" + denominator + "#COC)";
}

std::string Arc(const std::string& text) { return "#ARC(" + text + "#ARC)"; }

std::string Exp(const std::string& exponent) { return "#EXP(" + exponent + "#EXP)"; }

std::string Stacked(const std::string& text, const std::string& below) {
  return "#TST(" + text + "#TS)(#ST1(" + below + "#ST1)#TST)";
}

std::string Brackets(const std::string& text, const std::string& pair) {
  // Any pair that fails the check, an empty one included, falls back to "()"; the pair goes
  // straight before the text with nothing between.
  return "#NES(" + (IsBracketPair(pair) ? pair : std::string("()")) + text + "#NES)";
}

std::string Rows(const std::string& align, const std::vector<std::string>& rows) {
  std::string out = "#RWS(" + align;
  // Rows past the ninth are dropped, so the row codes run only from #RW1 to #RW9.
  const size_t n = std::min<size_t>(rows.size(), 9);
  for (size_t k = 0; k < n; ++k) {
    const std::string number = std::to_string(k + 1);
    out += "#RW" + number + "(" + rows[k] + "#RW" + number + ")";
  }
  return out + "#RWS)";
}

std::string DivisionCorner(const std::string& divisor) { return "#CDE(" + divisor + "#CDE)"; }
std::string DivisionBracket(const std::string& dividend) { return "#CDI(" + dividend + "#CDI)"; }

std::string VectorArrow(const std::string& text) { return "#VEC(" + text + "#VEC)"; }
std::string LowVectorArrow(const std::string& text) { return "#VED(" + text + "#VED)"; }
std::string Bar(const std::string& text) { return "#SED(" + text + "#SED)"; }
std::string Segment(const std::string& text) { return "#SEG(" + text + "#SEG)"; }
std::string Ruled(const std::string& text) { return "#UDL(" + text + "#UDL)"; }
std::string Hat(const std::string& text) { return "#AND(" + text + "#AND)"; }
std::string Boxed(const std::string& text) { return "#REC(" + text + "#REC)"; }

std::string Picture(const std::string& name, double widthMm, double heightMm) {
  return PictureMarkup(name, widthMm, heightMm);
}

}  // namespace kit::markup

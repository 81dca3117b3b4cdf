/*
 * Builds markup for polynomials, factored forms, linear binomials, monomials and quadratics in x
 * and y. PolyArrays is one shared store: callers fill its coefficients, roots or term texts, then
 * call PolyArrayMarkup or FactorsFromRootsMarkup. The other functions take their values as
 * arguments. Each function adds sign, magnitude and variable pieces in order. Several then pass
 * the text through Finish or DecimalCodes and HardSpaces, so a leading blank is trimmed, spaces
 * are made hard and decimal points get the decimal-mark code.
 */
#include "core/services/polynomial_markup.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/generation/generator_failure.h"
#include "core/services/markup_text.h"
#include "core/services/number_markup.h"
#include "core/services/number_text.h"
#include "core/text/text_util.h"

namespace {

const char* const kItalicX = "&+Ix&-I";

// Trims, makes spaces hard and writes decimal points as the decimal-mark code.
std::string Finish(const std::string& text) { return DecimalCodes(HardSpaces(txt::Trim(text))); }

}  // namespace

// The function-local static is built on the first call and then shared by every caller, so values
// left by one generator stay until they are overwritten.
PolynomialArrays& PolyArrays() {
  static PolynomialArrays arrays;
  return arrays;
}

std::string PolynomialMarkup(double a, double b, double c, double d, double e, const std::string& variable) {
  const std::string v = variable.empty() ? kItalicX : variable;
  const double coefficients[5] = {a, b, c, d, e};
  static const char* const kPowers[5] = {"^4", "^3", "^2", "", ""};
  std::string text;
  bool earlier = false;
  for (int i = 0; i < 5; ++i) {
    const double value = coefficients[i];
    if (value == 0) continue;
    // Coefficient a gets only a bare "-". Each later term gets " -" or " +", plus a space only
    // after an earlier term. A negative first term after zeros, as in 0,0,-2,0,3, starts " -2",
    // and Finish trims that blank.
    if (i == 0) {
      text += value < 0 ? "-" : "";
    } else {
      if (value < 0) text += " -";
      else if (earlier) text += " +";
      if (earlier) text += " ";
    }
    const bool constant = i == 4;
    // A magnitude of 1 is left out except on the constant. Index 3 writes the bare variable,
    // because its power text is empty.
    if (constant || std::fabs(value) != 1) text += LeadingZeroNumber(std::fabs(value));
    if (!constant) text += v + kPowers[i];
    earlier = true;
  }
  if (!earlier) return "0";
  return Finish(text);
}

std::string PolyArrayMarkup(const std::string& variable) {
  const PolynomialArrays& arrays = PolyArrays();
  std::string plus, minus = " -", text;
  bool written = false;
  for (int p = 9; p >= 0; --p) {
    const double value = arrays.PolyValues[p];
    const std::string& termText = arrays.PolyTermTexts[p];
    // A term text replaces the coefficient and is always joined with the plus separator, whatever
    // PolyValues holds.
    if (!termText.empty()) {
      text += plus + termText;
    } else if (value == 0) {
      continue;
    } else {
      text += value < 0 ? minus : plus;
      // A magnitude of 1 is left out except on the constant term (p = 0), which writes "1".
      if (std::fabs(value) != 1) text += StandardNumberText(std::fabs(value));
      else if (p == 0) text += "1";
    }
    if (p >= 1) text += variable;
    // Powers 0 and 1 carry no "^": p = 1 is the bare variable.
    if (p >= 2) text += "^" + WholeNumberText(p);
    plus = " + ", minus = " - ";
    written = true;
  }
  if (!written) return "0";
  return Finish(text);
}

std::string FactorsFromRootsMarkup(int n, const std::string& variable) {
  // Roots are read from PolyValues[1..n], and that array ends at index 18.
  if (n > 18) throw GeneratorFailure(failure::kIndexOutOfRange, "Subscript out of range: more than 18 roots");
  std::vector<std::pair<double, int>> distinct;  // root, multiplicity
  for (int i = 1; i <= n; ++i) {
    const double root = PolyArrays().PolyValues[i];
    bool found = false;
    // Roots are grouped by exact equality, so 2, 2, -1 gives (2, 2) and (-1, 1).
    for (auto& [r, count] : distinct)
      if (r == root) {
        ++count;
        found = true;
        break;
      }
    if (found) continue;
    if (distinct.size() == 9)
      throw GeneratorFailure(failure::kIndexOutOfRange, "Subscript out of range: more than 9 distinct roots");
    distinct.emplace_back(root, 1);
  }
  // The zero root is swapped to the front so that the bare variable leads: roots 3, 0 give "x ( x
  // - 3 )".
  for (size_t i = 0; i < distinct.size(); ++i)
    if (distinct[i].first == 0) {
      std::swap(distinct[i], distinct[0]);
      break;
    }
  std::string text;
  for (const auto& [r, count] : distinct) {
    if (r == 0) text += variable;
    else text += "( " + variable + (r > 0 ? " - " : " + ") + StandardNumberText(std::fabs(r)) + " )";
    if (count > 1) text += "^" + WholeNumberText(count);
    // The trailing space is trimmed by Finish.
    text += " ";
  }
  return Finish(text);
}

std::string LinearBinomialMarkup(double k, double a, double b, double d, const std::string& variable, int order,
                                 bool forceFraction) {
  std::string text, joiner;
  const auto variableTerm = [&] { return (std::fabs(a) != 1 ? NumberMarkup(std::fabs(a)) : "") + variable; };
  // Order -1 with a = -2 and b = 3 gives "-2v + 3". When a is 0, a negative b gets a bare "-" with
  // no spaces.
  if (order == -1) {
    if (a != 0) {
      text = (a < 0 ? "-" : "") + variableTerm();
      joiner = " + ";
    }
    if (b != 0) text += (b < 0 ? (a != 0 ? " - " : "-") : joiner) + NumberMarkup(std::fabs(b));
  } else if (order == 1) {
    if (b != 0) {
      text = (b < 0 ? "-" : "") + NumberMarkup(std::fabs(b));
      joiner = " + ";
    }
    if (a != 0) text += (a < 0 ? (b != 0 ? " - " : "-") : joiner) + variableTerm();
  }
  if (k != 1) text = NumberMarkup(k) + "(" + text + ")";
  const bool singleNegative = (a < 0 && b == 0) || (a == 0 && b < 0);
  if (k == 1 && d != 1 && singleNegative) text += "  ";
  // This "0" replaces any k( ) wrapping, but the fraction below is still built around it when d is
  // not 1.
  if (k == 0 || (a == 0 && b == 0)) text = "0";
  // A negative denominator gets two trailing spaces inside the fraction markup.
  if (d != 1 || forceFraction)
    text = "#COC(" + text + "#N)(" + NumberMarkup(d) + (d < 0 ? "  " : "") + "#COC)";
  return DecimalCodes(HardSpaces(text));
}

std::string TermMarkup(const std::string& coefficient, double e1, double e2, double e3, bool reverse,
                       const std::string& l1, const std::string& l2, const std::string& l3) {
  if (coefficient == "0") return "0";
  if (e1 == 0 && e2 == 0 && e3 == 0) {
    if (coefficient.empty()) return "1";
    if (coefficient == "-") return "-1";
    return coefficient;
  }
  std::pair<double, std::string> letters[3] = {{e1, l1}, {e2, l2}, {e3, l3}};
  // Reversing swaps the first letter with the last one present: with l3 empty, l1 and l2 trade
  // places.
  if (reverse) std::swap(letters[0], letters[l3.empty() ? 1 : 2]);

  std::string text = coefficient;
  // A unit coefficient keeps only its sign, so " - 1" becomes " - " before the letters.
  if (text == "1") text = "";
  else if (text == "-1") text = "-";
  else if (text == " + 1") text = " + ";
  else if (text == " - 1") text = " - ";
  for (const auto& [exponent, letter] : letters) {
    if (exponent == 0 || letter.empty()) continue;
    text += "_ " + letter;
    // Exponent 1 writes the letter alone. An exponent above 9 writes each digit as its own "^"
    // piece: 12 gives "^1^2".
    if (exponent >= 2 && exponent <= 9) {
      text += "^" + NumberMarkup(exponent);
    } else if (exponent > 9) {
      const double tens = std::floor(exponent / 10);
      text += "^" + NumberMarkup(tens) + "^" + NumberMarkup(exponent - tens * 10);
    }
  }
  return text;
}

std::string QuadraticXYMarkup(double A, double B, double C, double D, double E, double F) {
  const std::pair<double, const char*> terms[6] = {{A, "&+Ix&-I^2"}, {B, "&+Iy&-I^2"}, {C, "&+Ixy&-I"},
                                                   {D, "&+Ix&-I"},   {E, "&+Iy&-I"},   {F, nullptr}};
  std::string text, joiner;
  for (const auto& [value, letters] : terms) {
    if (value == 0) continue;
    // A negative term always gets the "& -& " separator, even when it comes first. A positive
    // first term has no separator, since joiner is still empty.
    text += value < 0 ? "& -& " : joiner;
    if (!letters) text += NumberMarkup(std::fabs(value));
    else text += (std::fabs(value) != 1 ? NumberMarkup(std::fabs(value)) : "") + "_ " + letters;
    joiner = "& +& ";
  }
  return text.empty() ? "0" : text;
}

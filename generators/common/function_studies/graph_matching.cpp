// Matching formulas to stock pictures of their graphs: lines, parabolas,
// cubics, other functions and conics. Each picture stands for a family; the
// numbers of a formula are drawn within its family.
#include <optional>

#include "core/generation/problem_context.h"
#include "core/services/conic_markup.h"
#include "core/services/number_markup.h"
#include "core/services/number_text.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/common/function_studies/function_studies.h"
#include "generators/common/function_studies/study_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/question_label.h"

namespace common::function_studies {

namespace {

using kit::DrawAbove;

// R draws from lo to hi in steps of 1, always with the true flag. Dividing the result by 10 gives
// tenths, so R(9, 11) / 10 gives slopes near 1.
double R(double lo, double hi) { return RandomInRange(lo, hi, 1, true); }
// P takes coefficients from x⁴ down to the constant term. Zero leading terms give lower degrees,
// so P(0, 0, 0, m, q) is m x + q.
std::string P(double a4, double a3, double a2, double a1, double a0) {
  return PolynomialMarkup(a4, a3, a2, a1, a0, "");
}
const std::string kY = markup::Italic("y") + " = ", kX = markup::Italic("x");

// Case c (1..12) draws a slope and an intercept that match the look of picture kCodes[c - 1]. The
// default branch serves case 12, so a c outside 1..12 would index past the table.
MatchedFormula Line(int c) {
  static const char* const kCodes[12] = {"M_RP45_0", "M_RP63_P", "M_RP27_P", "M_R000_P", "M_R000_N", "M_RN45_0",
                                         "M_RN63_P", "M_RN27_P", "M_RN63_N", "M_RN27_N", "M_RP63_N", "M_RP27_N"};
  double m = 0, q = 0;
  // A steep slope has magnitude R(20, 30) / 10, or exactly 2 when DrawAbove(0.5) holds.
  const auto steep = [&](double sign) {
    m = sign * R(20, 30) / 10;
    if (DrawAbove(0.5)) m = sign * 2;
  };
  switch (c) {
    case 1: m = R(9, 11) / 10; break;
    case 2: steep(1), q = R(1, 9); break;
    case 3: m = R(4, 6) / 10, q = R(1, 9); break;
    case 4: q = R(2, 9); break;
    case 5: q = -R(2, 9); break;
    case 6: m = -R(9, 11) / 10; break;
    case 7: steep(-1), q = R(1, 9); break;
    case 8: m = -R(4, 6) / 10, q = R(1, 9); break;
    case 9: steep(-1), q = -R(1, 9); break;
    case 10: m = -R(4, 6) / 10, q = -R(1, 9); break;
    case 11: steep(1), q = -R(1, 9); break;
    default: m = R(4, 6) / 10, q = -R(1, 9); break;
  }
  return {kY + P(0, 0, 0, m, q), kCodes[c - 1]};
}

// The formula is a x² + b x + k. Each case sets the signs of a, b and k, and a zero b or k to
// match its picture.
MatchedFormula Parabola(int c) {
  static const char* const kCodes[12] = {"M_2PP00", "M_2PN00", "M_2PP0N", "M_2PN0P", "M_2PP0P", "M_2PN0N",
                                         "M_2PPP0", "M_2PPN0", "M_2PH00", "M_2PL00", "M_2PNP0", "M_2PNN0"};
  double a = 0, b = 0, k = 0;
  switch (c) {
    case 1: a = R(9, 11) / 10; break;
    case 2: a = -R(9, 11) / 10; break;
    case 3: a = R(1, 3), k = -R(1, 9); break;
    case 4: a = -R(1, 3), k = R(1, 9); break;
    case 5: a = R(1, 3), k = R(1, 9); break;
    case 6: a = -R(1, 3), k = -R(1, 9); break;
    case 7: a = R(1, 3), b = R(1, 9); break;
    case 8: a = R(1, 3), b = -R(1, 9); break;
    case 9: a = R(2, 5); break;
    case 10: a = -R(2, 5); break;
    case 11: a = -R(1, 3), b = R(1, 9); break;
    default: a = -R(1, 3), b = -R(1, 9); break;
  }
  return {kY + P(0, 0, a, b, k), kCodes[c - 1]};
}

MatchedFormula Cubic(int c) {
  static const char* const kCodes[12] = {"M_3PP000", "M_3PN000", "M_3PN00N", "M_3PP00P", "M_3PP00N", "M_3PN00P",
                                         "M_3PPN00", "M_3PPP00", "M_3PNP00", "M_3PNN00", "M_3PP0N0", "M_3PN0P0"};
  // The signs of a, b, c, d by case: the code's letters after "M_3P".
  const std::string signs = std::string(kCodes[c - 1]).substr(4);
  double v[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    if (signs[static_cast<size_t>(i)] == '0') continue;
    const double size = i == 0 ? R(1, 4) : R(1, 9);
    v[i] = signs[static_cast<size_t>(i)] == 'P' ? size : -size;
  }
  return {kY + P(0, v[0], v[1], v[2], v[3]), kCodes[c - 1]};
}

MatchedFormula OtherFunction(int c) {
  static const char* const kCodes[12] = {"M_FXPSQR", "M_FXNSQR", "M_FXPHY0", "M_FXNHY0", "M_FXPHYR", "M_FXPHYL",
                                         "M_FXNHYR", "M_FXNHYL", "M_FXPLOG", "M_FXEXPP", "M_FXEXPN", "M_FXPCUR"};
  // k is the coefficient for the roots, hyperbolas, logarithm and cube root. It is reset to 1 when
  // DrawAbove(0.7) holds. r shifts the hyperbola in cases 5 to 8, and g is the base of the
  // exponentials.
  double k = 1, r = 1, g = 2;
  if (c <= 9 || c == 12) {
    k = R(1, 25);
    if (DrawAbove(0.7)) k = 1;
  }
  if (c >= 5 && c <= 8) r = R(1, 7);
  if (c == 10 || c == 11) g = R(2, 5);
  // minus is x - r and plus is x + r, used as the denominators of the shifted hyperbolas.
  const std::string kx = P(0, 0, 0, k, 0), minus = P(0, 0, 0, 1, -r), plus = P(0, 0, 0, 1, r);
  std::string f;
  switch (c) {
    case 1:
      f = kY + markup::SquareRoot(kx);
      break;
    case 2:
      f = kY + "-" + markup::SquareRoot(kx);
      break;
    case 3:
      f = kY + markup::Fraction(Number(k), kX);
      break;
    case 4:
      f = kY + "-_ " + markup::Fraction(Number(k), kX);
      break;
    case 5:
      f = kY + markup::Fraction(Number(k), minus);
      break;
    case 6:
      f = kY + markup::Fraction(Number(k), plus);
      break;
    case 7:
      f = kY + "-_ " + markup::Fraction(Number(k), minus);
      break;
    case 8:
      f = kY + "-_ " + markup::Fraction(Number(k), plus);
      break;
    case 9: {
      const std::string name = DrawAbove(0.7) ? "ln" : "log";
      // With k = 1 the logarithm is written without parentheses, as ln x or log x.
      f = k != 1 ? kY + name + "_ (" + kx + ")" : kY + name + "_ " + kX;
      break;
    }
    case 10:
      f = kY + markup::Power(Number(g), "_ " + kX);
      break;
    case 11:
      // A decreasing exponential is written as g to the power -x, or as 1 over g to the power x.
      f = DrawAbove(0.7) ? kY + markup::Power(Number(g), "-" + kX)
                         : kY + markup::Fraction("1", markup::Power(Number(g), "_ " + kX));
      break;
    default:
      f = kY + markup::Root("3", kx);
      break;
  }
  return {f, kCodes[c - 1]};
}

MatchedFormula Conic(int c) {
  switch (c) {
    case 1: return {kY + P(0, 0, R(9, 11) / 10, 0, 0), "M_2PP00"};
    case 2: return {kY + P(0, 0, -R(9, 11) / 10, 0, 0), "M_2PN00"};
    case 3: {
      const double r = R(1, 9);
      return {ConicReducedMarkup(r * r, r * r, 0, 0, 1, 1, false), "M_CNC00"};
    }
    case 4: {
      const double t = R(2, 9);
      return {ConicReducedMarkup(4 * t * t, t * t, 0, 0, 1, 1, false), "M_CNEX00"};
    }
    case 5: {
      const double u = R(2, 9);
      return {ConicReducedMarkup(u * u, 4 * u * u, 0, 0, 1, 1, false), "M_CNEY00"};
    }
    case 6:
      return {kX + " = " + PolynomialMarkup(0, 0, R(1, 3), 0, 0, markup::Italic("y")), "M_CNPXP"};
    case 7:
      return {kX + " = " + PolynomialMarkup(0, 0, -R(1, 3), 0, 0, markup::Italic("y")), "M_CNPXN"};
    case 8: {
      const double s = R(2, 9);
      return {ConicReducedMarkup(s * s, s * s, 0, 0, 1, -1, false), "M_CNHX"};
    }
    case 9: {
      const double s = R(2, 9);
      return {ConicReducedMarkup(s * s, s * s, 0, 0, -1, 1, false), "M_CNHY"};
    }
    default: {
      const double r = R(1, 9);
      static const char* const kCodes[4] = {"M_CNC0P", "M_CNC0N", "M_CNCP0", "M_CNCN0"};
      // Cases 10 and 11 shift the circle's centre up or down by its radius r, and cases 12 and 13
      // shift it right or left. kCodes[c - 10] names each of these pictures.
      const double h = c == 12 ? r : c == 13 ? -r : 0, k = c == 10 ? r : c == 11 ? -r : 0;
      return {ConicReducedMarkup(r * r, r * r, h, k, 1, 1, false), kCodes[c - 10]};
    }
  }
}

}  // namespace

// The Conics kind falls through to Conic, which serves 13 cases; the other kinds serve 12.
MatchedFormula MatchingFormula(MatchKind kind, int c) {
  switch (kind) {
    case MatchKind::Lines: return Line(c);
    case MatchKind::Parabolas: return Parabola(c);
    case MatchKind::Cubics: return Cubic(c);
    case MatchKind::Functions: return OtherFunction(c);
    case MatchKind::Conics: break;
  }
  return Conic(c);
}

void GraphMatching(MatchKind kind) {
  // The headings follow the order of MatchKind, so parabolas and cubics share one heading.
  static const char* const kHeadings[5] = {"IdentifRectaGrafica", "IdentifPolinGrafica", "IdentifPolinGrafica",
                                           "IdentifFunciGrafica", "IdentifConicaGrafica"};
  const int n = kit::ListItemCount();
  std::string statement = T(kHeadings[static_cast<int>(kind)]) + ":&LF";
  // Except for conics, the specific heading is replaced by the general one whenever DrawAbove(0.8)
  // holds.
  if (kind != MatchKind::Conics && DrawAbove(0.8)) statement = T("IdentifFunciGrafica") + ":&LF";
  const double cases = kind == MatchKind::Conics ? 13 : 12;
  // Items are keyed by picture code, so no two formulas share a picture. Each answer names exactly
  // one picture.
  const std::vector<kit::ListItem> items = kit::DrawDistinctItems(n, [&](int, int) -> std::optional<kit::ListItem> {
    const MatchedFormula f = MatchingFormula(kind, static_cast<int>(RandomInRange(1, cases, 1, true)));
    kit::ListItem item;
    item.Key = f.Code;
    item.Given = f.Formula;
    return item;
  });
  static const char* const kFormulaStops[4] = {"&SP=75:", "&SP=3:", "&SP=27:", "&SP=51:"};
  // The formulas go four to a row: items 1 to 3 at 3, 27 and 51, and every fourth item at 75.
  for (int b = 1; b <= n; ++b) {
    statement += std::string(kFormulaStops[b % 4]) + kit::QuestionLabel(kit::ItemLetter(b), kit::LabelForm::TwoSpaces) +
                 items[static_cast<size_t>(b - 1)].Given;
    if (b % 4 == 0 || b == n) statement += "&LF";
  }
  statement += "&LF";
  // The pictures in shuffled order; letter[i] is the formula that picture i shows.
  std::vector<int> letter(static_cast<size_t>(n) + 1);
  // The list starts as the identity, and 2n random swaps shuffle it. Entry 0 stays unused, and the
  // order may happen to come out unchanged.
  for (int i = 1; i <= n; ++i) letter[static_cast<size_t>(i)] = i;
  for (int s = 0; s < 2 * n; ++s) {
    const int i1 = static_cast<int>(RandomInRange(1, n, 1, true)), i2 = static_cast<int>(RandomInRange(1, n, 1, true));
    std::swap(letter[static_cast<size_t>(i1)], letter[static_cast<size_t>(i2)]);
  }
  static const char* const kPictureStops[5] = {"&SP=80:", "&SP=0:", "&SP=20:", "&SP=40:", "&SP=60:"};
  for (int i = 1; i <= n; ++i) {
    // Picture i carries the label [i] and shows the graph of formula letter[i].
    statement += std::string(kPictureStops[i % 5]) +
                 markup::Rows("L", {"", markup::Bold(" [" + std::to_string(i) + "]") + " "}) +
                 markup::Picture(items[static_cast<size_t>(letter[static_cast<size_t>(i)] - 1)].Key + ".gif", 20, -20);
    // Rows of five pictures are separated by three line breaks. The last picture ends with two.
    if (i == n) statement += "&LF&LF";
    else if (i % 5 == 0) statement += "&LF&LF&LF";
  }
  static const char* const kAnswerStops[6] = {"&SP=80:", "&SP=10:", "&SP=24:", "&SP=38:", "&SP=52:", "&SP=66:"};
  std::string solution;
  for (int i = 1; i <= n; ++i) {
    // This finds the picture j that shows formula i. Because letter is a permutation of 1..n, the
    // search always stops within bounds.
    int j = 1;
    while (letter[static_cast<size_t>(j)] != i) ++j;
    solution += std::string(kAnswerStops[i % 6]) +
                kit::QuestionLabelWithAnswer(kit::ItemLetter(i), "[" + std::to_string(j) + "]");
    // The answers go six to a row, with a break after every sixth and after the last.
    if (i % 6 == 0 || i == n) solution += "&LF";
  }
  Ctx().ProbStatement = statement;
  Ctx().ProbSolution = solution;
}

}  // namespace common::function_studies

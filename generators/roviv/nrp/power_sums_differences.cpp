// Sums and differences of two powers: whole bases with positive exponents
// (mode 1, whole answers) or one base with negative exponents (mode 2,
// fractions).
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"
#include "platform/random.h"

namespace nrp {

using namespace kit;

namespace {

// Failed tries of one form before the form is drawn again: a form of mode 2
// has only 21 distinct items.
constexpr int kTriesPerForm = 400;
// Tries of each inner draw of a base and an exponent.
constexpr int kInnerTries = 1000;

// The exponents are single digits.
std::string Power(double base, double exponent) { return Number(base) + markup::Sup(Number(exponent)); }
std::string NegativePower(double base, double exponent) {
  return Number(base) + markup::Scripts("-" + Number(exponent), " ");
}

// A base 2..10 and an exponent 2..6 with base^exponent below 626.
bool DrawPower(double& base, double& exponent) {
  for (int k = 0; k < kInnerTries; ++k) {
    base = WholeInRange(2, 10);
    exponent = WholeInRange(2, 6);
    if (std::pow(base, exponent) < 626) return true;
  }
  return false;
}

int DrawForm(PowerExponents exponents) {
  if (exponents == PowerExponents::Negative) return static_cast<int>(WholeInRange(5, 7));
  const int form = static_cast<int>(WholeInRange(1, 4));
  return platform::Rnd() < 0.3 ? 1 : form;
}

std::optional<ListItem> DrawItem(PowerExponents exponents, int form) {
  double a = 0, m = 0, b = 0, n = 0;
  bool drawn = false;
  for (int k = 0; k < kInnerTries && !drawn; ++k) {
    if (!DrawPower(a, m) || !DrawPower(b, n)) return std::nullopt;
    drawn = a != b && m < n;
  }
  if (!drawn) return std::nullopt;
  if (exponents == PowerExponents::Negative) {
    b = 0;
    if (std::pow(a, n) > 625) return std::nullopt;
  }
  ListItem item;
  const double am = std::pow(a, m), bn = std::pow(b, n);
  switch (form) {
    case 1:
      item.Given = Power(a, m) + " + " + Power(b, n);
      item.Answer = Number(am + bn);
      break;
    case 2:
      item.Given = "-" + Power(a, m) + " + " + Power(b, n);
      item.Answer = Number(bn - am);
      break;
    case 3:
      item.Given = "(-" + Number(a) + ")" + markup::Sup(Number(m)) + " + " + Power(b, n);
      item.Answer = Number(std::pow(-a, m) + bn);
      break;
    case 4:
      item.Given = Power(a, m) + " - (-" + Number(b) + ")" + markup::Sup(Number(n));
      item.Answer = Number(am - std::pow(-b, n));
      break;
    case 5:
      item.Given = NegativePower(a, m) + " + " + Power(a, n);
      item.Answer = FractionMarkup(std::pow(a, m + n) + 1, am, false);
      break;
    case 6:
      item.Given = Power(a, m) + " - " + NegativePower(a, n);
      item.Answer = FractionMarkup(std::pow(a, m + n) - 1, std::pow(a, n), false);
      break;
    default:
      item.Given = NegativePower(a, m) + " + " + NegativePower(a, n);
      item.Answer = FractionMarkup(std::pow(a, n - m) + 1, std::pow(a, n), false);
      break;
  }
  return item;
}

}  // namespace

void PowerSumsDifferences(PowerExponents exponents) {
  const std::string heading =
      ListHeading(exponents == PowerExponents::Whole ? "HallarSiguienteOperaciones" : "OperarSimplificar");
  int form = 1;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int attempt) {
    if (attempt % kTriesPerForm == 0) form = DrawForm(exponents);
    return DrawItem(exponents, form);
  });
  WriteList(heading, items, Columns({2, 21, 40, 59, 78}), Columns({10, 25, 40, 55, 70, 85}));
}

}  // namespace nrp

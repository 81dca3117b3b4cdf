// Derivatives of powers whose base and exponent both depend on x, worked by
// taking logarithms: (A x)^(B x), (A x)^(sin B x), (sin B x)^(A x),
// (cos B x)^(A x), (√(A x))^(B x), (√(A x))^(sin B x) and (sin B x)^(√(A x)).
// Each answer is the function times the derivative of its exponent times the
// logarithm of its base.
#include <string>

#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/list_kinds.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;

// Any kind other than 1 to 6 falls to the default, the seventh form. Each case writes y times the
// bracketed derivative of exponent·ln(base), simplified with A and B as numbers.
ListItem LogDifferentiationItem(int kind, double A, double B) {
  const std::string AX = Number(A) + kX, BX = Number(B) + kX;
  const std::string N_A = Number(A), N_B = Number(B), N_AB = Number(A * B);
  std::string y, dy;
  switch (kind) {
    case 1:
      y = markup::Power("(" + AX + ")", "_ " + BX);
      // ln y = Bx ln Ax gives y'/y = B ln Ax + B, written with B factored out. Example: A = 3, B =
      // 2 give 2 (3x)^(2x) (1 + ln 3x).
      dy = N_B + "_ " + y + " (1 + ln_ " + AX + ")";
      break;
    case 2:
      y = markup::Power("(" + AX + ")", " &sen_ " + BX);
      dy = y + " " +
           markup::Brackets(N_B + "_ cos_ " + BX + "_ ·_ ln_ " + AX + " + " +
                            markup::Fraction("&sen_ " + BX, markup::Italic("x")));
      break;
    case 3:
      y = markup::Power("(&sen_ " + BX + ")", "_ " + AX);
      dy = y + " " + markup::Brackets(N_A + "_ ln_ &sen_ " + BX + " + " + N_AB + markup::Italic("x") + "_ cot_ " + BX);
      break;
    case 4:
      y = markup::Power("(cos_ " + BX + ")", "_ " + AX);
      dy = y + " " + markup::Brackets(N_A + "_ ln_ cos_ " + BX + " - " + N_AB + markup::Italic("x") + "_ tan_ " + BX);
      break;
    case 5: {
      y = markup::Power(markup::SquareRoot(AX), "_ " + BX);
      // ln y = (Bx/2) ln Ax gives y'/y = (B/2)(1 + ln Ax); B = 2 makes the factor 1, so it is left
      // out.
      const std::string c = B == 2 ? "_ " : FractionMarkup(B, 2, false) + "_ ";
      dy = c + y + " (1 + ln_ " + AX + ")";
      break;
    }
    case 6: {
      y = markup::Power(markup::SquareRoot(AX), "_ &sen_ " + BX);
      // The cos term carries B/2: as a fraction over 2 when B is not an even whole number, as the
      // whole B/2 when it is, and with no factor when B = 2. Example: B = 4 gives 2 cos 4x · ln
      // Ax.
      std::string j = "cos_ " + BX + " · ln_ " + AX;
      if (!IsEvenWhole(B))
        j = markup::Fraction(N_B + "_ " + j, "2");
      else if (B != 2)
        j = Number(B / 2) + "_ " + j;
      dy = y + " " + markup::Brackets(j + " + " + markup::Fraction("&sen_ " + BX, "2" + markup::Italic("x")));
      break;
    }
    default: {
      y = markup::Power("(&sen_ " + BX + ")", "_ " + markup::SquareRoot(AX));
      std::string quotient;
      // ln y = √(Ax) ln sin Bx gives (A ln sin Bx + 2ABx cot Bx) / (2√(Ax)), since √(Ax)·B cot Bx
      // = ABx cot Bx / √(Ax). An even A lets the 2 cancel. Example: A = 4, B = 3 give (2 ln sin 3x
      // + 12x cot 3x) / √(4x).
      if (IsEvenWhole(A))
        quotient = markup::Fraction((A != 2 ? Number(A / 2) + "_ " : std::string()) + "ln_ &sen_ " + BX +
                                        " + " + N_AB + markup::Italic("x") + "_ cot_ " + BX,
                                    markup::SquareRoot(AX));
      else
        quotient = markup::Fraction(
            N_A + "_ ln_ &sen_ " + BX + " + " + Number(2 * A * B) + markup::Italic("x") + "_ cot_ " + BX,
            "2" + markup::SquareRoot(AX));
      dy = y + " " + markup::Brackets(quotient);
      break;
    }
  }
  ListItem item;
  item.Given = y;
  item.Answer = dy;
  return item;
}

void LogDifferentiationList() {
  const std::string heading = ListHeading("HallarDerivada");
  ListKinds kinds = ListKinds::CycleWithRandom(7, 7, 0.8);
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    // kinds.Pick receives both the item index and the attempt number passed by DrawDistinctItems,
    // and A and B are drawn afresh, from 2 to 15, on each call.
    const int kind = kinds.Pick(i, attempt);
    const double A = RandomInRange(2, 15, 1, false);
    const double B = RandomInRange(2, 15, 1, false);
    return LogDifferentiationItem(kind, A, B);
  });
  WriteList(heading, items, DerivativeStatementColumns({5, 50}).Tall(), DerivativeAnswerColumns({10}));
}

}  // namespace lfd

// Products of equal factors written as one power, and whole numbers
// decomposed in powers of ten (or put together from them).
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/powers_of_ten.h"

#include <cmath>
#include <optional>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

// Walks the decimal digits, with the place counted from the right. Place 1 gets the factor with no
// exponent, and place 0 gets the bare digit, so 705 gives "7&·10^2 + 5". The number 0 gives an
// empty string.
std::string PowersOfTenTerms(long long number) {
  const std::string digits = std::to_string(number);
  std::string out;
  for (size_t j = 0; j < digits.size(); ++j) {
    if (digits[j] == '0') continue;
    const int place = static_cast<int>(digits.size() - j - 1);
    std::string term(1, digits[j]);
    if (place > 0) term += "&·10";
    if (place > 1) term += "^" + Number(place);
    out += (out.empty() ? "" : " + ") + term;
  }
  return out;
}

void ProductToPower() {
  const std::string heading = ListHeading("Producto_A_Potencia");
  // Two items with the same power are one item.
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    const int k = static_cast<int>(WholeInRange(2, 6)), a = static_cast<int>(WholeInRange(2, 59));
    ListItem item;
    item.Answer = Number(a) + "^" + Number(k);
    item.Key = item.Answer;
    // k factors are written, each but the last followed by the separator.
    for (int j = 1; j < k; ++j) item.Given += Number(a) + markup::Bold(" &· ");
    item.Given += Number(a);
    return item;
  });
  WriteList(heading, items, PlainColumns({10, 50}), PlainColumns({10, 19, 28, 37, 46, 55, 64, 73, 82}));
}

void PowersOfTenDecomposition() {
  // Even variants give the number and ask for its terms. Odd variants give the terms and ask for
  // the number, and the column sets swap to match.
  const bool decompose = Ctx().ProbVariant % 2 == 0;
  const std::string heading = ListHeading(decompose ? "HallarDescompPolin10" : "HallarNumdeDescompPolin10");
  const auto items = DrawDistinctItems(ListItemCount(), [decompose](int, int) -> std::optional<ListItem> {
    const int k = static_cast<int>(WholeInRange(3, 7));
    const double m = RandomInRange(1.01, 9.99, 0, true);
    // A value of m in 1.01..9.99 times 10^k gives k + 1 digits, so 4 to 8 digits: m = 2.5 and k =
    // 3 give 2500.
    const auto number = static_cast<long long>(std::floor(m * std::pow(10.0, k)));
    const std::string grouped = GroupedNumberMarkup(static_cast<double>(number), ""),
                      terms = PowersOfTenTerms(number);
    ListItem item;
    item.Given = decompose ? grouped : terms;
    item.Answer = decompose ? terms : grouped;
    return item;
  });
  if (decompose) {
    WriteList(heading, items, PlainColumns({5, 30, 55}).Closing("&LF"), PlainColumns({10}));
  } else {
    WriteList(heading, items, PlainColumns({5}).Closing("&LF"), PlainColumns({10, 30, 50, 70}));
  }
}

}  // namespace nrp

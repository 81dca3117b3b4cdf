// Powers with a whole base written as products of equal factors.
#include "core/generation/problem_context.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

// Each item draws an exponent 2..6 and a base 2..59. The answer writes the base as many times as
// the exponent, joined by a bold separator: 7 to the power 3 gives three 7s and two separators.
void PowerToProduct() {
  const std::string heading = ListHeading("Potencia_A_Producto");
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    const double e = WholeInRange(2, 6);
    const double B = WholeInRange(2, 59);
    ListItem item;
    item.Given = Number(B) + markup::Sup(Number(e));
    for (int k = 1; k < e; ++k) item.Answer += Number(B) + markup::Bold(" &· ");
    item.Answer += Number(B);
    return item;
  });
  WriteList(heading, items, PlainColumns({5, 14, 23, 32, 41, 50, 59, 68, 77}), PlainColumns({10, 50}));
}

}  // namespace nrp

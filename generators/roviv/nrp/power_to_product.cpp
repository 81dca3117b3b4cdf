// Powers with a whole base written as products of equal factors.
#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

void PowerToProduct() {
  const std::string heading = ListHeading("Potencia_A_Producto");
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    const double e = WholeInRange(2, 6);
    const double B = WholeInRange(2, 59);
    ListItem item;
    item.Given = NumberMarkup(B) + markup::Sup(NumberMarkup(e));
    for (int k = 1; k < e; ++k) item.Answer += NumberMarkup(B) + markup::Bold(" &· ");
    item.Answer += NumberMarkup(B);
    return item;
  });
  WriteList(heading, items, PlainColumns({5, 14, 23, 32, 41, 50, 59, 68, 77}), PlainColumns({10, 50}));
}

}  // namespace nrp

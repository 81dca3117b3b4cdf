// Lists of determinants of order 3 or 4 to evaluate: small whole entries with
// many 1s, no zero row or column, and a value of at most 999 in size.
#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/matrix_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/alg/alg_matrices.h"
#include "generators/roviv/alg/alg_routines.h"

namespace alg {

using namespace kit;

void DeterminantList(int order) {
  const std::string heading = ListHeading("HallarDeterminantes");
  const auto items = DrawDistinctItems(ListItemCount(), [order](int, int) -> std::optional<ListItem> {
    IntMatrix a(order, order);
    DrawEntriesWithOnes(a, order, order);
    if (HasZeroLine(a, order, order)) return std::nullopt;
    if (order == 4 && (!FirstColumnHas(a, order, 1) || !FirstColumnHas(a, order, 0))) return std::nullopt;
    const std::int64_t det = Determinant(a, order);
    if (std::llabs(det) > 999) return std::nullopt;
    const Grid<std::string> none(order, order);
    ListItem item;
    item.Given = MatrixMarkup(AsDoubles(a, order, order), none, none, order, order, "||");
    item.Answer = Number(static_cast<double>(det));
    return item;
  });
  const ColumnSet givens = order == 3 ? Columns({2, 26, 50, 74}) : Columns({2, 36, 70});
  WriteList(heading, items, givens, Columns({10, 21, 32, 43, 54, 65, 76, 87}).AfterItalics());
}

}  // namespace alg

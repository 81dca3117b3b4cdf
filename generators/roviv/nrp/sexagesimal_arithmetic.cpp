// Sums, differences, products and quotients of amounts in degrees, minutes
// and seconds, or in hours, minutes and seconds.
#include "core/services/angles.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

std::string AsTime(const std::string& angle) {
  // The degree, minute and second marks become the markup for h, min and s.
  return txt::ReplaceAll(txt::ReplaceAll(txt::ReplaceAll(angle, "°", "& h"), "'", "& min"), "\"", "& s");
}

}  // namespace

void SexagesimalArithmetic(Sexagesimal operation) {
  // A repeated item is drawn again with new numbers.
  const auto items = DrawDistinctItems(ListItemCount(), [operation](int, int) -> std::optional<ListItem> {
    // X and Y are whole amounts from 2000 to 300000, formatted by WriteAngleDms, and the factor k
    // runs from 2 to 5.
    const double X = WholeInRange(2000, 300000), Y = WholeInRange(2000, 300000), k = WholeInRange(2, 5);
    const std::string TX = WriteAngleDms(X), TY = WriteAngleDms(Y), TS = WriteAngleDms(X + Y),
                      TP = WriteAngleDms(X * k);
    ListItem item;
    switch (operation) {
      case Sexagesimal::Sum: item.Given = TX + "  +  " + TY; item.Answer = TS; break;
      // The difference and the quotient are built backwards from the sum and the product, so both
      // answers are exactly X.
      case Sexagesimal::Difference: item.Given = TS + "  -  (" + TY + ")"; item.Answer = TX; break;
      case Sexagesimal::Product: item.Given = " " + Number(k) + " &· (" + TX + ")"; item.Answer = TP; break;
      case Sexagesimal::Quotient:
        item.Given = "(" + TP + ") " + markup::Bold(" &: ") + " " + Number(k);
        item.Answer = TX;
        break;
    }
    // Now and then, both the given and the answer are rewritten as times.
    if (DrawAbove(0.5)) {
      item.Given = AsTime(item.Given);
      item.Answer = AsTime(item.Answer);
    }
    return item;
  });
  WriteList(ListHeading("HallarSiguienteOperaciones"), items, PlainColumns({3, 53}).Closing("&LF"),
            PlainColumns({10, 35, 67}));
}

}  // namespace nrp

#include "core/text/shared_texts.h"

#include "core/text/window_texts.h"

SharedTextTable& SharedTexts() {
  static SharedTextTable table;
  return table;
}

void ApplyMainWindowTexts(WindowTextStore& mai) {
  SharedTextTable& t = SharedTexts();
  t.ErrInModuleText = mai.GetL_win("Error_in_module");
  t.ErrNoRoutineText = mai.GetL_win("Error_no_routine");
  t.SineNameText = mai.GetL_win("sin", true);
  t.AndWordText = mai.GetL_win("and", true);
}

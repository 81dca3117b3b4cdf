/*
 * Hands a target to the platform shell and warns when that fails.
 */
#include "ui/main/open_with_shell.h"

#include "core/text/window_texts.h"
#include "platform/messages.h"
#include "platform/shell.h"

bool OpenWithShell(const std::string& target) {
  if (platform::ShellOpen(target)) return true;
  // The text store is built on the first failure and then reused.
  static WindowTextStore texts("MAI");
  platform::ShowMessage(texts.GetL_win("No_connect") + "\r\n" + target, platform::MsgButtons::Ok,
                        platform::MsgIcon::Warning);
  return false;
}

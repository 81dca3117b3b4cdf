/*
 * Counts the open holds of each kind in one static record, so nested CommandScopes act once.
 * Commands are disabled by the first Commands hold and enabled by the last, the pointer stays busy
 * while any Pointer hold is open, and the toolbar is refreshed when the last Refresh hold closes.
 * AppBusy is set back to the value each scope found when it began.
 */
#include "document/command_scope.h"

#include "document/collection.h"
#include "document/document_host.h"

namespace {

struct Open {
  int refresh = 0, pointer = 0, commands = 0;
};

Open& Holds() {
  static Open open;
  return open;
}

}  // namespace

CommandScope::CommandScope(unsigned holds) : holds_(holds), wasBusy_(Doc().AppBusy) {
  Open& open = Holds();
  if (holds_ & Refresh) ++open.refresh;
  if (holds_ & Pointer) {
    ++open.pointer;
    Host().SetBusyPointer(true);
  }
  if (holds_ & Commands && open.commands++ == 0) Host().SetCommandsEnabled(false);
  if (holds_ & Busy) Doc().AppBusy = true;
}

CommandScope::~CommandScope() {
  Open& open = Holds();
  // An inner Busy scope inside an outer one restores true, so the outer scope stays busy.
  if (holds_ & Busy) Doc().AppBusy = wasBusy_;
  if (holds_ & Commands && --open.commands == 0) Host().SetCommandsEnabled(true);
  if (holds_ & Pointer) Host().SetBusyPointer(--open.pointer > 0);
  if (holds_ & Refresh && --open.refresh == 0) Host().ActualizarBotones();
}

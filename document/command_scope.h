// The hold a document command takes on the window while it works. Commands
// that call other commands nest their holds: the busy pointer shows while any
// hold asks for it, AppBusy and the held-off commands go back to what they
// were when each hold ends (also through an exception), and the toolbar and
// menus are refreshed once, when the outermost hold that asks for it ends.
#pragma once

class CommandScope {
 public:
  enum Hold : unsigned {
    Refresh = 1,   // refresh the toolbar and menus at the end (ActualizarBotones)
    Pointer = 2,   // the busy pointer
    Busy = 4,      // AppBusy: other commands return at once
    Commands = 8,  // the toolbar, the menus and the page arrows off
  };

  explicit CommandScope(unsigned holds = Refresh);
  ~CommandScope();
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

 private:
  unsigned holds_;
  bool wasBusy_;
};

// What the main window calls of windows and page code that live elsewhere:
// the page drawing (a seam for stand-in pages), the start window, the splash,
// the program settings and the other dialogs. The document's requests (the
// wizard, the collection properties, the print dialogs) are not hooks: the
// window answers them itself as the document's host.
// Each hook is set once at start by whoever provides it; an empty hook makes
// its menu entry say that the command is not available yet. A window's hook
// is handed the main window that calls it, to open over.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "document/collection.h"

class FormMain;
struct PageFrame;
struct RenderTarget;

struct WindowHooks {
  // Stand-in pages (tests); empty, the laid-out collection's own. Its page
  // count, the drawing of page Doc().CurrentPage on the target (the cleared
  // page canvas at the window's zoom) into the frame, and the problem a
  // "#MARK=" number of the page stands for.
  std::function<int()> PageCount;
  std::function<void(const RenderTarget& target, PageFrame& frame)> DrawPage;
  std::function<int(long markId)> ProblemOfMark;

  // The start window: its answer ("", "WIZARD:", "OPEN?:", "OPEN:" + path).
  // Empty: no start window is shown.
  std::function<std::string(FormMain& window)> ShowStartWindow;
  // The splash window, shown once at the first activation. Empty: none.
  std::function<void(FormMain& window)> ShowSplash;
  // Stands in for File > Print (tests). Empty: the print command runs.
  std::function<void()> Print;
  // The settings dialog on the program's settings: after OK, the header the
  // open collection takes (only the fields changed there); nullopt on Cancel.
  std::function<std::optional<CollectionHeader>(FormMain& window)> ProgramSettings;
  // Help > About: the About window. Empty: the entry says it is not available yet.
  std::function<void(FormMain& window)> ShowAbout;
  // The new-version notice for the version and the (https://) address found by
  // the update check. Empty: Help > Check now says it is not available yet,
  // and the automatic check stays silent.
  std::function<void(FormMain& window, const std::string& version, const std::string& address)> ShowVersionNotice;
};

WindowHooks& Hooks();

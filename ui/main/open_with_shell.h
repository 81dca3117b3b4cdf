// Opening a document or an address for the user, with a warning naming the
// target when nothing could open it.
#pragma once

#include <string>

// Opens the target; on failure shows the main window's "No_connect" text, a
// line break and the target. True when it was opened.
bool OpenWithShell(const std::string& target);

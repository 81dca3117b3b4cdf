// The program's run from start to end: the program-wide values, the main
// window and the event loop. The executable's entry calls it; so does the
// start-up benchmark's probe, which ends the run once the window is idle.
#pragma once

#include <functional>

class FormMain;

// `shown`, when given, is called with the main window right after it is shown,
// before the event loop starts.
int RunProgram(int argc, char** argv, const std::function<void(FormMain&)>& shown = {});

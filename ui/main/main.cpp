// Program start: the program-wide values, the generator defaults and the
// renderer's tables, then the main window and the event loop.
#include "ui/main/program_run.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }

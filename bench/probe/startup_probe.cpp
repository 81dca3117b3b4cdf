// The start-up benchmark's probe: starts the program exactly as its executable
// does and ends the run the first time the event loop would wait for input,
// that is once everything the start shows is drawn.
#include "bench/probe/end_when_idle.h"
#include "ui/main/program_run.h"

int main(int argc, char** argv) {
  return RunProgram(argc, argv, [](FormMain&) { EndWhenIdle(); });
}

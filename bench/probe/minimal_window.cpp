// The yardstick of the start-up benchmark: a bare main window of the window
// toolkit at the program's size, linked with nothing else, ended the same way
// as the program's probe.
#include <QApplication>
#include <QMainWindow>

#include "bench/probe/end_when_idle.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(1244, 747);
  window.show();
  EndWhenIdle();
  return app.exec();
}

// figure-demo: draws the example coordinate grid (800 x 640 pixels, margins
// 45 and 34, x from -5 to 5 and y from -4 to 4 in steps of 1) on the figure
// canvas, saves it as the program saves figures and copies the JPEG to OUT.
//   figure-demo OUT.jpg
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "core/figures/plot_graph.h"
#include "core/figures/save_figure.h"
#include "core/generation/notation.h"
#include "platform/program_env.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: figure-demo OUT.jpg\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  int status = 0;
  try {
    SetNotationDefaults(Notation());
    PlotGraph(800, 640, 45, 34, -5, 5, -4, 4, 1, 1, true, false, "X", "Y");
    const std::string name = SaveFigureAsJpeg();
    std::filesystem::copy_file(platform::QlTempFolder() / name, argv[1],
                               std::filesystem::copy_options::overwrite_existing);
    std::printf("%s\n", argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "figure-demo: %s\n", e.what());
    status = 1;
  }
  platform::CleanupTempFolder();
  return status;
}

// draw-stock-pictures OUTDIR: draws the stock pictures of the img folder with
// the figure canvas and writes each as a PNG file into OUTDIR (lossless, so
// that make-gifs.sh can turn them into the GIF files the statements name).
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "platform/figure_canvas.h"
#include "tools/draw-stock-pictures/angle_figures.h"
#include "tools/draw-stock-pictures/earlier_physics_figures.h"
#include "tools/draw-stock-pictures/electric_figures.h"
#include "tools/draw-stock-pictures/fraction_figures.h"
#include "tools/draw-stock-pictures/geometry_figures.h"
#include "tools/draw-stock-pictures/graph_figures.h"
#include "tools/draw-stock-pictures/gravitation_figures.h"
#include "tools/draw-stock-pictures/physics_figures.h"
#include "tools/draw-stock-pictures/root_figures.h"

namespace {

bool SavePng(const platform::FigureCanvas& canvas, const std::string& path) {
  QImage image(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) {
      const std::int32_t c = canvas.Point(x, y);
      image.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
  return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw-stock-pictures OUTDIR\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  const std::string dir = argv[1];
  platform::FigureCanvas canvas;
  int written = 0;
  // Writes what the canvas holds as OUTDIR/name.png.
  auto save = [&](const std::string& name) {
    const std::string path = dir + "/" + name + ".png";
    if (!SavePng(canvas, path)) {
      std::fprintf(stderr, "draw-stock-pictures: cannot write %s\n", path.c_str());
      std::exit(1);
    }
    ++written;
  };
  for (const std::string& shape : stock::FractionShapes())
    for (int parts : {4, 6, 12})
      for (int coloured = 0; coloured <= parts; ++coloured) {
        stock::DrawFractionFigure(canvas, shape, parts, coloured);
        save(stock::FractionFigureName(shape, coloured, parts));
      }
  for (const stock::RootFigure& root : stock::RootFigures()) {
    stock::DrawRootFigure(canvas, root);
    save("M_RAIZ" + std::to_string(root.N));
  }
  for (const std::string& name : stock::AngleFigureNames()) {
    stock::DrawAngleFigure(canvas, name);
    save(name);
  }
  // The geometry figures keep the names the statements give them, extension
  // and capitals included.
  for (const stock::GeometryFigure& figure : stock::GeometryFigures()) {
    stock::DrawGeometryFigure(canvas, figure);
    save(figure.File);
  }
  for (const std::string& name : stock::GravitationFigureNames()) {
    stock::DrawGravitationFigure(canvas, name);
    save(name);
  }
  for (const std::string& name : stock::GraphFigureNames()) {
    stock::DrawGraphFigure(canvas, name);
    save(name);
  }
  // The electricity problems' charge arrangements, networks and Kirchhoff circuits.
  using Drawing = void (*)(platform::FigureCanvas&, const std::string&);
  for (const auto& [names, draw] : {std::pair<std::vector<std::string>, Drawing>{stock::ChargeFigureNames(), stock::DrawChargeFigure},
                                    std::pair<std::vector<std::string>, Drawing>{stock::NetworkFigureNames(), stock::DrawNetworkFigure},
                                    std::pair<std::vector<std::string>, Drawing>{stock::KirchhoffFigureNames(), stock::DrawKirchhoffFigure}})
    for (const std::string& name : names) {
      draw(canvas, name);
      save(name);
    }
  // The earlier physics problems' dynamics and electrostatics pictures.
  for (const std::string& name : stock::PhysicsFigureNames()) {
    stock::DrawPhysicsFigure(canvas, name);
    save(name);
  }
  for (const std::string& name : stock::EarlierPhysicsFigureNames()) {
    stock::DrawEarlierPhysicsFigure(canvas, name);
    save(name);
  }
  std::printf("%d pictures\n", written);
  return 0;
}

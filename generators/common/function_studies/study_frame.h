// What every function study shares: the pieces it hands back to the exercise
// that asked for it, the flags it reads, the statement, the section lines the
// families have in common, the y-step ladder and the graph (grid, curve and
// dashed asymptotes on the figure canvas, saved and placed at the top of the
// solution).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/figures/plot_graph.h"

namespace common::function_studies {

// The parts of a study an exercise can reuse. Each holds the complete lines
// of its section exactly as the solution shows them; a part the function
// lacks stays "".
struct StudyPieces {
  std::string Function;              // "&+If_ (x) = &-I..." without a line end
  std::string VerticalAsymptotes;
  std::string HorizontalAsymptotes;
  std::string ObliqueAsymptotes;
  std::string Monotonicity;
  std::string Extrema;
  std::string Concavity;
  std::string Inflection;
};

// Whether the study draws the graph (and opens the solution with it), and
// whether horizontal and oblique asymptote lines say on which side of the
// asymptote the curve lies.
struct StudyFlags {
  bool WithGraph = false;
  bool AsymptotePosition = false;
};

// The running module's text of a key (a random variant of it).
std::string T(const std::string& key);

// The statement: the instruction to draw f and the function on its own line.
// A function text that opens with its own spacing code is not given another.
void WriteStudyStatement(const std::string& functionText);

// Appends a line to the solution.
void Append(const std::string& text);

// One-sided limit markup at a point written as `at`: fromLeft picks the
// superscript minus, otherwise "^+"; "#TST(lim#TS)(#ST1(&+Ix&-I &ars a¯#ST1)#TST) &+If_ &+I(x)&-I = "
// (the value is the caller's).
std::string LimitFrom(const std::string& at, bool fromLeft);

// The horizontal or oblique asymptote line: head (such as "&SP=10:" + T("AH")
// + ": &+Iy&-I = 0"), then, with the position flag, ".  " + the position key +
// ":" and the sub-lines for the keys given ("" for a side the asymptote does
// not have).
std::string AsymptoteWithPosition(const std::string& head, bool position, const std::string& towardsMinus,
                                  const std::string& towardsPlus);

// The y grid step of the ladder on a characteristic height M: `top`, then 20
// up to 50, 10 up to 25, 5 up to 10, 2 up to 5, 1 up to 2.5, 0.5 up to 1, 0.2
// up to 0.5 and 0.1 up to 0.25, never below `smallest`.
double LadderStep(double M, double top, double smallest);

// "FractionalPart(x) = 0" for the whole numbers the studies test exactly.
bool IsWhole(double x);
// Whether n >= 0 is the square of a whole number.
bool IsPerfectSquare(double n);

// The plot window and canvas of a study's graph.
struct GraphWindow {
  double Width = 960, Height = 640;
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  double XStep = 1, YStep = 1;
};

inline constexpr double kGraphMarginLeft = 55, kGraphMarginBottom = 34;

// A study's graph on the figure canvas: the grid from PlotGraph, then the
// caller's asymptotes and curve passes, then Save.
class StudyGraph {
 public:
  explicit StudyGraph(const GraphWindow& window);

  const PlotMapping& Mapping() const { return mapping_; }
  const GraphWindow& Window() const { return window_; }
  double PixelsPerX() const { return mapping_.E; }
  double PixelsPerY() const { return -mapping_.F; }

  // Red dots of pen 6 at x = from, from + step, ... up to `to` (a counted
  // number of steps), where f(x) is finite and falls inside the plot rows;
  // a sample that is not finite or is outside the domain is skipped.
  void Curve(const std::function<double(double)>& f, double from, double to, double step);
  // The curve across the whole window, a dot every `pixels` pixels of x.
  void Sweep(const std::function<double(double)>& f, double pixels = 0.5);
  // The curve over from..to with a dot every `pixels` pixels of x.
  void Pass(const std::function<double(double)>& f, double from, double to, double pixels);

  // Dashed vertical asymptote x = a: a dot every half pixel of the plot's
  // height, 10-pixel runs by row, even runs dark blue, odd runs white. Not
  // drawn on the y axis.
  void VerticalAsymptote(double a);
  // Dashed line y = m x + n in green, runs by column; the white runs leave
  // the x axis alone (within 3 pixels); it stops 2.51 pixels short of both
  // edges. Not drawn on the x axis (m = n = 0).
  void SlantedAsymptote(double m, double n);

  // The logarithm's own asymptote: a white line down the plot's height first,
  // then blue dots on the even 12-pixel runs.
  void LogarithmAsymptote(double a);

  // Saves the canvas and returns the figure block that opens the solution.
  std::string Save();
  // Saves the canvas and returns the picture's file name.
  std::string SaveFigure();

 private:
  void Dot(double px, double py, std::int32_t colour);
  bool InRows(double py) const { return py >= 0 && py <= window_.Height - kGraphMarginBottom; }
  GraphWindow window_;
  PlotMapping mapping_;
};

// The figure block: "&SP=10:" + T("Grafica") + ":&LF&SP=10:#IMG('name'DXmm=w:DYmm=h:#IMG)&LF",
// 60 mm high and as wide as the canvas's shape gives, at most 120 mm.
std::string FigureBlock(const std::string& name, double width, double height);

// A whole number drawn from min to max (never 0 with nonZero).
double Whole(double min, double max, bool nonZero);
// The a (1 to 4, negative after a flip above 0.7) and r (-6 to 6) of a
// function of a x - a r: the square root and the logarithm.
void DrawSlopeAndPoint(double& a, double& r);
// The x range of such a function: ten units into the side where it is
// defined, two beyond r, the origin always inside.
void DefinedSideRange(double a, double r, GraphWindow& w);

// Opens the solution with the figure block when the graph is drawn.
void StartSolution(const StudyFlags& flags, const GraphWindow& window,
                   const std::function<void(StudyGraph&)>& draw);

}  // namespace common::function_studies

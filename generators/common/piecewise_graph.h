// The graph of a function made of pieces, each a quotient of polynomials of
// degree two at most over an interval, drawn over a coordinate grid with its
// ends marked, and saved as a figure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace common {

// How the end of a piece is marked. Any other value marks nothing.
enum PieceEndKind : std::int32_t {
  EndNone = 0,
  EndClosed = 1,     // a filled dot: the end point belongs to the piece
  EndOpen = 2,       // a hollow dot: it does not
  EndAsymptote = 3,  // a dashed vertical asymptote, the curve sampled finely towards it
};

// y(x) = (NumX2 x^2 + NumX1 x + Num0) / (DenX2 x^2 + DenX1 x + Den0) over
// XLeft..XRight; an unbounded end is given as -1e99 or 1e99.
struct GraphPieceRecord {
  double NumX2 = 0, NumX1 = 0, Num0 = 0;
  double DenX2 = 0, DenX1 = 0, Den0 = 1;
  double XLeft = 0, XRight = 0;
  std::int32_t LeftEnd = EndNone;
  std::int32_t RightEnd = EndNone;
};

// Draws pieces[0 .. pieceCount - 1] over the grid of XMin..XMax by YMin..YMax
// (800 x 640 pixels) and returns the markup that places the saved figure:
// "#IMG('name'DXmm=68.8:DYmm=55:#IMG)". A point of a piece that cannot be
// evaluated (a zero denominator) is left out. A count beyond the pieces given
// is a GeneratorFailure.
std::string PiecewiseGraphFigure(int pieceCount, const std::vector<GraphPieceRecord>& pieces, double xMin,
                                 double xMax, double yMin, double yMax, double xGridStep, double yGridStep,
                                 bool complexLabels = false, const std::string& xAxisName = "X",
                                 const std::string& yAxisName = "Y");

}  // namespace common

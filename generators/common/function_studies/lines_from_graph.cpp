// Three lines drawn on one grid (a horizontal line, a line through the
// origin and an oblique line) whose equations are asked.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/common/function_studies/function_studies.h"
#include "generators/common/piecewise_graph.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/redraw.h"

namespace common::function_studies {

namespace {

common::GraphPieceRecord WholeLine(double slope, double constant) {
  common::GraphPieceRecord line;
  line.NumX1 = slope, line.Num0 = constant;
  line.XLeft = -1e99, line.XRight = 1e99;
  return line;
}

std::string Equation(double slope, double constant) {
  return kit::markup::Italic("y") + " =" + PolynomialMarkup(0, 0, 0, slope, constant, "");
}

}  // namespace

ThreeLines DrawThreeLines() {
  ThreeLines v;
  kit::RedrawUntil([&] {
    v.k = RandomInRange(-8, 8, 1, true);
    v.s = RandomInRange(-3, 3, 1, true);
    v.c = RandomInRange(-2, 2, 1, true);
    const double h = RandomInRange(1, std::fabs(8 / v.c), 1, true);
    v.n = (v.k > 0 ? -1 : 1) * std::fabs(v.c) * h;
    // Slopes of one sign pass one time in ten.
    return !(kit::DrawAbove(0.1) && v.c * v.s > 0);
  });
  return v;
}

void WriteThreeLines(const ThreeLines& v) {
  const std::vector<common::GraphPieceRecord> pieces = {WholeLine(0, v.k), WholeLine(v.s, 0), WholeLine(v.c, v.n)};
  const std::string figure = common::PiecewiseGraphFigure(3, pieces, -10, 10, -10, 10, 1, 1);
  Ctx().ProbStatement = T("Hallar_Expr_Recta_de_graf") + ".&LF&SP=20:" + figure + "&LF";
  Ctx().ProbSolution = "&SP=10:" + Equation(0, v.k) + ",   " + Equation(v.s, 0) + ",  " + Equation(v.c, v.n) + "&LF";
}

void LinesFromGraph() { WriteThreeLines(DrawThreeLines()); }

}  // namespace common::function_studies

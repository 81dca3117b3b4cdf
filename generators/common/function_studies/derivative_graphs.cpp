// Reading a function from the graph of its derivative: f' drawn as a line,
// a parabola or two parabola arcs with a common tangent, and f's
// monotonicity, extrema, concavity and inflection points asked.
#include <cmath>

#include "core/figures/picture_markup.h"
#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "generators/common/function_studies/function_studies.h"
#include "generators/common/function_studies/study_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/question_label.h"

namespace common::function_studies {

namespace {


// +1 on an odd variant, -1 on an even one, reversed one time in ten.
double SignOfVariant() {
  // The variant's parity sets the sign used by all three derivative shapes. This makes the
  // variants alternate between opening up and opening down.
  double sign = Ctx().ProbVariant % 2 != 0 ? 1 : -1;
  if (kit::DrawAbove(0.9)) sign = -sign;
  return sign;
}

// The y axis in view.
void KeepYAxis(GraphWindow& w) {
  // The window is widened until it runs from at most -2 to at least 2, so the y axis stays in
  // view. For example, x0 = 4 gives XMin = 1, which becomes -2.
  if (w.XMin >= -1) w.XMin = -2;
  if (w.XMax <= 1) w.XMax = 2;
}

// Draws f' on the window and writes the statement with its picture.
void WriteGraphStatement(const GraphWindow& w, const std::function<double(double)>& derivative) {
  StudyGraph graph(w);
  graph.Sweep(derivative);
  const std::string name = graph.SaveFigure();
  // The picture's width keeps the window's aspect ratio at a height of 55, rounded to hundredths.
  Ctx().ProbStatement = T("InterpretarGraficaDerivada") + ".&LF&SP=20:" +
                        PictureMarkup(name, RoundAtExponent(w.Width * 55 / w.Height, -2), 55) + "&LF";
}

// The opening of a solution line and the label of its answer.
std::string AnswerStart(char letter) { return "&SP=10:" + kit::QuestionLabel(letter, kit::LabelForm::Space); }

}  // namespace

// ---- f' a line --------------------------------------------------------------------------

DerivativeLine DrawDerivativeLine() {
  DerivativeLine v;
  v.m = RandomInRange(1, 2, 1, true) * SignOfVariant();
  v.x0 = RandomInRange(-5, 5, 1, false);
  return v;
}

GraphWindow WindowOf(const DerivativeLine& v) {
  // c is f'(0), where the line cuts the y axis. The vertical range of ±(|c| + 2) keeps that point
  // in view. For m = 2 and x0 = 3: c = -6, y runs from -8 to 8, and x runs from 0 to 6, which
  // KeepYAxis turns into -2 to 6.
  const double c = -v.m * v.x0;
  GraphWindow w;
  w.Width = 640;
  w.YMin = -std::fabs(c) - 2, w.YMax = std::fabs(c) + 2;
  w.XMin = v.x0 - 3, w.XMax = v.x0 + 3;
  KeepYAxis(w);
  return w;
}

void WriteDerivativeGraph(const DerivativeLine& v) {
  WriteGraphStatement(WindowOf(v), [&](double x) { return v.m * (x - v.x0); });
  // With m > 0, f' is negative before x0 and positive after it. So f falls and then rises, with a
  // minimum at x0. f'' = m never changes sign, so f keeps one concavity and has no inflection
  // point.
  const bool up = v.m > 0;
  const std::string X0 = Number(v.x0);
  Ctx().ProbSolution = AnswerStart('a') + T(up ? "DecrecienteEn" : "CrecienteEn") + " &(-&oo, " + X0 + "&).  " +
                       T(up ? "CrecienteEn" : "DecrecienteEn") + " &(" + X0 + ", +&oo&).&LF" + AnswerStart('b') +
                       T(up ? "Minimo" : "Maximo") + ": " + markup::Italic("x") + " = " + X0 + ".&LF" + AnswerStart('c') +
                       T(up ? "ConcavaArribaEn" : "ConcavaAbajoEn") + " &real.&LF" + AnswerStart('d') + T("NoInflexion") +
                       ".&LF";
}

// ---- f' a parabola --------------------------------------------------------------------

DerivativeParabola DrawDerivativeParabola() {
  DerivativeParabola v;
  v.a = SignOfVariant();
  v.x1 = RandomInRange(-5, 5, 1, false);
  v.d = RandomInRange(1, 3, 1, true);
  return v;
}

GraphWindow WindowOf(const DerivativeParabola& v) {
  // x2 is the second root. C = a·x1·x2 is f'(0), and V = -a·d² is the value at the vertex, which
  // lies midway between the roots.
  const double x2 = v.x1 + 2 * v.d, C = v.a * v.x1 * x2, V = -v.a * v.d * v.d;
  GraphWindow w;
  w.Width = 640;
  if (v.a > 0) {
    // For a > 0 the vertex is the lowest point, so it sets YMin. The window is then stretched so
    // that the y-intercept C also fits. For example, a = 1, x1 = -2, d = 2 gives x2 = 2, C = -4, V
    // = -4, and y from -6 to 10.
    w.YMin = V - 2, w.YMax = 6 - V;
    if (C > w.YMax) w.YMax = C + 2;
  } else {
    w.YMin = -V - 6, w.YMax = V + 2;
    if (C < w.YMin) w.YMin = C - 2;
  }
  w.YStep = 1;
  // Tall windows get coarser ticks. An end at an odd integer is pushed outward to an even one for
  // step 2. Beyond a span of 30, each end is moved to a multiple of 5; for example, YMin = -13
  // gives floor(-3.1) = -4, which is -20.
  if (w.YMax - w.YMin > 12) {
    w.YStep = 2;
    if (std::fmod(std::fabs(w.YMin), 2) == 1) w.YMin -= 1;
    if (std::fmod(std::fabs(w.YMax), 2) == 1) w.YMax += 1;
    if (w.YMax - w.YMin > 30) {
      w.YStep = 5;
      if (std::fmod(std::fabs(w.YMin), 5) != 0) w.YMin = 5 * std::floor(w.YMin / 5 - 0.5);
      if (std::fmod(std::fabs(w.YMax), 5) != 0) w.YMax = 5 * std::floor(w.YMax / 5 + 0.5);
    }
  }
  w.XMin = v.x1 - 3, w.XMax = x2 + 3;
  KeepYAxis(w);
  return w;
}

void WriteDerivativeGraph(const DerivativeParabola& v) {
  // xm, the midpoint of the roots, is the vertex of f'. There f'' = 2a(x - xm) changes sign, which
  // makes it the inflection point.
  const double x1 = v.x1, x2 = v.x1 + 2 * v.d, xm = v.x1 + v.d;
  WriteGraphStatement(WindowOf(v), [&](double x) { return v.a * (x - x1) * (x - x2); });
  // For a > 0, f' is positive outside the roots and negative between them. So f rises, falls and
  // rises again, with a maximum at x1 and a minimum at x2. It is concave down before xm and
  // concave up after it; a < 0 swaps every pair.
  const bool up = v.a > 0;
  const auto pick = [&](const char* p, const char* q) { return T(up ? p : q); };
  Ctx().ProbSolution = AnswerStart('a') + pick("CrecienteEn", "DecrecienteEn") + " &(-&oo, " + Number(x1) + "&) &union &(" +
                       Number(x2) + ", +&oo&).  " + pick("DecrecienteEn", "CrecienteEn") + " &(" + Number(x1) + ", " +
                       Number(x2) + "&).&LF" + AnswerStart('b') + pick("Maximo", "Minimo") + ": " + markup::Italic("x") +
                       " = " + Number(x1) + ".  " + pick("Minimo", "Maximo") + ": " + markup::Italic("x") + " = " +
                       Number(x2) + ".&LF" + AnswerStart('c') + pick("ConcavaAbajoEn", "ConcavaArribaEn") + " &(-&oo, " +
                       Number(xm) + "&).  " + pick("ConcavaArribaEn", "ConcavaAbajoEn") + " &(" + Number(xm) +
                       ", +&oo&)&LF" + AnswerStart('d') + T("PtoInflex") + " " + markup::Italic("x") + " = " + Number(xm) +
                       ".&LF";
}

// ---- f' two parabola arcs ----------------------------------------------------------------

DerivativeArcs DrawDerivativeArcs() {
  DerivativeArcs v;
  v.a = SignOfVariant();
  v.x1 = RandomInRange(-3, 2, 1, false);
  // Each gap between neighbouring roots is 4 or 2, so the arcs' midpoints fall on whole numbers.
  v.x2 = v.x1 + (kit::DrawAbove(0.6) ? 4 : 2);
  v.x3 = v.x2 + (kit::DrawAbove(0.6) ? 4 : 2);
  return v;
}

double RightArcCoefficient(const DerivativeArcs& v) {
  // b is chosen so that the two arcs have equal slopes at x2: a(x2 - x1) = b(x2 - x3). For a = 1
  // and roots 0, 2, 6, b = -0.5, and both slopes are 2.
  return -(v.a > 0 ? 1 : -1) * (v.x2 - v.x1) / (v.x3 - v.x2);
}

GraphWindow WindowOf(const DerivativeArcs& v) {
  // m1 and m2 are the arcs' vertices, and V1 and V2 are their heights. For a = 1 and roots 0, 2,
  // 6: V1 = -1 at x = 1 and V2 = 2 at x = 4, so y runs from -3 to 4.
  const double b = RightArcCoefficient(v), m1 = (v.x1 + v.x2) / 2, m2 = (v.x2 + v.x3) / 2;
  const double V1 = v.a * (m1 - v.x1) * (m1 - v.x2), V2 = b * (m2 - v.x2) * (m2 - v.x3);
  GraphWindow w;
  w.Width = 800;
  w.YMin = std::min(V1, V2) - 2, w.YMax = std::max(V1, V2) + 2;
  w.XMin = v.x1 - 2, w.XMax = v.x3 + 2;
  KeepYAxis(w);
  return w;
}

void WriteDerivativeGraph(const DerivativeArcs& v) {
  const double b = RightArcCoefficient(v), m1 = (v.x1 + v.x2) / 2, m2 = (v.x2 + v.x3) / 2;
  WriteGraphStatement(WindowOf(v), [&](double x) {
    // The left arc serves x below x2 and the right arc the rest. Both are zero at x2 and have the
    // same slope there.
    return x < v.x2 ? v.a * (x - v.x1) * (x - v.x2) : b * (x - v.x2) * (x - v.x3);
  });
  // For a > 0, f' is positive before x1 and between x2 and x3, because b < 0. This gives maxima at
  // x1 and x3 and a minimum at x2. Concavity changes at the vertices m1 and m2.
  const bool up = v.a > 0;
  const auto pick = [&](const char* p, const char* q) { return T(up ? p : q); };
  const std::string X1 = Number(v.x1), X2 = Number(v.x2), X3 = Number(v.x3);
  Ctx().ProbSolution = AnswerStart('a') + pick("CrecienteEn", "DecrecienteEn") + " &(-&oo, " + X1 + "&) &union &(" + X2 +
                       ", " + X3 + "&).  " + pick("DecrecienteEn", "CrecienteEn") + " &(" + X1 + ", " + X2 +
                       "&) &union &(" + X3 + ", +&oo&).&LF" + AnswerStart('b') + pick("Maximo", "Minimo") + ": " +
                       markup::Italic("x") + " = " + X1 + ",  " + markup::Italic("x") + " = " + X3 + ".  " +
                       pick("Minimo", "Maximo") + ": " + markup::Italic("x") + " = " + X2 + ".&LF" + AnswerStart('c') +
                       pick("ConcavaAbajoEn", "ConcavaArribaEn") + " &(-&oo, " + Number(m1) + "&) &union &(" +
                       Number(m2) + ", +&oo&).  " + pick("ConcavaArribaEn", "ConcavaAbajoEn") + " &(" + Number(m1) +
                       ", " + Number(m2) + "&)&LF" + AnswerStart('d') + T("PtosInflex") + ": " + markup::Italic("x") + " = " +
                       Number(m1) + ",  " + markup::Italic("x") + " = " + Number(m2) + ".&LF";
}

// Each exercise draws its numbers and then writes the statement and the solution in one step.
void DerivativeGraphLinear() { WriteDerivativeGraph(DrawDerivativeLine()); }
void DerivativeGraphQuadratic() { WriteDerivativeGraph(DrawDerivativeParabola()); }
void DerivativeGraphTwoArcs() { WriteDerivativeGraph(DrawDerivativeArcs()); }

}  // namespace common::function_studies

// The function studies: one family of functions each, with the exercises
// built on them. The functions module's table runs most of them; the numbers
// module's clock lists and the plane geometry module's conic matching come
// from here too, which is why they live in common/. A family's numbers are
// drawn by its Draw function (with its redraw conditions), its graph window
// follows from them, and Study writes the statement, the whole study into the
// solution (with the graph when asked) and returns the pieces an exercise can
// reuse. The tests call Study with the numbers of worked examples.
#pragma once

#include <vector>

#include "generators/common/function_studies/study_frame.h"

namespace common::function_studies {

// m x + n.
struct Linear { double m = 1, n = 0; };
// (A x - p)(x - q), written expanded.
struct Quadratic { double A = 1, p = 0, q = 0; };
// k (x - r1)^2 (x - r2), k = 1 or -1.
struct FactoredCubic { double k = 1, r1 = 0, r2 = 4; };
// The square root of a x - a r.
struct SquareRoot { double a = 1, r = 0; };
// a x / (x^2 + b), b > 0.
struct LinearOverQuadratic { double a = 1, b = 1; };
// (x - a) e^(x - b).
struct LinearTimesExp { double a = 0, b = 0; };
// (x - r)^2 / (x - s), r != s.
struct SquareOverLinear { double r = 0, s = 1; };
// (x^2 - b^2) / (x - a), |a| != b.
struct QuadraticOverLinear { double a = 0, b = 1; };
// a / (x^2 + b), b > 0.
struct ConstantOverQuadratic { double a = 1, b = 1; };
// ln(a x - a r).
struct NaturalLogarithm { double a = 1, r = 0; };
// e^(a x).
struct NaturalExponential { double a = 1; };
// b^(k x), shown with the base b (s = 1) or as (1/b)^(-k x) (s = -1).
struct ExponentialBase { double b = 2, k = 1, s = 1; };
// The logarithm of x to the base b.
struct LogarithmBase { double b = 2; };
// (a x - d) / (x - c), a c != d.
struct Homographic { double a = 2, c = 0, d = 1; };
// k / (x - c).
struct Reciprocal { double k = 1, c = 0; };

// throughOrigin: n = 0; constant: m = 0.
Linear DrawLinear(bool throughOrigin, bool constant);
Quadratic DrawQuadratic();
FactoredCubic DrawFactoredCubic();
SquareRoot DrawSquareRoot();
LinearOverQuadratic DrawLinearOverQuadratic();
LinearTimesExp DrawLinearTimesExp();
SquareOverLinear DrawSquareOverLinear(bool zeroAtOrigin);
QuadraticOverLinear DrawQuadraticOverLinear();
ConstantOverQuadratic DrawConstantOverQuadratic();
NaturalLogarithm DrawNaturalLogarithm();
NaturalExponential DrawNaturalExponential();
ExponentialBase DrawExponentialBase();
LogarithmBase DrawLogarithmBase();
// monic: the numerator's x term has coefficient 1; otherwise a drawn 1 becomes 2.
Homographic DrawHomographic(bool monic);
Reciprocal DrawReciprocal();

GraphWindow WindowOf(const Linear& f);
GraphWindow WindowOf(const Quadratic& f);
GraphWindow WindowOf(const FactoredCubic& f);
GraphWindow WindowOf(const SquareRoot& f);
GraphWindow WindowOf(const LinearOverQuadratic& f);
GraphWindow WindowOf(const LinearTimesExp& f);
GraphWindow WindowOf(const SquareOverLinear& f);
GraphWindow WindowOf(const QuadraticOverLinear& f);
GraphWindow WindowOf(const ConstantOverQuadratic& f);
GraphWindow WindowOf(const NaturalLogarithm& f);
GraphWindow WindowOf(const NaturalExponential& f);
GraphWindow WindowOf(const ExponentialBase& f);
GraphWindow WindowOf(const LogarithmBase& f);
GraphWindow WindowOf(const Homographic& f);
GraphWindow WindowOf(const Reciprocal& f);

StudyPieces Study(const Linear& f, const StudyFlags& flags);
StudyPieces Study(const Quadratic& f, const StudyFlags& flags);
StudyPieces Study(const FactoredCubic& f, const StudyFlags& flags);
StudyPieces Study(const SquareRoot& f, const StudyFlags& flags);
StudyPieces Study(const LinearOverQuadratic& f, const StudyFlags& flags);
StudyPieces Study(const LinearTimesExp& f, const StudyFlags& flags);
StudyPieces Study(const SquareOverLinear& f, const StudyFlags& flags);
StudyPieces Study(const QuadraticOverLinear& f, const StudyFlags& flags);
StudyPieces Study(const ConstantOverQuadratic& f, const StudyFlags& flags);
StudyPieces Study(const NaturalLogarithm& f, const StudyFlags& flags);
StudyPieces Study(const NaturalExponential& f, const StudyFlags& flags);
StudyPieces Study(const ExponentialBase& f, const StudyFlags& flags);
StudyPieces Study(const LogarithmBase& f, const StudyFlags& flags);
StudyPieces Study(const Homographic& f, const StudyFlags& flags);
StudyPieces Study(const Reciprocal& f, const StudyFlags& flags);

// ---- Exercises built on the studies ------------------------------------------

// Monotonicity with the extrema (type 30) and concavity with the inflection
// points (type 31) of a family the variant chooses, without the graph.
void MonotonicityExtrema();
void ConcavityInflection();

// Types 42, 43, 58: f read from the graph of f', which is m (x - x0), a
// parabola a (x - x1)(x - x1 - 2d), or two parabola arcs with roots x1, x2
// and x2, x3 that share their slope at x2 (a = +1 or -1).
struct DerivativeLine { double m = 1, x0 = 0; };
struct DerivativeParabola { double a = 1, x1 = 0, d = 1; };
struct DerivativeArcs { double a = 1, x1 = 0, x2 = 2, x3 = 4; };
DerivativeLine DrawDerivativeLine();
DerivativeParabola DrawDerivativeParabola();
DerivativeArcs DrawDerivativeArcs();
GraphWindow WindowOf(const DerivativeLine& f);
GraphWindow WindowOf(const DerivativeParabola& f);
GraphWindow WindowOf(const DerivativeArcs& f);
// The right arc's coefficient, -sgn(a) (x2 - x1)/(x3 - x2).
double RightArcCoefficient(const DerivativeArcs& f);
void WriteDerivativeGraph(const DerivativeLine& f);
void WriteDerivativeGraph(const DerivativeParabola& f);
void WriteDerivativeGraph(const DerivativeArcs& f);
void DerivativeGraphLinear();
void DerivativeGraphQuadratic();
void DerivativeGraphTwoArcs();

// The number module's clock lists: read the clocks and write the times in
// words, or draw the hands for times given in words. Hour 0 is twelve.
enum class ClockMode { Read, Draw };
struct ClockTime { double Hour = 0, Minute = 0; };
// n different times (hour 0 one time in twelve, quarter hours four times in ten).
std::vector<ClockTime> DrawClockTimes(int n);
void WriteClockTimes(ClockMode mode, const std::vector<ClockTime>& times);
void ClockTimes(ClockMode mode);

// Type 44: an optimisation word problem of kind 1..15 (the variant's
// remainder by 15, plus 1); the data of each kind in the letters it uses.
struct OptimisationData {
  int Kind = 1;
  std::string Unit = "& m";  // the length unit of kinds 1-4, 6 and 12
  double s = 0, k = 0, t = 0, h = 0, v = 0, a = 0, b = 0, m = 0, p = 0, q = 0, r = 0;
};
// The general length unit from its code 1..6: metric m, cm, cm, cm, mm, mm
// or imperial yd, ft, ft, in, in, in.
std::string LengthUnit(int code, bool imperial);
OptimisationData DrawOptimisation(int kind);
void WriteOptimisation(const OptimisationData& data);
void OptimisationProblem();

// Types 53-56 (and the plane geometry module's conics): formulas matched to
// stock pictures of their graphs. Case 1..12 (1..13 for conics) of a kind
// gives a formula drawn within the family of its picture code.
enum class MatchKind { Lines, Parabolas, Cubics, Functions, Conics };
struct MatchedFormula {
  std::string Formula;
  std::string Code;
};
MatchedFormula MatchingFormula(MatchKind kind, int caseNumber);
void GraphMatching(MatchKind kind);

// Type 61: the lines y = k, y = s x and y = c x + n (n of the sign opposite
// to k) drawn on one grid, their equations asked.
struct ThreeLines { double k = 1, s = 1, c = 1, n = -1; };
ThreeLines DrawThreeLines();
void WriteThreeLines(const ThreeLines& lines);
void LinesFromGraph();

// Which asymptotes an exercise asks for.
enum class Asymptotes { Vertical, Horizontal, Oblique, All };
// Draws the family that the variant chooses for the kind of asymptote, and
// asks for those asymptotes (with the curve's position when `position`).
void AsymptoteExercise(Asymptotes kind, bool position);

// Full studies with the graph (types 24, 32-41); types 24 and 39 take
// their family from the variant.
void LinearFullStudy();
void QuadraticFullStudy();
void SquareRootFullStudy();
void FactoredCubicFullStudy();
void ExponentialBaseFullStudy();
void NaturalExponentialFullStudy();
void LogarithmBaseFullStudy();
void ReciprocalFullStudy();
void RationalFullStudy();
void LinearTimesExpFullStudy();
void NaturalLogarithmFullStudy();

// The type routines (types 26-29 with the curve's position, 65-68 without).
void VerticalAsymptotesWithPosition();
void HorizontalAsymptotesWithPosition();
void ObliqueAsymptotesWithPosition();
void AllAsymptotesWithPosition();
void VerticalAsymptotes();
void HorizontalAsymptotes();
void ObliqueAsymptotes();
void AllAsymptotes();

}  // namespace common::function_studies

// Problems that keep a whole study with its graph as they stand.
#include "core/generation/problem_context.h"
#include "generators/common/function_studies/function_studies.h"

namespace common::function_studies {

namespace {

// The full studies ask for the graph and for the curve's position against its asymptotes.
StudyFlags FullStudy() {
  StudyFlags flags;
  flags.WithGraph = true;
  flags.AsymptotePosition = true;
  return flags;
}

}  // namespace

void LinearFullStudy() {
  // The two flags passed to DrawLinear are never true together, so kind 2 draws a general line.
  const int kind = Ctx().ProbVariant % 3;  // a constant, a line through the origin, any line
  Study(DrawLinear(kind == 1, kind == 0), FullStudy());
}
void QuadraticFullStudy() { Study(DrawQuadratic(), FullStudy()); }
void SquareRootFullStudy() { Study(DrawSquareRoot(), FullStudy()); }
void FactoredCubicFullStudy() { Study(DrawFactoredCubic(), FullStudy()); }
void ExponentialBaseFullStudy() { Study(DrawExponentialBase(), FullStudy()); }
void NaturalExponentialFullStudy() { Study(DrawNaturalExponential(), FullStudy()); }
void LogarithmBaseFullStudy() { Study(DrawLogarithmBase(), FullStudy()); }
void ReciprocalFullStudy() { Study(DrawReciprocal(), FullStudy()); }
void LinearTimesExpFullStudy() { Study(DrawLinearTimesExp(), FullStudy()); }
void NaturalLogarithmFullStudy() { Study(DrawNaturalLogarithm(), FullStudy()); }

void RationalFullStudy() {
  // Out of nine variants, linear over quadratic and constant over quadratic take two each, and
  // quadratic over linear takes only remainder 5. Homographic and square over linear take one each
  // in both forms.
  switch (Ctx().ProbVariant % 9) {
    case 0:
    case 4: Study(DrawLinearOverQuadratic(), FullStudy()); break;
    case 1: Study(DrawHomographic(true), FullStudy()); break;
    case 7: Study(DrawHomographic(false), FullStudy()); break;
    case 2:
    case 6: Study(DrawConstantOverQuadratic(), FullStudy()); break;
    case 3: Study(DrawSquareOverLinear(true), FullStudy()); break;
    case 8: Study(DrawSquareOverLinear(false), FullStudy()); break;
    default: Study(DrawQuadraticOverLinear(), FullStudy()); break;
  }
}

namespace {

// A study without its graph, for an exercise that keeps only some pieces.
StudyFlags PiecesOnly() {
  // Only the asymptote position is set, so the full graph is not part of these pieces.
  StudyFlags flags;
  flags.AsymptotePosition = true;
  return flags;
}

void WritePieces(const std::string& key, const StudyPieces& p, const std::string& first, const std::string& second,
                 const std::string& noneKey) {
  Ctx().ProbStatement = T(key) + ":&LF&SP=10:" + p.Function + "&LF";
  // The solution is the first piece, followed by the second. When the second piece is empty, the
  // "none" text stands in its place, for example NoExtremos for a function with no extremum.
  Ctx().ProbSolution = first + (second.empty() ? "&SP=10:" + T(noneKey) + ".&LF" : second);
}

}  // namespace

void MonotonicityExtrema() {
  StudyPieces p;
  // The variant's remainder by eight chooses among seven families. Square over linear appears in
  // both of its forms.
  switch (Ctx().ProbVariant % 8) {
    case 0: p = Study(DrawLinearOverQuadratic(), PiecesOnly()); break;
    case 1: p = Study(DrawLinearTimesExp(), PiecesOnly()); break;
    case 2: p = Study(DrawSquareOverLinear(true), PiecesOnly()); break;
    case 3: p = Study(DrawQuadratic(), PiecesOnly()); break;
    case 4: p = Study(DrawQuadraticOverLinear(), PiecesOnly()); break;
    case 5: p = Study(DrawFactoredCubic(), PiecesOnly()); break;
    case 6: p = Study(DrawSquareOverLinear(false), PiecesOnly()); break;
    default: p = Study(DrawConstantOverQuadratic(), PiecesOnly()); break;
  }
  WritePieces("HallarExtremos_Creci", p, p.Monotonicity, p.Extrema, "NoExtremos");
}

void ConcavityInflection() {
  StudyPieces p;
  // This exercise uses five families, chosen by the variant's remainder by five.
  switch (Ctx().ProbVariant % 5) {
    case 0: p = Study(DrawLinearOverQuadratic(), PiecesOnly()); break;
    case 1: p = Study(DrawLinearTimesExp(), PiecesOnly()); break;
    case 2: p = Study(DrawReciprocal(), PiecesOnly()); break;
    case 3: p = Study(DrawFactoredCubic(), PiecesOnly()); break;
    default: p = Study(DrawConstantOverQuadratic(), PiecesOnly()); break;
  }
  WritePieces("HallarConcav_Inflex", p, p.Concavity, p.Inflection, "NoInflexion");
}

}  // namespace common::function_studies

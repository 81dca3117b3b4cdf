// Exercises that ask only for the asymptotes of a function: the family comes
// from the problem's variant, the study is made without its graph, and the
// statement and solution are rewritten from its asymptote pieces.
#include "core/generation/problem_context.h"
#include "generators/common/function_studies/function_studies.h"

namespace common::function_studies {

namespace {

// Each family maps in StudyOf to one function draw; FamiliesFor lists which families serve which
// exercise.
enum class Family {
  Exponential, LinearTimesExp, SquareAtOrigin, SquareOverLinear, MonicHomographic, Homographic, Reciprocal,
  QuadraticOverLinear, ConstantOverQuadratic, LinearOverQuadratic, ExponentialBase, NaturalLogarithm, LogarithmBase
};

// Every call draws a new random function, so calling it twice studies two different draws.
StudyPieces StudyOf(Family family, const StudyFlags& flags) {
  switch (family) {
    case Family::Exponential: return Study(DrawNaturalExponential(), flags);
    case Family::LinearTimesExp: return Study(DrawLinearTimesExp(), flags);
    case Family::SquareAtOrigin: return Study(DrawSquareOverLinear(true), flags);
    case Family::SquareOverLinear: return Study(DrawSquareOverLinear(false), flags);
    case Family::MonicHomographic: return Study(DrawHomographic(true), flags);
    case Family::Homographic: return Study(DrawHomographic(false), flags);
    case Family::Reciprocal: return Study(DrawReciprocal(), flags);
    case Family::QuadraticOverLinear: return Study(DrawQuadraticOverLinear(), flags);
    case Family::ConstantOverQuadratic: return Study(DrawConstantOverQuadratic(), flags);
    case Family::LinearOverQuadratic: return Study(DrawLinearOverQuadratic(), flags);
    case Family::ExponentialBase: return Study(DrawExponentialBase(), flags);
    case Family::NaturalLogarithm: return Study(DrawNaturalLogarithm(), flags);
    case Family::LogarithmBase: return Study(DrawLogarithmBase(), flags);
  }
  // Reached only for a value outside the enumerators, and gives empty pieces.
  return {};
}

// The families each exercise draws from, by the variant's remainder.
const std::vector<Family>& FamiliesFor(Asymptotes kind) {
  using F = Family;
  // Eight families each for vertical and horizontal, so variant 10 picks index 2: Reciprocal here,
  // MonicHomographic below.
  static const std::vector<F> vertical = {F::SquareAtOrigin, F::MonicHomographic, F::Reciprocal,
                                          F::SquareOverLinear, F::QuadraticOverLinear, F::Homographic,
                                          F::NaturalLogarithm, F::LogarithmBase};
  static const std::vector<F> horizontal = {F::LinearOverQuadratic, F::LinearTimesExp, F::MonicHomographic,
                                            F::Reciprocal, F::ConstantOverQuadratic, F::Exponential,
                                            F::Homographic, F::ExponentialBase};
  // Only the three quadratic-over-linear families.
  static const std::vector<F> oblique = {F::SquareAtOrigin, F::SquareOverLinear, F::QuadraticOverLinear};
  // 17 entries, with six families listed twice, so each of those comes up for two remainders out
  // of 17; the two logarithm families are absent.
  static const std::vector<F> all = {F::Exponential, F::LinearTimesExp, F::SquareAtOrigin, F::MonicHomographic,
                                     F::Reciprocal, F::QuadraticOverLinear, F::SquareOverLinear,
                                     F::ConstantOverQuadratic, F::Homographic, F::LinearOverQuadratic,
                                     F::ExponentialBase, F::SquareAtOrigin, F::MonicHomographic, F::Reciprocal,
                                     F::QuadraticOverLinear, F::SquareOverLinear, F::Homographic};
  switch (kind) {
    case Asymptotes::Vertical: return vertical;
    case Asymptotes::Horizontal: return horizontal;
    case Asymptotes::Oblique: return oblique;
    // All, and any value outside the enumerators, falls through to the full list.
    case Asymptotes::All: break;
  }
  return all;
}

// The piece, or the sentence that says there is none.
std::string PieceOr(const std::string& piece, const std::string& noneKey) {
  // Only the All exercise uses this, replacing an empty piece with the noneKey sentence at column
  // stop 10.
  return piece.empty() ? "&SP=10:" + T(noneKey) + ".&LF" : piece;
}

}  // namespace

void AsymptoteExercise(Asymptotes kind, bool position) {
  const std::vector<Family>& families = FamiliesFor(kind);
  // The variant modulo the list's size picks the family; vertical with variant 9 takes index 1,
  // MonicHomographic.
  const Family family = families[static_cast<size_t>(Ctx().ProbVariant) % families.size()];
  StudyFlags flags;
  // Every other study flag keeps its default; position only turns on AsymptotePosition.
  flags.AsymptotePosition = position;
  const StudyPieces p = StudyOf(family, flags);

  // Read at static_cast<int>(kind), so the four keys must stay in the order of Asymptotes' values.
  // The position form appends "_pos", as in "HallarAV_pos".
  static const char* const kKeys[] = {"HallarAV", "HallarAH", "HallarAO", "HallarAV_AH_AO"};
  const std::string key = std::string(kKeys[static_cast<int>(kind)]) + (position ? "_pos" : "");
  // The heading's text, then the drawn function alone on a line at column stop 10.
  Ctx().ProbStatement = T(key) + ":&LF&SP=10:" + p.Function + "&LF";
  switch (kind) {
    // A single-kind exercise copies its piece as it is, empty or not.
    case Asymptotes::Vertical: Ctx().ProbSolution = p.VerticalAsymptotes; break;
    case Asymptotes::Horizontal: Ctx().ProbSolution = p.HorizontalAsymptotes; break;
    case Asymptotes::Oblique: Ctx().ProbSolution = p.ObliqueAsymptotes; break;
    case Asymptotes::All:
      // Each missing kind gets its sentence, so the solution always has three parts, in vertical,
      // horizontal, oblique order.
      Ctx().ProbSolution = PieceOr(p.VerticalAsymptotes, "NoAV") + PieceOr(p.HorizontalAsymptotes, "NoAH") +
                           PieceOr(p.ObliqueAsymptotes, "NoAO");
      break;
  }
}

// The eight entry points: each kind, with the position flag on and off.
void VerticalAsymptotesWithPosition() { AsymptoteExercise(Asymptotes::Vertical, true); }
void HorizontalAsymptotesWithPosition() { AsymptoteExercise(Asymptotes::Horizontal, true); }
void ObliqueAsymptotesWithPosition() { AsymptoteExercise(Asymptotes::Oblique, true); }
void AllAsymptotesWithPosition() { AsymptoteExercise(Asymptotes::All, true); }
void VerticalAsymptotes() { AsymptoteExercise(Asymptotes::Vertical, false); }
void HorizontalAsymptotes() { AsymptoteExercise(Asymptotes::Horizontal, false); }
void ObliqueAsymptotes() { AsymptoteExercise(Asymptotes::Oblique, false); }
void AllAsymptotes() { AsymptoteExercise(Asymptotes::All, false); }

}  // namespace common::function_studies

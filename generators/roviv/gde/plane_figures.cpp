// Right triangles, rectangles, isosceles triangles, squares, trapezoids, a
// rhombus, a regular octagon and circles: a few whole lengths in centimetres,
// up to three lettered questions about lengths, perimeters and areas.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/services/random_vectors.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/roviv/gde/gde_routines.h"

namespace gde {

using namespace kit;

namespace {

// One answer: its markup and whether it is an area.
struct Answer {
  // Number or Figures markup of the value without its unit; Solution appends the unit from Area.
  std::string Text;
  bool Area = false;
};

// Length and Area keep Number's markup; the Rounded pair pass the value through Figures with 5,
// for results that π or √2 leave non-whole.
Answer Length(double v) { return {Number(v), false}; }
Answer Area(double v) { return {Number(v), true}; }
Answer RoundedLength(double v) { return {Figures(v, 5), false}; }
Answer RoundedArea(double v) { return {Figures(v, 5), true}; }

// Area answers take square centimetres, all others centimetres.
const char* Unit(const Answer& a) { return a.Area ? " cm^2" : " cm"; }

// The lettered answers joined, or a single answer after its lead-in.
std::string Solution(const std::vector<Answer>& answers, const std::string& leadIn = "&SP=10: ") {
  // Every caller passes one to three answers. A single answer follows leadIn; two or more get
  // labels from 'a' on, each answer's unit written before the next ';' and label. For 5 cm, 12 cm
  // and 6 cm^2 this gives &SP=10:, label a, 5, cm;, label b, 12, cm;, label c, 6, cm^2 and .&LF.
  if (answers.size() == 1) return leadIn + answers[0].Text + Unit(answers[0]) + ".&LF";
  std::string s = "&SP=10: " + QuestionLabel('a', LabelForm::Space) + " " + answers[0].Text;
  for (size_t i = 1; i < answers.size(); ++i)
    s += std::string(Unit(answers[i - 1])) + ";    " + QuestionLabel(static_cast<char>('a' + i), LabelForm::Space) + " " +
         answers[i].Text;
  return s + Unit(answers.back()) + ".&LF";
}

// Values placed in statements carry their unit after a &-joined space; answers get theirs from
// Solution instead.
std::string Cm(double v) { return Number(v) + "& cm"; }
std::string Cm2(double v) { return Number(v) + "& cm^2"; }

struct Triple {
  double A = 0, B = 0, C = 0;
};

// Whole lengths drawn by RandomIntLengthVector2. The routines below use A and B as legs and C as
// hypotenuse of one right triangle, so one draw serves triangles, rectangles with diagonal C and
// trapezoids.
Triple DrawTriple() {
  Triple t;
  RandomIntLengthVector2(t.A, t.B, t.C, 100, false);
  return t;
}

// The case is the variant modulo n: variant 12 with n = 5 selects case 2.
int Kind(int n) { return static_cast<int>(Ctx().ProbVariant % n); }

// The statement is the module text under key with its placeholders filled; the solution is stored
// as given.
void Write(const char* key, const PlaceholderFiller& fill, const std::string& solution) {
  Ctx().ProbStatement = fill.Apply(GetTextMAT(key));
  Ctx().ProbSolution = solution;
}

}  // namespace

void Pythagoras() {
  const auto [A, B, C] = DrawTriple();
  PlaceholderFiller fill;
  // All four placeholders are set in every case, and each text uses those it needs; AT is the
  // triangle's area A·B/2. With A = 3, B = 4, C = 5, case 0 answers 5 cm, 12 cm and 6 cm^2.
  fill.Set("A", Cm(A)).Set("B", Cm(B)).Set("C", Cm(C)).Set("AT", Cm2(A * B / 2));
  switch (Kind(5)) {
    case 0: return Write("ThPitag_Tri_CatCat_HipAreaPer", fill, Solution({Length(C), Length(A + B + C), Area(A * B / 2)}));
    case 1: return Write("ThPitag_Rec_BasDia_AltAreaPer", fill, Solution({Length(A), Length(2 * A + 2 * B), Area(A * B)}));
    case 2: return Write("ThPitag_Tri_CatArea_CatHipPer", fill, Solution({Length(A), Length(C), Length(A + B + C)}));
    case 3: return Write("ThPitag_Rec_BasAlt_DiaAreaPer", fill, Solution({Length(C), Length(2 * A + 2 * B), Area(A * B)}));
    default: return Write("ThPitag_Tri_CatHip_CatAreaPer", fill, Solution({Length(A), Length(A + B + C), Area(A * B / 2)}));
  }
}

void PolygonAreas() {
  const auto [A, B, C] = DrawTriple();
  // b2 exceeds b1 by the leg B, so a trapezoid of height A has a slanted side C, which case 5 adds
  // to the perimeter. A = 3, B = 4, C = 5, b1 = 6: b2 = 10, area 24 cm^2, perimeter 6 + 10 + 3 + 5
  // = 24 cm.
  const double b1 = RandomInRange(3, 12, 1, true), b2 = b1 + B;
  PlaceholderFiller fill;
  switch (Kind(8)) {
    case 0:
      fill.Set("A", Cm(A));
      return Write("2DRec1_Cua_Lad_Are_Per", fill, Solution({Area(A * A), Length(4 * A)}));
    case 1:
      fill.Set("AC", Cm2(A * A));
      return Write("2DRec1_Cua_Are_Lad_Per", fill, Solution({Length(A), Length(4 * A)}));
    case 2:
      fill.Set("B1", Cm(b1)).Set("B2", Cm(b2)).Set("A", Cm(A));
      // A lone answer follows the lead-in without labels; this lead-in has two spaces after the
      // colon.
      return Write("2DRec1_Tra_Bas_bas_alt_Are", fill, Solution({RoundedArea((b2 + b1) * A / 2)}, "&SP=10:  "));
    case 3:
      fill.Set("B", Cm(B)).Set("A", Cm(A));
      return Write("2DRec1_Rec_Lad_Lad_Are_Per", fill, Solution({Area(B * A), Length(2 * B + 2 * A), Length(C)}));
    case 4: {
      // The side of a rhombus is at least its height: the longer leg is the side.
      const double side = std::max(A, B), height = std::min(A, B);
      fill.Set("B", Cm(side)).Set("A", Cm(height));
      return Write("2DRec1_Rom_Lad_Alt_Are", fill, Solution({Area(side * height)}, "&SP=10: "));
    }
    case 5:
      fill.Set("B1", Cm(b1)).Set("B2", Cm(b2)).Set("A", Cm(A));
      return Write("2DRec1_TraR_Bas_Bas_alt_Are_Per", fill,
                   Solution({RoundedArea((b2 + b1) * A / 2), Length(b2 + b1 + A + C)}));
    case 6: {
      // For a regular octagon of side A the apothem is A/(2(√2 − 1)) and the area, perimeter times
      // apothem over 2, is 2A²/(√2 − 1): A = 3 gives an apothem near 3.6213 and an area near
      // 43.456 cm^2.
      const double root = std::sqrt(2.0) - 1;
      fill.Set("A", Cm(A)).Set("AP", Figures(A / 2 / root, 5) + "& cm");
      return Write("2DRec1_Oct_Lad_Apo_Are_Per", fill, Solution({Length(8 * A), RoundedArea(2 * A * A / root)}));
    }
    default:
      fill.Set("B", Cm(B)).Set("A", Cm(A));
      return Write("2DRec1_Tri_Bas_Alt_Are", fill, Solution({Area(B * A / 2)}, "&SP=10:  "));
  }
}

void CircleAreas() {
  // r2 exceeds r1 by 5 to 20, so the ring of the last case has a positive area.
  const double r1 = RandomInRange(5, 40, 1, true);
  const double r2 = r1 + RandomInRange(5, 20, 1, true);
  const double angle = RandomInRange(20, 160, 1, true);
  // With r1 = 10, case 0 answers about 314.16 cm^2 and 62.832 cm.
  const double pi = Ctx().Pi;
  PlaceholderFiller fill;
  fill.Set("R1", Cm(r1)).Set("R2", Cm(r2)).Set("ANG", Number(angle) + "°");
  switch (Kind(3)) {
    case 0: return Write("2DCur3_Cir_rad_Are_Per", fill, Solution({RoundedArea(pi * r1 * r1), RoundedLength(2 * pi * r1)}));
    case 1: return Write("2DCur3_Sec_rad_ang_Are", fill, Solution({RoundedArea(pi * r1 * r1 * angle / 360)}));
    default: return Write("2DCur3_Cor_rad_rad_Are", fill, Solution({RoundedArea((r2 * r2 - r1 * r1) * pi)}));
  }
}

void PythagorasApplications() {
  const auto [A, B, C] = DrawTriple();
  PlaceholderFiller fill;
  switch (Kind(5)) {
    case 0:
      // An isosceles triangle with base 2B and height A splits into two right triangles with legs
      // A and B, so its equal sides are C, its perimeter 2C + 2B and its area A·B.
      fill.Set("2B", Cm(2 * B)).Set("A", Cm(A));
      return Write("ThPit2_TriIsos_Bas_Alt_Are_LadIgu_Per", fill, Solution({Length(C), Length(2 * C + 2 * B), Area(A * B)}));
    case 1:
      // Given the rectangle's area A·B and side A, the answers are the other side B, the diagonal
      // C and the perimeter.
      fill.Set("AR", Cm2(A * B)).Set("A", Cm(A));
      return Write("ThPit2_Rect_Alt_Are_Bas_Dia_Per", fill, Solution({Length(B), Length(C), Length(2 * B + 2 * A)}));
    case 2:
      fill.Set("PR", Cm(2 * B + 2 * A)).Set("B", Cm(B));
      return Write("ThPit2_Rect_Bas_Per_Alt_Dia_Are", fill, Solution({Length(A), Length(C), Area(A * B)}));
    case 3:
      // Given the perimeter and leg B, the answers are the other leg A, the hypotenuse C and the
      // area A·B/2.
      fill.Set("PT", Cm(A + B + C)).Set("B", Cm(B));
      return Write("ThPit2_TriRec_Cat_Per_Cat_Hip_Are", fill, Solution({Length(A), Length(C), Area(A * B / 2)}));
    default:
      // Given the height A and the perimeter 2C + 2B, the answers are the equal side C, the base
      // 2B and the area A·B.
      fill.Set("A", Cm(A)).Set("PT", Cm(2 * C + 2 * B));
      return Write("ThPit2_TriIsos_Per_Alt_Bas_LadIgu_Are", fill, Solution({Length(C), Length(2 * B), Area(A * B)}));
  }
}

}  // namespace gde

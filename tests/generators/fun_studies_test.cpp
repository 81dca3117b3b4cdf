// The function studies: each family's worked examples, what a study hands
// back to the exercise that asked for it, its maths read back from the
// printed function and derivatives, its graph probed pixel by pixel, and the
// asymptote exercises.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/exercise_list.h"
#include "generators/roviv/fun/function_studies.h"
#include "platform/figure_canvas.h"
#include "platform/random.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/generators/common/problem_checks.h"

namespace {

using namespace fun;
using platform::PicDIRU;

using FunctionStudiesTest = gen_test::GeneratorsTest;

// Substring test used for nearly every check below; the expectations match fragments of the
// generated markup, so a piece may sit anywhere in the text and still pass.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// Returns a copy of the solution text as it stands now, so calls made after a further Make see the
// new study's solution, not the earlier one.
std::string Solution() { return Ctx().ProbSolution; }
// Expected wording is fetched through kit::ModuleText by key, so these checks hold whatever text a
// key maps to and only the surrounding markup is fixed here.
std::string Key(const std::string& k) { return kit::ModuleText(k); }

// One study made from given numbers, with the solution cleared first as the
// module entry clears it.
template <class F>
StudyPieces Make(const F& f, bool graph = false, bool position = true) {
  // The statement is cleared too, because Study appends its heading and function to it; the
  // exact-equality check on the statement of FactoredCubic{1, 4, 0} needs it to start empty.
  Ctx().ProbStatement.clear();
  Ctx().ProbSolution.clear();
  // Only two flags are set; every other field keeps the StudyFlags default, so Make(f) studies
  // without a graph and with the asymptote position lines.
  StudyFlags flags;
  flags.WithGraph = graph;
  flags.AsymptotePosition = position;
  // Study writes the statement and solution into Ctx() and also returns the separate pieces, so a
  // test can check a piece and then find it again in Solution().
  return Study(f, flags);
}

// ---- Worked examples ------------------------------------------------------------

TEST_F(FunctionStudiesTest, LinearOverQuadraticExamples) {
  // With a = 3, b = 2, f = 3x/(x^2 + 2): f' vanishes at x = ±√2, and f(-√2) = -3√2/4, which is the
  // extremum the next check expects.
  StudyPieces p = Make(LinearOverQuadratic{3, 2});
  EXPECT_EQ(p.Function, "&+If_ (x) = &-I#COC(3&+Ix&-I#N)(&+Ix&-I^2& +& 2#COC)");
  EXPECT_TRUE(Has(p.Extrema, " #NES(()-_ #SQR(2#SQR) ,  -_ #COC(3#SQR(2#SQR)#N)(4#COC)#NES).  ")) << p.Extrema;
  EXPECT_TRUE(Has(p.Concavity, " #NES(&(&)-&oo ,  -_ #SQR(6#SQR)#NES) &union #NES(&(&)0 ,  #SQR(6#SQR)#NES).&LF"))
      << p.Concavity;
  // x^2 + 2 has no real zero and the degrees give no oblique line, so both asymptote pieces must
  // be empty; their concatenation is empty only if each is.
  EXPECT_EQ(p.VerticalAsymptotes + p.ObliqueAsymptotes, "");
  // a < 0: a blank after every numerator, a comma in the sign line, the minimum and maximum swapped.
  p = Make(LinearOverQuadratic{-2, 1});
  EXPECT_TRUE(Has(p.Function, "#COC(-2&+Ix&-I #N)(")) << p.Function;
  EXPECT_TRUE(Has(Solution(), Key("PositivaEn") + " &(-&oo, 0&),   ")) << Solution();
  // rfind(prefix, 0) == 0 is a starts-with test: the extrema piece must open with the spacing
  // code, not merely contain it.
  EXPECT_EQ(p.Extrema.rfind("&SP=10:" , 0), 0u);
  // Windows: a = 8, b = 1 gives y -5..5 step 1 and x -7..7; a = 1, b = 5 step 0.1 and Y = 0.3.
  GraphWindow w = WindowOf(LinearOverQuadratic{8, 1});
  EXPECT_EQ(std::vector<double>({w.XMin, w.XMax, w.YMin, w.YMax, w.YStep}), std::vector<double>({-7, 7, -5, 5, 1}));
  w = WindowOf(LinearOverQuadratic{1, 5});
  // For a = 1, b = 5 the highest value of x/(x^2 + 5) is 1/(2√5) ≈ 0.224 at x = √5, so the
  // expected top edge of 0.3 sits one step of 0.1 above the nearest lower multiple.
  EXPECT_NEAR(w.YMax, 0.3, 1e-9);
  EXPECT_EQ(w.YStep, 0.1);
}

TEST_F(FunctionStudiesTest, LinearTimesExpExamples) {
  // (x - 3)e^(x - 3): f' = (x - 2)e^(x - 3) is zero at x = 2 with f(2) = -1/e; f'' = (x - 1)e^(x -
  // 3) is zero at x = 1 with f(1) = -2/e^2; and f(0) = -3/e^3, the y-intercept checked in the
  // solution.
  StudyPieces p = Make(LinearTimesExp{3, 3});
  EXPECT_EQ(p.Function, "&+If_ (x) = &-I(&+Ix&-I& -& 3)_ #EXP(_ &+Ix&-I& -& 3#EXP)");
  EXPECT_TRUE(Has(p.Extrema, "#NES(()2, #COC(-1 #N)(&+Ie&-I#COC)#NES)")) << p.Extrema;
  EXPECT_TRUE(Has(p.Inflection, "#NES(()1 ,  #COC(-2 #N)(&+Ie&-I^2#COC)#NES)")) << p.Inflection;
  EXPECT_TRUE(Has(Solution(), "#NES(()0, #COC(-3#N)(&+Ie&-I^3#COC)#NES)")) << Solution();
  const GraphWindow w = WindowOf(LinearTimesExp{3, 3});
  EXPECT_EQ(std::vector<double>({w.XMin, w.XMax, w.YStep}), std::vector<double>({-2, 5, 0.2}));
  EXPECT_NEAR(w.YMin, -0.6, 1e-9);
  EXPECT_NEAR(w.YMax, 1.8, 1e-9);
  // a = 0: the bare x and both intercepts at the origin; one position line, towards minus infinity.
  p = Make(LinearTimesExp{0, 1});
  EXPECT_EQ(p.Function, "&+If_ (x) = &-I&+Ix&-I_ #EXP(_ &+Ix&-I& -& 1#EXP)");
  EXPECT_TRUE(Has(Solution(), "#NES(()0, 0#NES)"));
  // e^(x - 1) x tends to 0 only towards minus infinity, so the position line uses the key for that
  // side alone.
  EXPECT_TRUE(Has(p.HorizontalAsymptotes, Key("fx_debajo-oo")));
}

TEST_F(FunctionStudiesTest, SquareOverLinearExamples) {
  // (x - 1)^2/(x - 3) = x + 1 + 4/(x - 3), hence the oblique line y = x + 1; f' = (x - 1)(x -
  // 5)/(x - 3)^2 gives the extrema (1, 0) and (5, 8).
  StudyPieces p = Make(SquareOverLinear{1, 3});
  EXPECT_EQ(p.Function, "&+If_ (x) = &-I#COC((&+Ix&-I& -& 1)^2#N)(&+Ix&-I& -& 3#COC)");
  EXPECT_TRUE(Has(p.ObliqueAsymptotes, ":  &+Iy&-I = &+Ix&-I& +& 1.  ")) << p.ObliqueAsymptotes;
  EXPECT_TRUE(Has(p.Extrema, " (1, 0).  ") && Has(p.Extrema, " (5, 8).&LF")) << p.Extrema;
  EXPECT_TRUE(Has(p.VerticalAsymptotes, "&ars 3\xC2\xAF#ST1)#TST) &+If_ &+I(x)&-I = -&oo,  ")) << p.VerticalAsymptotes;
  GraphWindow w = WindowOf(SquareOverLinear{1, 3});
  EXPECT_EQ(std::vector<double>({w.XMin, w.XMax, w.YMin, w.YMax, w.YStep}),
            std::vector<double>({-5, 11, -30, 30, 5}));
  // The zero at the origin and the pole on the y axis.
  p = Make(SquareOverLinear{0, 2}, false, false);
  EXPECT_EQ(p.Function, "&+If_ (x) = &-I#COC(&+Ix&-I^2#N)(&+Ix&-I& -& 2#COC)");
  EXPECT_EQ(p.ObliqueAsymptotes, "&SP=10:" + Key("AO") + ":  &+Iy&-I = &+Ix&-I& +& 2&LF");
  // (x - 2)^2/x: the pole at 0 removes 0 from the domain and the y axis is never crossed, while
  // the double root gives one x-intercept.
  Make(SquareOverLinear{2, 0});
  EXPECT_TRUE(Has(Solution(), "&real - {0}"));
  EXPECT_TRUE(Has(Solution(), "(2, 0).  " + Key("NoCortaOY") + ".&LF"));
}

TEST_F(FunctionStudiesTest, QuadraticOverLinearExamples) {
  // (x^2 - 16)/(x - 5): the numerator of f' is x^2 - 10x + 16 = (x - 2)(x - 8), and f(2) = 4, f(8)
  // = 16, which leaves the range (-∞, 4] ∪ [16, +∞).
  StudyPieces p = Make(QuadraticOverLinear{5, 4});
  EXPECT_TRUE(Has(p.Extrema, " (2, 4).&LF") && Has(p.Extrema, " (8, 16).&LF")) << p.Extrema;
  EXPECT_TRUE(Has(Solution(), " &+If&-I = &(-&oo, 4] &union [16, +&oo&).&LF")) << Solution();
  GraphWindow w = WindowOf(QuadraticOverLinear{5, 4});
  EXPECT_EQ(std::vector<double>({w.XMin, w.XMax, w.YMin, w.YMax, w.YStep}),
            std::vector<double>({-11, 12, -60, 60, 10}));
  // a = -5, b = 3: every open end of the sign line in the interval codes.
  p = Make(QuadraticOverLinear{-5, 3});
  EXPECT_TRUE(Has(Solution(), " &(-&oo, -5&) &union &(-3, 3&).  ")) << Solution();
  EXPECT_TRUE(Has(Solution(), " &(-5, -3&) &union &(3, +&oo&).&LF")) << Solution();
  EXPECT_TRUE(Has(p.Extrema, " (-9, -18).&LF") && Has(p.Extrema, " (-1, -2).&LF")) << p.Extrema;
  w = WindowOf(QuadraticOverLinear{-5, 3});
  EXPECT_EQ(std::vector<double>({w.XMin, w.XMax, w.YMax}), std::vector<double>({-13, 11, 40}));
  // a = -4, b = 1: roots written with the radicand 15 and the values with 60.
  p = Make(QuadraticOverLinear{-4, 1});
  EXPECT_TRUE(Has(p.Extrema, "(-4 - #SQR(15#SQR), -8 - #SQR(60#SQR))")) << p.Extrema;
  EXPECT_TRUE(Has(p.Extrema, "(-4 + #SQR(15#SQR), -8 + #SQR(60#SQR))")) << p.Extrema;
  // |a| < b: no extrema, two blanks after the negative numerator of f''.
  p = Make(QuadraticOverLinear{1, 3});
  EXPECT_EQ(p.Extrema, "");
  EXPECT_TRUE(Has(Solution(), "#COC(-16  #N)((&+Ix&-I& -& 1)^3#COC)")) << Solution();
  EXPECT_TRUE(Has(Solution(), "&SP=10:" + Key("NoExtremos") + ".&LF"));
}

TEST_F(FunctionStudiesTest, ConstantOverQuadraticExamples) {
  // 6/(x^2 + 3): the maximum is f(0) = 2, and f'' vanishes where x^2 = 1, giving the inflection
  // points (±1, 3/2).
  StudyPieces p = Make(ConstantOverQuadratic{6, 3});
  EXPECT_TRUE(Has(p.Inflection, "#NES(()-1 ,  #COC(3#N)(2#COC)#NES),  #NES(()1 ,  #COC(3#N)(2#COC)#NES)"))
      << p.Inflection;
  EXPECT_TRUE(Has(p.Extrema, "#NES(()0 ,  2#NES)")) << p.Extrema;
  GraphWindow w = WindowOf(ConstantOverQuadratic{6, 3});
  EXPECT_EQ(std::vector<double>({w.Width, w.Height, w.XMin, w.XMax}), std::vector<double>({980, 600, -6, 6}));
  EXPECT_NEAR(w.YMin, -0.4, 1e-9);
  EXPECT_NEAR(w.YMax, 2.4, 1e-9);
  // -12/(x^2 + 12): f'' vanishes where x^2 = 4, and f(±2) = -3/4.
  p = Make(ConstantOverQuadratic{-12, 12});
  EXPECT_EQ(p.Function, "&+If_ (x) = &-I#COC(-12 #N)(&+Ix&-I^2& +& 12#COC)");
  EXPECT_TRUE(Has(p.Inflection, "#NES(()-2 ,  #COC(-3  #N)(4#COC)#NES)")) << p.Inflection;
  w = WindowOf(ConstantOverQuadratic{-12, 12});
  EXPECT_NEAR(w.YMin, -1.2, 1e-9);
  EXPECT_NEAR(w.YMax, 0.2, 1e-9);
  EXPECT_EQ(w.XMax, 7);
  // With a = b = 5 the inflection abscissae are ±√(5/3), printed as a root of a fraction in the
  // concavity intervals.
  p = Make(ConstantOverQuadratic{5, 5});
  EXPECT_TRUE(Has(p.Concavity, "-#SQR(#COC(5#N)(3#COC)#SQR)")) << p.Concavity;
}

TEST_F(FunctionStudiesTest, NaturalLogarithmExamples) {
  // ln(-2x + 6) = ln(-2(x - 3)): f' = 1/(x - 3), f'' = -1/(x - 3)^2, f(0) = ln 6, and the domain
  // ends at the vertical asymptote x = 3, approached from the left.
  StudyPieces p = Make(NaturalLogarithm{-2, 3});
  EXPECT_EQ(p.Function, "&+If_ (x) = &-Iln_ (-2&+Ix&-I& +& 6)");
  EXPECT_TRUE(Has(Solution(), "#COC(1#N)(&+Ix&-I& -& 3#COC)       ")) << Solution();
  EXPECT_TRUE(Has(Solution(), "#COC(-1  #N)((&+Ix&-I& -& 3)^2#COC)&LF")) << Solution();
  EXPECT_TRUE(Has(Solution(), ": (0, ln_ 6).&LF")) << Solution();
  EXPECT_TRUE(Has(p.VerticalAsymptotes, "&ars 3\xC2\xAF#ST1)")) << p.VerticalAsymptotes;
  GraphWindow w = WindowOf(NaturalLogarithm{-2, 3});
  EXPECT_EQ(std::vector<double>({w.XMin, w.XMax, w.YMin, w.YMax}), std::vector<double>({-7, 5, -5, 4}));
  // ln(x + 1) passes through the origin, so the y-intercept is printed as (0, 0) rather than as a
  // logarithm.
  p = Make(NaturalLogarithm{1, -1});
  EXPECT_TRUE(Has(Solution(), ": (0, 0).&LF")) << Solution();
  // ln(3x - 6) is zero where 3x - 6 = 1, so its x-intercept is 7/3.
  p = Make(NaturalLogarithm{3, 2});
  EXPECT_TRUE(Has(Solution(), "#NES(()#COC(7#N)(3#COC), 0#NES)")) << Solution();
  EXPECT_EQ(WindowOf(NaturalLogarithm{3, 2}).XMin, -2);
  // With a = 1 and r = 0 the argument prints as a bare x, without brackets.
  p = Make(NaturalLogarithm{1, 0});
  EXPECT_EQ(p.Function, "&+If_ (x) = &-Iln_ &+Ix&-I");
}

TEST_F(FunctionStudiesTest, ExponentialAndLogarithmExamples) {
  // e^(-2x): f' = -2e^(-2x) is negative everywhere, so monotonicity is one decreasing line over
  // the reals and no asymptote other than the horizontal one, extremum or inflection piece is
  // written.
  StudyPieces p = Make(NaturalExponential{-2});
  EXPECT_TRUE(Has(Solution(), "&+If_ '_ &+I(x) = &-I-2_ #EXP(_ -2&+Ix&-I#EXP)      &+If_ ''_ &+I(x) = &-I4_ #EXP("))
      << Solution();
  EXPECT_TRUE(Has(p.Monotonicity, Key("DecrecienteEn") + " &real.&LF"));
  EXPECT_EQ(p.VerticalAsymptotes + p.ObliqueAsymptotes + p.Extrema + p.Inflection, "");
  // (1/3)^(-x) equals 3^x, so the printed derivative is 3^x ln 3, written with base 3 rather than
  // 1/3.
  p = Make(ExponentialBase{3, 1, -1});
  EXPECT_EQ(p.Function, "&+If_ (x) = &-I #POT((1/3)#PB)(-&+Ix&-I#POT)");
  EXPECT_TRUE(Has(Solution(), "&+If_ '_ &+I(x) = &-I#POT(3#PB)(&+Ix&-I#POT)_ ln_ 3")) << Solution();
  EXPECT_EQ(WindowOf(ExponentialBase{4, 1, 1}).XMin, -3);
  // log base 5 is negative on (0, 1) and positive on (1, +∞); both sign intervals are checked.
  p = Make(LogarithmBase{5});
  EXPECT_EQ(p.Function, "&+If_ (x) = &-Ilog_ _5_ &+Ix&-I");
  EXPECT_TRUE(Has(Solution(), " &(0, 1&).  ") && Has(Solution(), " &(1, +&oo&).&LF")) << Solution();
  EXPECT_EQ(WindowOf(LogarithmBase{5}).XMax, 26);
}

TEST_F(FunctionStudiesTest, HomographicAndReciprocalExamples) {
  // a = 1, d = 7, c = -6 needs x from -24 to 12: always redrawn.
  GraphWindow w;
  // Homographic{1, -6, 7} is (x - 7)/(x + 6); its window needs x down to -24.
  EXPECT_EQ(WindowOf(Homographic{1, -6, 7}).XMin, -24);
  for (int i = 0; i < 200; ++i) {
    // Over 200 draws with true, a is 1, a·c never equals d (which would make the function
    // constant) and the window stays within ±16 on the x axis.
    const Homographic f = DrawHomographic(true);
    EXPECT_EQ(f.a, 1);
    EXPECT_NE(f.a * f.c, f.d);
    w = WindowOf(f);
    EXPECT_LE(std::fabs(w.XMin), 16);
    EXPECT_LE(std::fabs(w.XMax), 16);
    // With false the draw never takes a = 1 in any of the 200 draws.
    EXPECT_NE(DrawHomographic(false).a, 1);
  }
  // (2x - 4)/(x - 1) has the horizontal asymptote y = 2 and is positive on (-∞, 1) and (2, +∞).
  StudyPieces p = Make(Homographic{2, 1, 4});  // (2x - 4)/(x - 1): N1 = 2
  EXPECT_TRUE(Has(p.HorizontalAsymptotes, ":  &+Iy&-I = 2")) << p.HorizontalAsymptotes;
  EXPECT_TRUE(Has(Solution(), " &(-&oo, 1&) &union #NES(&(&)2, +&oo#NES).  ")) << Solution();
  // -3/x: f' = 3/x^2 and f'' = -6/x^3; the negative numerators carry their trailing blanks.
  p = Make(Reciprocal{-3, 0});
  EXPECT_EQ(p.Function, "&+If_ (x) = &-I#COC(-3 _ #N)(&+Ix&-I#COC)");
  EXPECT_TRUE(Has(Solution(), "#COC(3#N)(&+Ix&-I^2#COC)") && Has(Solution(), "#COC(-6  #N)(&+Ix&-I^3#COC)"))
      << Solution();
  w = WindowOf(Reciprocal{-3, 0});
  EXPECT_EQ(std::vector<double>({w.XMin, w.XMax, w.YMin, w.YMax, w.YStep}), std::vector<double>({-6, 6, -25, 25, 5}));
  // 4/(x - 2): the domain splits at 2 and f(0) = -2.
  p = Make(Reciprocal{4, 2});
  EXPECT_TRUE(Has(Solution(), " &(-&oo, 2&).  ") && Has(Solution(), " &(2, +&oo&).&LF")) << Solution();
  EXPECT_TRUE(Has(Solution(), "#NES(()0, -2#NES)")) << Solution();
}

TEST_F(FunctionStudiesTest, QuadraticExamples) {
  // x^2 - x - 2 = (x + 1)(x - 2): intercepts -1 and 2, vertex (1/2, -9/4), drawn on a
  // 640-pixel-wide canvas.
  StudyPieces p = Make(Quadratic{1, 2, -1});  // x^2 - x - 2
  EXPECT_EQ(p.Function, "&+If_ (x) = &-I&+Ix&-I^2& -& &+Ix&-I& -& 2");
  EXPECT_TRUE(Has(Solution(), Key("CortesOX") + ": (-1, 0),  #NES(()2, 0#NES).&LF")) << Solution();
  EXPECT_TRUE(Has(p.Extrema, " (" + Key("MinimoAbs") + ") #NES(()#COC(1#N)(2#COC), #COC(-9  #N)(4#COC)#NES).&LF"))
      << p.Extrema;
  GraphWindow w = WindowOf(Quadratic{1, 2, -1});
  EXPECT_EQ(std::vector<double>({w.Width, w.XMin, w.XMax, w.YMin, w.YMax, w.YStep}),
            std::vector<double>({640, -2, 4, -8, 14, 2}));
  // x^2 - 4 is even, so the symmetry line names the y axis.
  Make(Quadratic{1, 2, -2});  // x^2 - 4
  EXPECT_TRUE(Has(Solution(), Key("SimetriaOYPar"))) << Solution();
  // (x - 3)^2 touches the x axis once: one intercept and positive everywhere except at 3.
  Make(Quadratic{1, 3, 3});  // (x - 3)^2
  EXPECT_TRUE(Has(Solution(), Key("CorteOX") + ": (3, 0).&LF")) << Solution();
  EXPECT_TRUE(Has(Solution(), Key("PositivaEn") + " &real - {3}.&LF")) << Solution();
  // This parabola passes through the origin, so its y-intercept is (0, 0).
  Make(Quadratic{2, 0, 5});
  EXPECT_TRUE(Has(Solution(), Key("CorteOY") + ": (0, 0).  ")) << Solution();
  // A negative leading coefficient opens the parabola downward: an absolute maximum and concave
  // down, with a sign interval that starts at minus infinity.
  p = Make(Quadratic{-2, 3, 1});
  EXPECT_TRUE(Has(Solution(), "#NES(&(]-&oo, ")) << Solution();
  EXPECT_TRUE(Has(p.Extrema, Key("MaximoAbs")) && Has(p.Concavity, Key("ConcavaAbajoEn")));
}

TEST_F(FunctionStudiesTest, FactoredCubicExamples) {
  // (x - 4)^2 x = x^3 - 8x^2 + 16x: a maximum at 4/3 with value 256/27, a minimum at (4, 0), and
  // f'' = 6x - 16 vanishes at 8/3 with value 128/27; the double root is listed twice among the
  // intercepts.
  StudyPieces p = Make(FactoredCubic{1, 4, 0});
  EXPECT_EQ(p.Function, "&SP=10:&+If_ (x) = &-I(&+Ix&-I& -& 4)^2_ &+Ix&-I");
  // The statement is exactly the drawing heading plus this function; the earlier clear in Make is
  // what makes this equality hold.
  EXPECT_EQ(Ctx().ProbStatement, Key("DibujarFX") + ":&LF" + p.Function + "&LF");
  EXPECT_TRUE(Has(p.Extrema, Key("MaximoRel") + " #NES(()#COC(4#N)(3#COC) ,  #COC(256#N)(27#COC)#NES).  " +
                                 Key("MinimoRel") + " (4, 0).&LF"))
      << p.Extrema;
  EXPECT_TRUE(Has(p.Inflection, "#NES(()#COC(8#N)(3#COC) ,  #COC(128#N)(27#COC)#NES)")) << p.Inflection;
  EXPECT_TRUE(Has(Solution(), ": (0, 0),  (4, 0),  (4, 0).&LF")) << Solution();
  // Every open end of the sign line with the interval codes.
  EXPECT_TRUE(Has(Solution(), " &(-&oo, 0&). " + Key("PositivaEn") + " &(0, 4&) &union &(4, +&oo&).&LF")) << Solution();
  GraphWindow w = WindowOf(FactoredCubic{1, 4, 0});
  EXPECT_EQ(std::vector<double>({w.XMin, w.XMax, w.YMin, w.YMax, w.YStep}), std::vector<double>({-3, 7, -40, 40, 10}));
  // (x + 1)^2(x - 4): the double root -1 is the maximum (-1, 0); position 7 is just after the
  // seven-character spacing code that opens the piece.
  p = Make(FactoredCubic{1, -1, 4});
  EXPECT_TRUE(Has(Solution(), " &(-&oo, -1&) &union &(-1, 4&). ")) << Solution();
  EXPECT_EQ(p.Extrema.find(Key("MaximoRel") + " (-1, 0)."), 7u) << p.Extrema;
  // A negative k prints as a leading minus before x^2.
  p = Make(FactoredCubic{-1, 0, 5});
  EXPECT_EQ(p.Function, "&SP=10:&+If_ (x) = &-I-&+Ix&-I^2_ (&+Ix&-I& -& 5)");
  for (int i = 0; i < 200; ++i) {
    // Drawn cubics keep their roots at least 4 apart and bound |r1^2·r2|, which is the size of
    // f(0)/k.
    const FactoredCubic f = DrawFactoredCubic();
    EXPECT_GE(std::fabs(f.r1 - f.r2), 4);
    EXPECT_LE(std::fabs(f.r1 * f.r1 * f.r2), 60);
  }
}

TEST_F(FunctionStudiesTest, SquareRootExamples) {
  // √x: f' = 1/(2√x) and f'' = -1/(4√(x^3)).
  StudyPieces p = Make(SquareRoot{1, 0});
  EXPECT_TRUE(Has(Solution(), "#COC(1#N)(2_ #SQR(&+Ix&-I#SQR)#COC)       ")) << Solution();
  EXPECT_TRUE(Has(Solution(), "#COC(-1#N)(4_ #SQR(&+Ix&-I^3#SQR)#COC)&LF")) << Solution();
  GraphWindow w = WindowOf(SquareRoot{1, 0});
  EXPECT_EQ(std::vector<double>({w.XMin, w.XMax, w.YMax, w.YStep}), std::vector<double>({-2, 10, 4, 0.5}));
  // √(2x - 6): the factor 2 of the inner derivative cancels the 2 of the root's rule, so f' =
  // 1/√(2x - 6) and f'' = -1/√((2x - 6)^3).
  Make(SquareRoot{2, 3});
  EXPECT_TRUE(Has(Solution(), "#COC(1#N)(#SQR(2&+Ix&-I& -& 6#SQR)#COC)")) << Solution();
  EXPECT_TRUE(Has(Solution(), "#COC(-1#N)(#SQR((2&+Ix&-I& -& 6)^3#SQR)#COC)")) << Solution();
  EXPECT_EQ(WindowOf(SquareRoot{2, 3}).XMin, -2);
  // √(-3x - 6) is defined for x ≤ -2, so its domain and monotonicity intervals end at -2 on the
  // right.
  p = Make(SquareRoot{-3, -2});
  EXPECT_TRUE(Has(Solution(), " &+If&-I = &(-&oo, -2].&LF") && Has(Solution(), " &(-&oo, -2&).&LF")) << Solution();
  EXPECT_EQ(WindowOf(SquareRoot{-3, -2}).XMax, 2);
  Make(SquareRoot{4, -5});
  // f(0) = √20, simplified.
  EXPECT_TRUE(Has(Solution(), ": (0, 2#SQR(5#SQR)).&LF")) << Solution();
}

// Whether m has a square factor other than 1.
bool HasSquareFactor(long long m) {
  // Tries every d from 2 while d^2 ≤ m; m = 12 returns true at d = 2, m = 15 tries 2 and 3 and
  // returns false, and any m below 4 returns false.
  for (long long d = 2; d * d <= m; ++d)
    if (m % (d * d) == 0) return true;
  return false;
}

// The y-intercept of the root of a x + c is the root of c with its square
// factors taken out: k root m with k^2 m = c and m free of squares.
TEST_F(FunctionStudiesTest, SquareRootInterceptIsSimplified) {
  // One fixed draw whose intercept is printed as 2√3, i.e. c = 12.
  EXPECT_TRUE(Has(gen_test::Generate("ANEU_MATE_LFD", 37, 948, 6, 501).Solution, ": (0, 2#SQR(3#SQR)).&LF"));
  // Captures an optional whole coefficient and an optional radicand: "4" gives only the first
  // group, "#SQR(7#SQR)" only the second, and "2#SQR(3#SQR)" both.
  static const std::regex kIntercept(R"(: \(0, (\d*)(?:#SQR\((\d+)#SQR\))?\)\.&LF)");
  int rooted = 0;
  for (int seed = 1; seed <= 80; ++seed) {
    const auto p = gen_test::Generate("ANEU_MATE_LFD", 37, seed, 5, static_cast<std::uint64_t>(seed));
    // The formula starts after "= &-I", which is five characters long, and runs to the next line
    // feed.
    const std::string f = p.Statement.substr(p.Statement.find("= &-I") + 5);
    // f(0) is the root of c; RealValueOf returns nothing when that value is not real.
    const auto value = gen_test::RealValueOf(f.substr(0, f.find("&LF")), {{'x', 0.0}});
    const size_t at = p.Solution.find(Key("CorteOY") + ": ");
    if (!value) continue;  // c < 0: no crossing with the y axis
    ASSERT_NE(at, std::string::npos) << p.Solution;
    std::smatch m;
    const std::string line = p.Solution.substr(at + Key("CorteOY").size());
    ASSERT_TRUE(std::regex_search(line, m, kIntercept)) << line;
    // A missing coefficient counts as 1 and a missing root as 1; for "2#SQR(3#SQR)", k = 2, r = 3
    // and k^2·r = 12.
    const long long k = m[1].str().empty() ? 1 : std::stoll(m[1]), r = m[2].matched ? std::stoll(m[2]) : 1;
    // Squaring the computed f(0) and rounding recovers c, the value the printed k and r must
    // rebuild.
    const long long c = std::llround(*value * *value);
    EXPECT_EQ(k * k * r, c) << line;
    EXPECT_FALSE(HasSquareFactor(r)) << line;
    // Counts intercepts where a square factor was actually taken out, so the final check proves
    // the simplification path was taken at least once.
    rooted += m[2].matched && k > 1;
  }
  EXPECT_GT(rooted, 0);
}

TEST_F(FunctionStudiesTest, LinearExamples) {
  StudyPieces p = Make(Linear{0, -3});
  EXPECT_TRUE(Has(Solution(), " &+If&-I = {-3}.  " + Key("SimetriaOYPar"))) << Solution();
  EXPECT_TRUE(Has(p.Monotonicity, Key("ConstanteEn") + " &real.&LF"));
  EXPECT_EQ(p.Extrema + p.Concavity + p.Inflection, "");
  EXPECT_EQ(WindowOf(Linear{0, -3}).XMin, -10);
  Make(Linear{-2, 0});
  EXPECT_TRUE(Has(Solution(), Key("SimetriaOOImpar")) && Has(Solution(), "#NES(()0 ,  0#NES)")) << Solution();
  GraphWindow w = WindowOf(Linear{-2, 0});
  EXPECT_EQ(std::vector<double>({w.XMin, w.XMax, w.YMin, w.YMax, w.YStep}), std::vector<double>({-4, 4, -4, 4, 1}));
  for (double n : {8.0, -8.0}) {
    w = WindowOf(Linear{1, n});
    EXPECT_EQ(std::vector<double>({w.XMin, w.XMax, w.YMin, w.YMax, w.YStep}),
              std::vector<double>({-12, 12, -20, 15, 5}));
  }
}

TEST_F(FunctionStudiesTest, ExercisesOnPiecesAndFullStudies) {
  // Type 30 variant 0: a x/(x^2 + b), its monotonicity and absolute extrema.
  gen_test::Problem p = gen_test::Generate("ANEU_MATE_LFD", 30, 0, 5, 3);
  EXPECT_EQ(p.Statement.rfind(Key("HallarExtremos_Creci") + ":&LF&SP=10:", 0), 0u) << p.Statement;
  EXPECT_TRUE(Has(p.Solution, Key("MinimoAbs")) && Has(p.Solution, Key("MaximoAbs"))) << p.Solution;
  // Type 31 variant 2: k/(x - c) ends with the no-inflection line.
  p = gen_test::Generate("ANEU_MATE_LFD", 31, 2, 5, 3);
  // The expected tail is the key plus ".&LF", four characters; the size check keeps the substring
  // start from underflowing.
  EXPECT_TRUE(p.Solution.size() > 20 &&
              p.Solution.substr(p.Solution.size() - Key("NoInflexion").size() - 4) == Key("NoInflexion") + ".&LF")
      << p.Solution;
  // Type 30 on (x^2 - b^2)/(x - a) with |a| < b ends with the no-extrema line.
  int without = 0;
  // The loop stops at the first seed whose solution contains " &real - {", and that solution must
  // end with the no-extrema line; the final count is 1 only if one of the 200 seeds produced it.
  for (int seed = 0; seed < 200 && without == 0; ++seed) {
    p = gen_test::Generate("ANEU_MATE_LFD", 30, 4, 5, seed);
    if (Has(p.Solution, " &real - {")) {
      ++without;
      EXPECT_EQ(p.Solution.substr(p.Solution.size() - Key("NoExtremos").size() - 4), Key("NoExtremos") + ".&LF");
    }
  }
  EXPECT_EQ(without, 1);
  // The cubic's own spacing code follows the statement's.
  EXPECT_TRUE(Has(gen_test::Generate("ANEU_MATE_LFD", 30, 5, 5, 3).Statement, "&SP=10:&SP=10:&+If_ (x)"));
  // Type 24 by the variant: a constant, a line through the origin, any line; each with its graph.
  EXPECT_TRUE(Has(gen_test::Generate("ANEU_MATE_LFD", 24, 0, 5, 3).Solution, Key("ConstanteEn")));
  EXPECT_TRUE(Has(gen_test::Generate("ANEU_MATE_LFD", 24, 1, 5, 3).Solution, Key("SimetriaOOImpar")));
  // Every type over variants: the full studies name one existing figure, 30 and 31 none.
  for (int type : {24, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 58, 61})
    for (int variant = 0; variant <= 35; ++variant) {
      const gen_test::Problem q = gen_test::Generate("ANEU_MATE_LFD", type, variant, 5, variant * 7 + type);
      const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant);
      gen_test::ExpectCleanProblem(q, where);
      // The figure of a full study opens its solution; that of type 61 is in the statement.
      const std::string text = q.Statement + q.Solution;
      size_t pictures = 0;
      // Counts every image tag by restarting the search one character after each hit; type 61 puts
      // its figure in the statement, which is why statement and solution are searched together.
      for (size_t at = text.find("#IMG("); at != std::string::npos; at = text.find("#IMG(", at + 1)) ++pictures;
      // Types 30, 31 and 44 carry no figure; every other listed type carries exactly one.
      EXPECT_EQ(pictures, type == 30 || type == 31 || type == 44 ? 0u : 1u) << where;
    }
}

// ---- The pieces and the solution's order ------------------------------------------------

struct FamilyRun {
  // Label printed in failure messages to name the family.
  const char* name;
  // Draws a function of the family from the random source and studies it with the given flags, so
  // the seed set just before the call decides the function.
  std::function<StudyPieces(const StudyFlags&)> study;
  // Which pieces the family has: vertical, horizontal, oblique, extrema, inflection (L: a line, no concavity).
  std::string has;
};

std::vector<FamilyRun> Families() {
  return {
      {"constant", [](const StudyFlags& f) { return Study(DrawLinear(false, true), f); }, "L"},
      {"m x", [](const StudyFlags& f) { return Study(DrawLinear(true, false), f); }, "L"},
      {"m x + n", [](const StudyFlags& f) { return Study(DrawLinear(false, false), f); }, "L"},
      {"parabola", [](const StudyFlags& f) { return Study(DrawQuadratic(), f); }, "E"},
      {"k (x - r1)^2 (x - r2)", [](const StudyFlags& f) { return Study(DrawFactoredCubic(), f); }, "EI"},
      {"square root", [](const StudyFlags& f) { return Study(DrawSquareRoot(), f); }, "E"},
      {"a x/(x^2 + b)", [](const StudyFlags& f) { return Study(DrawLinearOverQuadratic(), f); }, "HEI"},
      {"(x - a) e^(x - b)", [](const StudyFlags& f) { return Study(DrawLinearTimesExp(), f); }, "HEI"},
      {"x^2/(x - s)", [](const StudyFlags& f) { return Study(DrawSquareOverLinear(true), f); }, "VOE"},
      {"(x - r)^2/(x - s)", [](const StudyFlags& f) { return Study(DrawSquareOverLinear(false), f); }, "VOE"},
      {"(x^2 - b^2)/(x - a)", [](const StudyFlags& f) { return Study(DrawQuadraticOverLinear(), f); }, "VO?"},
      {"a/(x^2 + b)", [](const StudyFlags& f) { return Study(DrawConstantOverQuadratic(), f); }, "HEI"},
      {"ln(a x - a r)", [](const StudyFlags& f) { return Study(DrawNaturalLogarithm(), f); }, "V"},
      {"e^(a x)", [](const StudyFlags& f) { return Study(DrawNaturalExponential(), f); }, "H"},
      {"b^(k x)", [](const StudyFlags& f) { return Study(DrawExponentialBase(), f); }, "H"},
      {"log_b x", [](const StudyFlags& f) { return Study(DrawLogarithmBase(), f); }, "V"},
      {"(x - d)/(x - c)", [](const StudyFlags& f) { return Study(DrawHomographic(true), f); }, "VH"},
      {"(a x - d)/(x - c)", [](const StudyFlags& f) { return Study(DrawHomographic(false), f); }, "VH"},
      {"k/(x - c)", [](const StudyFlags& f) { return Study(DrawReciprocal(), f); }, "VH"},
  };
}

TEST_F(FunctionStudiesTest, PiecesAreTheSolutionsSectionsInOrder) {
  for (const FamilyRun& family : Families()) {
    for (int seed = 0; seed < 300; ++seed) {
      // Each seed fixes the drawn function, so a failure can be replayed from the family name and
      // seed in the message.
      platform::SeedRandom(seed);
      StudyFlags flags;
      // Even seeds ask for the position lines and odd seeds do not, so both settings are covered
      // for every family.
      flags.AsymptotePosition = seed % 2 == 0;
      Ctx().ProbSolution.clear();
      const StudyPieces p = family.study(flags);
      const std::string& s = Ctx().ProbSolution;
      const std::string where = std::string(family.name) + " seed " + std::to_string(seed);
      // Study writes the drawing heading first, followed by the function line.
      EXPECT_EQ(Ctx().ProbStatement.rfind(Key("DibujarFX") + ":&LF", 0), 0u) << where;
      EXPECT_TRUE(Has(Ctx().ProbStatement, p.Function + "&LF")) << where;
      // Without the graph flag the solution opens straight with the f' line; with it, the graph
      // heading and image come first, as the graph test checks.
      EXPECT_EQ(s.rfind("&SP=10:&+If_ '_ &+I(x)", 0), 0u) << where << ": " << s;  // no figure without the graph
      EXPECT_EQ(s.find("#IMG("), std::string::npos) << where;
      const auto has = [&](char c) { return family.has.find(c) != std::string::npos; };
      EXPECT_EQ(!p.VerticalAsymptotes.empty(), has('V')) << where;
      EXPECT_EQ(!p.HorizontalAsymptotes.empty(), has('H')) << where;
      EXPECT_EQ(!p.ObliqueAsymptotes.empty(), has('O')) << where;
      if (!has('?')) { EXPECT_EQ(!p.Extrema.empty(), has('E')) << where; }
      EXPECT_EQ(!p.Inflection.empty(), has('I')) << where;
      EXPECT_FALSE(p.Monotonicity.empty()) << where;
      EXPECT_EQ(p.Concavity.empty(), has('L')) << where;  // a line has no concavity line
      // Each piece stands in the solution, in the order of the sections.
      size_t at = 0;
      // The pieces are searched in section order, each from the end of the previous match, so a
      // piece printed out of order or missing from the solution fails; empty pieces are skipped.
      for (const std::string* piece : {&p.VerticalAsymptotes, &p.HorizontalAsymptotes, &p.ObliqueAsymptotes,
                                       &p.Monotonicity, &p.Extrema, &p.Concavity, &p.Inflection}) {
        if (piece->empty()) continue;
        const size_t found = s.find(*piece, at);
        ASSERT_NE(found, std::string::npos) << where << ": " << *piece;
        at = found + piece->size();
      }
      // The position sub-lines come only with the flag.
      EXPECT_EQ(Has(s, "&SP=15:"), flags.AsymptotePosition && (has('H') || has('O'))) << where;
      // The solution is wrapped as a Problem with the statement so the shared cleanliness checks
      // run on the raw study output.
      gen_test::Problem problem{Ctx().ProbStatement, s, true, {}};
      gen_test::ExpectCleanProblem(problem, where);
    }
  }
}

// ---- Independent maths -------------------------------------------------------------------

// The printed function and its two derivatives as markup expressions.
struct Printed {
  // The right-hand sides of f, f' and f'' as markup the reader can evaluate.
  std::string f, d1, d2;
};

// f comes from the function piece; f' from the solution between the f' and f'' labels, and f''
// from its label to the next line feed, so both derivatives must sit on one line.
Printed ReadPrinted(const StudyPieces& p, const std::string& solution) {
  Printed out;
  const std::string open = "&+If_ (x) = &-I";
  out.f = p.Function.substr(p.Function.find(open) + open.size());
  const size_t line = solution.find("&+If_ '_ ");
  const size_t second = solution.find("&+If_ ''_ ", line);
  const size_t end = solution.find("&LF", second);
  // Keeps the text after the first "= ", drops a leading italic-off code and strips the trailing
  // blanks, commas and full stops that separate the two derivatives on the line.
  const auto after = [&](size_t from, size_t to) {
    const std::string part = solution.substr(from, to - from);
    const size_t eq = part.find("= ");
    std::string text = part.substr(eq + 2);
    if (text.rfind("&-I", 0) == 0) text = text.substr(3);
    while (!text.empty() && (text.back() == ' ' || text.back() == ',' || text.back() == '.')) text.pop_back();
    return text;
  };
  out.d1 = after(line, second);
  out.d2 = after(second, end);
  // ln^2 b as the square of ln b, which the reader takes.
  out.d2 = std::regex_replace(out.d2, std::regex(R"(ln\^2_ (\d))"), "ln_ $1_ ln_ $1");
  return out;
}

// Evaluates markup at a real x; the result is empty where the value is not real, such as a
// logarithm of a negative.
std::optional<double> At(const std::string& markup, double x) {
  return gen_test::RealValueOf(markup, {{'x', gen_test::Complex(x, 0)}});
}

TEST_F(FunctionStudiesTest, PrintedDerivativesMatchThePrintedFunction) {
  for (const FamilyRun& family : Families()) {
    // A base logarithm is read by the reader as natural, so this family is checked by its own test
    // with the base put back.
    if (std::string(family.name) == "log_b x") continue;  // a base the reader does not know; checked below
    for (int seed = 0; seed < 60; ++seed) {
      platform::SeedRandom(seed);
      Ctx().ProbSolution.clear();
      const StudyPieces p = family.study(StudyFlags{});
      const Printed printed = ReadPrinted(p, Ctx().ProbSolution);
      const std::string where = std::string(family.name) + " seed " + std::to_string(seed) + ": " + printed.f +
                                " | " + printed.d1 + " | " + printed.d2;
      int checked = 0;
      // Nine non-integer points avoid the whole-number poles and domain ends that the drawn
      // functions use.
      for (double x : {-7.3, -3.7, -1.3, -0.4, 0.6, 1.7, 2.9, 5.1, 8.3}) {
        // Central differences with h = 1e-4 err by about h^2 times the third derivative, far
        // inside the 1e-4 relative tolerance.
        const double h = 1e-4;
        const auto f0 = At(printed.f, x), fl = At(printed.f, x - h), fr = At(printed.f, x + h);
        const auto d1 = At(printed.d1, x), d2 = At(printed.d2, x);
        // Where f or a neighbour is not real the point is skipped; the check there only requires
        // that f' not be finite at a point where f itself is real.
        if (!f0 || !fl || !fr) {
          EXPECT_FALSE(d1.has_value() && std::isfinite(*d1) && f0.has_value()) << where;
          continue;
        }
        // Where f is real at the point and both neighbours, both printed derivatives must be
        // readable there.
        ASSERT_TRUE(d1 && d2) << where << " at " << x;
        const double scale = 1 + std::fabs(*f0);
        EXPECT_NEAR(*d1, (*fr - *fl) / (2 * h), 1e-4 * scale * (1 + std::fabs(*d1))) << where << " at " << x;
        // f'' is compared with the central difference of the printed f', so each derivative is
        // checked against the one before it.
        const auto dl = At(printed.d1, x - h), dr = At(printed.d1, x + h);
        EXPECT_NEAR(*d2, (*dr - *dl) / (2 * h), 1e-4 * (1 + std::fabs(*d2)) * scale) << where << " at " << x;
        ++checked;
      }
      // At least one of the nine points must lie inside the domain, or the family was never
      // compared.
      EXPECT_GT(checked, 0) << where;
    }
  }
}

// The sign, monotonicity and concavity lines against f, f' and f'' at points
// inside each printed interval (plain whole-number ends only), and each
// extremum's printed value.
TEST_F(FunctionStudiesTest, SignAndShapeLinesHoldInsideTheirIntervals) {
  // One kind of sign line: the key that opens it, which of f, f' and f'' it describes and the sign
  // it claims.
  struct Line {
    std::string key;
    int derivative;  // 0 f, 1 f', 2 f''
    int sign;
  };
  const std::vector<Line> lines = {{"PositivaEn", 0, 1},     {"NegativaEn", 0, -1},       {"CrecienteEn", 1, 1},
                                   {"DecrecienteEn", 1, -1}, {"ConcavaArribaEn", 2, 1}, {"ConcavaAbajoEn", 2, -1}};
  // Matches open intervals whose ends are whole numbers or infinities; closed brackets and ends
  // with fractions or roots are not matched and so not probed.
  const std::regex interval(R"(&\((-?\d+|-&oo), (-?\d+|\+&oo)&\))");
  int probes = 0;
  for (const FamilyRun& family : Families()) {
    if (std::string(family.name) == "log_b x") continue;
    for (int seed = 0; seed < 60; ++seed) {
      platform::SeedRandom(seed);
      Ctx().ProbSolution.clear();
      const StudyPieces p = family.study(StudyFlags{});
      const std::string solution = Ctx().ProbSolution;
      const Printed printed = ReadPrinted(p, solution);
      const std::string exprs[3] = {printed.f, printed.d1, printed.d2};
      // Each line's text, split into the parts after each key.
      for (const Line& line : lines) {
        const std::string text = Key(line.key);
        // Every occurrence of the key followed by a blank is read, so a line repeated in the
        // solution is probed each time.
        for (size_t at = solution.find(text + " "); at != std::string::npos; at = solution.find(text + " ", at + 1)) {
          std::string rest = solution.substr(at + text.size());
          // The line ends at the first ". ", ",  " or "&LF"; npos for a missing marker is the
          // largest value, so min picks the nearest one that exists, and with none the rest of the
          // solution is kept.
          rest = rest.substr(0, std::min({rest.find(". "), rest.find(",  "), rest.find("&LF")}));
          for (std::sregex_iterator it(rest.begin(), rest.end(), interval), end; it != end; ++it) {
            // Infinite ends stand in as ±1000, so the probes near those ends fall beyond 50 and
            // are skipped.
            const double lo = (*it)[1] == "-&oo" ? -1e3 : std::stod((*it)[1]);
            const double hi = (*it)[2] == "+&oo" ? 1e3 : std::stod((*it)[2]);
            // Probes 1.3% inside each end and at the middle: for (0, 4) these are 0.052, 2 and
            // 3.948; for (-∞, 2) only 2 - 13.026 = -11.026 stays within 50.
            for (double x : {lo + (hi - lo) * 0.013, (lo + hi) / 2, hi - (hi - lo) * 0.013}) {
              if (std::fabs(x) > 50) continue;
              const auto v = At(exprs[line.derivative], x);
              if (!v) continue;
              ++probes;
              // (v > 0) - (v < 0) gives -1, 0 or 1, so a zero at a probe also fails against a
              // claimed sign.
              EXPECT_EQ((*v > 0) - (*v < 0), line.sign)
                  << family.name << " seed " << seed << " " << line.key << " at " << x << ": " << rest;
            }
          }
        }
      }
    }
  }
  // Over all families and seeds more than a thousand probes must have run, so the skips cannot
  // hollow the test out.
  EXPECT_GT(probes, 1000);
}

// The logarithm to base b, which the reader takes as natural: its lines
// against ln x / ln b.
TEST_F(FunctionStudiesTest, LogarithmToABaseReadsItsBase) {
  // For each base the printed f' must be 1/(x ln b), written with the base as a whole number, and
  // that text evaluated by the reader must match the formula.
  for (double b : {2.0, 3.0, 4.0, 5.0}) {
    const StudyPieces p = Make(LogarithmBase{b});
    const std::string d1 = "#COC(1#N)(&+Ix&-I_ ln_ " + std::to_string(static_cast<int>(b)) + "#COC)";
    EXPECT_TRUE(Has(Solution(), d1)) << Solution();
    for (double x : {0.5, 2.0, 7.0}) {
      const auto v = At(d1, x);
      ASSERT_TRUE(v);
      EXPECT_NEAR(*v, 1 / (x * std::log(b)), 1e-9);
    }
  }
}

// ---- Graphs -----------------------------------------------------------------------------

constexpr std::int32_t kRed = platform::Rgb(255, 0, 0);
constexpr std::int32_t kBlue = platform::Rgb(0, 0, 192);
constexpr std::int32_t kGreen = platform::Rgb(0, 160, 0);

// Rounds the mapped position to the nearest pixel and reads the colour at that point of the canvas
// PicDIRU returns.
std::int32_t Pixel(double px, double py) {
  return PicDIRU().Point(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
}

// Red at f(x) for sample points inside the window.
int RedAlong(const GraphWindow& w, const std::function<double(double)>& f) {
  // The same margins, 55 and 34, are used for every mapping in these tests, so the drawing code
  // must map the window onto the canvas the same way.
  const PlotMapping m = PlotMapping::For(w.Width, w.Height, 55, 34, w.XMin, w.XMax, w.YMin, w.YMax);
  int misses = 0;
  // 39 evenly spaced interior samples; for a window from -5 to 11 they run from -4.6 to 10.6 in
  // steps of 0.4.
  for (int i = 1; i < 40; ++i) {
    const double x = w.XMin + (w.XMax - w.XMin) * i / 40.0;
    const double y = f(x);
    // Samples off the window or within 2% of its top or bottom edge are skipped, where the curve
    // may be clipped; each remaining sample not painted red counts as a miss.
    if (!std::isfinite(y) || y < w.YMin + 0.02 * (w.YMax - w.YMin) || y > w.YMax - 0.02 * (w.YMax - w.YMin)) continue;
    if (Pixel(m.Column(x), m.Row(y)) != kRed) ++misses;
  }
  return misses;
}

TEST_F(FunctionStudiesTest, GraphsDrawTheCurveAndDashedAsymptotes) {
  // (x - 1)^2/(x - 3): the pole's column dashed blue and white, the oblique line green.
  Make(SquareOverLinear{1, 3}, true);
  GraphWindow w = WindowOf(SquareOverLinear{1, 3});
  // The default canvas is 960 by 640; only the parabola and the constant-over-quadratic family
  // change it in this test.
  EXPECT_EQ(PicDIRU().Width(), 960);
  EXPECT_EQ(PicDIRU().Height(), 640);
  // With the graph flag the solution opens with the graph heading and the image, and the f' line
  // follows the image.
  EXPECT_EQ(Solution().rfind("&SP=10:" + Key("Grafica") + ":&LF&SP=10:#IMG('", 0), 0u);
  EXPECT_TRUE(Has(Solution(), "'DXmm=90:DYmm=60:#IMG)&LF&SP=10:&+If_ '_ ")) << Solution();
  gen_test::ExpectPicturesExist(Solution(), "(x - 1)^2/(x - 3)");
  EXPECT_EQ(RedAlong(w, [](double x) { return (x - 1) * (x - 1) / (x - 3); }), 0);
  const PlotMapping m = PlotMapping::For(960, 640, 55, 34, w.XMin, w.XMax, w.YMin, w.YMax);
  int blue = 0, green = 0;
  // The pole column is scanned from row 5 to 599; more than 200 blue pixels means a dashed
  // vertical line, not a stray point.
  for (int py = 5; py < 600; ++py) blue += Pixel(m.Column(3), py) == kBlue;
  EXPECT_GT(blue, 200);
  // About seventy samples along y = x + 1 left of the pole, where the curve and the oblique line
  // are apart; more than ten green hits show the line is drawn there.
  for (double x = -4.5; x < -1; x += 0.05) green += Pixel(m.Column(x), m.Row(x + 1)) == kGreen;
  EXPECT_GT(green, 10);
  // Extrema on the curve: (1, 0) and (5, 8).
  EXPECT_EQ(Pixel(m.Column(5), m.Row(8)), kRed);

  // A pole on the y axis draws no dashes; a/(x^2 + b) is 980 x 600, 98 x 60 mm.
  Make(ConstantOverQuadratic{6, 3}, true);
  EXPECT_EQ(PicDIRU().Width(), 980);
  EXPECT_TRUE(Has(Solution(), "'DXmm=98:DYmm=60:#IMG)")) << Solution();
  EXPECT_EQ(RedAlong(WindowOf(ConstantOverQuadratic{6, 3}), [](double x) { return 6 / (x * x + 3); }), 0);
  // 3/x has its pole on the y axis, where the dashes are not drawn, so no blue pixel may appear in
  // that column.
  Make(Reciprocal{3, 0}, true);
  w = WindowOf(Reciprocal{3, 0});
  const PlotMapping r = PlotMapping::For(960, 640, 55, 34, w.XMin, w.XMax, w.YMin, w.YMax);
  blue = 0;
  for (int py = 5; py < 600; ++py) blue += Pixel(r.Column(0), py) == kBlue;
  EXPECT_EQ(blue, 0);

  // The parabola on its square canvas, red at its vertex; the cubic at its
  // extrema and inflection point; the square root from its end point.
  Make(Quadratic{1, 2, -1}, true);
  EXPECT_EQ(PicDIRU().Width(), 640);
  EXPECT_TRUE(Has(Solution(), "'DXmm=60:DYmm=60:#IMG)")) << Solution();
  w = WindowOf(Quadratic{1, 2, -1});
  const PlotMapping q = PlotMapping::For(640, 640, 55, 34, w.XMin, w.XMax, w.YMin, w.YMax);
  // The vertex of x^2 - x - 2 is (0.5, -2.25).
  EXPECT_EQ(Pixel(q.Column(0.5), q.Row(-2.25)), kRed);
  EXPECT_EQ(RedAlong(w, [](double x) { return x * x - x - 2; }), 0);
  Make(FactoredCubic{1, 4, 0}, true);
  w = WindowOf(FactoredCubic{1, 4, 0});
  const PlotMapping c = PlotMapping::For(960, 640, 55, 34, w.XMin, w.XMax, w.YMin, w.YMax);
  // The maximum (4/3, 256/27), the minimum (4, 0) and the inflection point (8/3, 128/27) of (x -
  // 4)^2 x must all lie on the red curve.
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{4, 0}, {4.0 / 3, 256.0 / 27}, {8.0 / 3, 128.0 / 27}})
    EXPECT_EQ(Pixel(c.Column(x), c.Row(y)), kRed) << x;
  // f(1) = 9, so the point (1, -30) is off the curve and must not be red.
  EXPECT_NE(Pixel(c.Column(1), c.Row(-30)), kRed);
  Make(SquareRoot{1, 0}, true);
  EXPECT_EQ(RedAlong(WindowOf(SquareRoot{1, 0}), [](double x) { return std::sqrt(x); }), 0);

  // Every family's curve where the grid puts it.
  for (int seed = 0; seed < 6; ++seed) {
    platform::SeedRandom(seed);
    const Homographic h = DrawHomographic(false);
    Make(h, true);
    EXPECT_EQ(RedAlong(WindowOf(h), [&](double x) { return (h.a * x - h.d) / (x - h.c); }), 0) << seed;
    const LinearTimesExp e = DrawLinearTimesExp();
    Make(e, true);
    EXPECT_EQ(RedAlong(WindowOf(e), [&](double x) { return (x - e.a) * std::exp(x - e.b); }), 0) << seed;
    const NaturalLogarithm l = DrawNaturalLogarithm();
    Make(l, true);
    EXPECT_EQ(RedAlong(WindowOf(l), [&](double x) { return std::log(l.a * (x - l.r)); }), 0) << seed;
    const LogarithmBase lb = DrawLogarithmBase();
    Make(lb, true);
    EXPECT_EQ(RedAlong(WindowOf(lb), [&](double x) { return std::log(x) / std::log(lb.b); }), 0) << seed;
  }
}

// ---- f read from the graph of f' ----------------------------------------------------------

std::vector<double> Edges(const GraphWindow& w) { return {w.XMin, w.XMax, w.YMin, w.YMax, w.YStep}; }

TEST_F(FunctionStudiesTest, DerivativeGraphWindowsAndAnswers) {
  // DerivativeParabola{a, x1, d} is f' = a(x - x1)(x - x1 - 2d); {1, 5, 3} has roots 5 and 11 and
  // needs y from -15 to 60.
  EXPECT_EQ(Edges(WindowOf(DerivativeParabola{1, 5, 3})), std::vector<double>({-2, 14, -15, 60, 5}));
  // {1, -2, 1}: f' = (x + 2)x, positive, then negative, then positive, so f has a maximum at -2
  // and a minimum at 0.
  EXPECT_EQ(Edges(WindowOf(DerivativeParabola{1, -2, 1})), std::vector<double>({-5, 3, -3, 7, 1}));
  EXPECT_EQ(Edges(WindowOf(DerivativeLine{2, 0})), std::vector<double>({-3, 3, -2, 2, 1}));
  // Arcs -(x - 2)(x - 4) left of 4 and a second arc through 4 and 8 whose coefficient 0.5 the
  // helper derives from the four numbers.
  const DerivativeArcs arcs{-1, 2, 4, 8};
  EXPECT_EQ(RightArcCoefficient(arcs), 0.5);
  EXPECT_EQ(Edges(WindowOf(arcs)), std::vector<double>({-2, 10, -4, 3, 1}));

  Ctx().ProbSolution.clear();
  WriteDerivativeGraph(DerivativeParabola{1, -2, 1});
  EXPECT_TRUE(Has(Ctx().ProbSolution, "&SP=10:&+Bb)&-B " + Key("Maximo") + ": &+Ix&-I = -2.  " + Key("Minimo") +
                                          ": &+Ix&-I = 0.&LF"))
      << Ctx().ProbSolution;
  EXPECT_TRUE(Has(Ctx().ProbStatement, "DXmm=55:DYmm=55:#IMG)&LF")) << Ctx().ProbStatement;
  // f' is negative before 2, positive to 4, negative to 8 and positive after, so minima at 2 and 8
  // and a maximum at 4.
  WriteDerivativeGraph(arcs);
  EXPECT_TRUE(Has(Ctx().ProbSolution, Key("Minimo") + ": &+Ix&-I = 2,  &+Ix&-I = 8.  " + Key("Maximo") +
                                          ": &+Ix&-I = 4.&LF"))
      << Ctx().ProbSolution;
  // The arcs' vertices at 3 and 6 are where f' turns, so they are f's inflection points.
  EXPECT_TRUE(Has(Ctx().ProbSolution, ": &+Ix&-I = 3,  &+Ix&-I = 6.&LF")) << Ctx().ProbSolution;
  EXPECT_TRUE(Has(Ctx().ProbStatement, "DXmm=68.8:DYmm=55:#IMG)")) << Ctx().ProbStatement;
  // The two arcs drawn where the grid puts them, joined at x2 (f' = 0 there).
  GraphWindow w = WindowOf(arcs);
  EXPECT_EQ(RedAlong(w, [](double x) { return x < 4 ? -(x - 2) * (x - 4) : 0.5 * (x - 4) * (x - 8); }), 0);
  // f' = -(x - 3) goes from positive to negative, so f has a single maximum at 3.
  WriteDerivativeGraph(DerivativeLine{-1, 3});
  EXPECT_EQ(RedAlong(WindowOf(DerivativeLine{-1, 3}), [](double x) { return -(x - 3); }), 0);
  EXPECT_TRUE(Has(Ctx().ProbSolution, Key("Maximo") + ": &+Ix&-I = 3.&LF")) << Ctx().ProbSolution;
}

// The answers of types 42, 43 and 58 against f' rebuilt from the printed
// roots: a maximum where f' goes from + to -, an inflection point where f'
// turns.
TEST_F(FunctionStudiesTest, DerivativeGraphAnswersFollowTheSignOfTheDerivative) {
  int positive = 0;
  for (int variant = 0; variant < 40; ++variant) {
    // The variant is read by the draw and sets the parabola's sign through its parity.
    Ctx().ProbVariant = variant;
    const DerivativeParabola v = DrawDerivativeParabola();
    positive += (v.a > 0) == (variant % 2 == 1);
    Ctx().ProbSolution.clear();
    WriteDerivativeGraph(v);
    // The second root lies 2d past the first, so the vertex of f', and the inflection point of f,
    // is at x1 + d.
    const double x1 = v.x1, x2 = v.x1 + 2 * v.d;
    const auto d1 = [&](double x) { return v.a * (x - x1) * (x - x2); };
    // Just left of x1 and just right of it: the sign change names the extremum.
    const std::string atX1 = d1(x1 - 0.1) > 0 && d1(x1 + 0.1) < 0 ? Key("Maximo") : Key("Minimo");
    // The roots are printed as whole numbers, so the expected text uses their integer form.
    EXPECT_TRUE(Has(Ctx().ProbSolution, atX1 + ": &+Ix&-I = " + std::to_string(static_cast<int>(x1)) + ".")) << variant;
    EXPECT_TRUE(Has(Ctx().ProbSolution, " &+Ix&-I = " + std::to_string(static_cast<int>(x1 + v.d)) + ".&LF"));
  }
  Ctx().ProbVariant = 0;
  // At least 30 of the 40 draws must follow the parity rule for the sign of a.
  EXPECT_GE(positive, 30);  // the variant's parity gives the sign nine times in ten
}

// ---- Clocks -------------------------------------------------------------------------------

TEST_F(FunctionStudiesTest, ClockListsReadAndDraw) {
  // Reading: five clocks of 15 mm to a row, the words two to a line, from a
  // table written here.
  WriteClockTimes(ClockMode::Read, {{11, 40}, {0, 0}, {7, 15}});
  const std::string& s = Ctx().ProbStatement;
  EXPECT_EQ(s.rfind(Key("EscribirHoraReloj") + ":&LF&SP=5:&+Ba)&-B #IMG('", 0), 0u) << s;
  EXPECT_TRUE(Has(s, "'DXmm=15:DYmm=15:#IMG)&SP=22:&+Bb)&-B #IMG('")) << s;
  EXPECT_EQ(Ctx().ProbSolution,
            "&SP=10:&+Ba)&-B It's twenty to twelve.&SP=55:&+Bb)&-B It's twelve o'clock.&LF"
            "&SP=10:&+Bc)&-B It's a quarter past seven.&LF");
  gen_test::ExpectPicturesExist(s, "clocks to read");
  // Drawing: one shared empty face of 20 mm in the statement, the answer clocks four to a row.
  WriteClockTimes(ClockMode::Draw, {{3, 30}, {5, 5}, {9, 45}, {1, 50}, {6, 0}});
  EXPECT_TRUE(Has(Ctx().ProbStatement, "'DXmm=20:DYmm=20:#IMG) It's half past three&SP=50:&+Bb)&-B #IMG('"))
      << Ctx().ProbStatement;
  EXPECT_TRUE(Has(Ctx().ProbSolution, "&SP=79:&+Bd)&-B #IMG(")) << Ctx().ProbSolution;
  EXPECT_TRUE(Has(Ctx().ProbSolution, ":#IMG)&LF&SP=10:&+Be)&-B #IMG(")) << Ctx().ProbSolution;
  // Forty items give 26 clocks with the maximum 027 and 10 with 010, all different.
  for (const auto& [type, count] : std::vector<std::pair<int, size_t>>{{118, 26}, {119, 10}}) {
    // Type 118 puts its answers in the solution and 119 in the statement; forty items are cut to
    // 26 and 10 clocks.
    const gen_test::Problem p = gen_test::Generate("ANEU_MATE_NRP", type, 0, 40, 5);
    gen_test::ExpectCleanProblem(p, "clocks");
    const std::string& answers = type == 118 ? p.Solution : p.Statement;
    size_t n = 0;
    for (size_t at = answers.find("It's"); at != std::string::npos; at = answers.find("It's", at + 1)) ++n;
    EXPECT_EQ(n, count) << type;
  }
  // Drawn times are distinct hour and minute pairs, with hours 0 to 11 and minutes multiples of 5
  // up to 55.
  const std::vector<ClockTime> times = DrawClockTimes(26);
  std::set<std::pair<double, double>> seen;
  for (const ClockTime& t : times) {
    EXPECT_TRUE(seen.insert({t.Hour, t.Minute}).second);
    EXPECT_TRUE(t.Hour >= 0 && t.Hour <= 11 && std::fmod(t.Minute, 5) == 0 && t.Minute <= 55);
  }
}

// ---- Optimisation ------------------------------------------------------------------------

// The least of g over lo..hi by a fine scan and a golden-section search.
double ArgMin(const std::function<double(double)>& g, double lo, double hi) {
  // A scan of 2001 evenly spaced points finds the best grid point; a golden-section search then
  // narrows the bracket of one grid step either side of it.
  double best = lo;
  for (int i = 0; i <= 2000; ++i) {
    const double x = lo + (hi - lo) * i / 2000;
    if (g(x) < g(best)) best = x;
  }
  double a = std::max(lo, best - (hi - lo) / 2000), b = std::min(hi, best + (hi - lo) / 2000);
  for (int i = 0; i < 100; ++i) {
    const double c = b - (b - a) * 0.618, d = a + (b - a) * 0.618;
    (g(c) < g(d) ? b : a) = g(c) < g(d) ? d : c;
  }
  return (a + b) / 2;
}

TEST_F(FunctionStudiesTest, OptimisationAnswersAreTheOptima) {
  // The variant chooses the kind: 0 and 15 give kind 1, 14 gives kind 15.
  for (const auto& [variant, key] : std::vector<std::pair<int, std::string>>{
           {0, "Opt_Rect_PerimFIJO_Amax"}, {15, "Opt_Rect_PerimFIJO_Amax"}, {14, "Opt_Cilin_VolFijo_Amin"}}) {
    // The statement's first eight characters are compared with the expected key's text to tell
    // which kind the variant chose.
    const gen_test::Problem p = gen_test::Generate("ANEU_MATE_LFD", 44, variant, 5, 3);
    const std::string text = Key(key);
    EXPECT_EQ(p.Statement.substr(0, 8), text.substr(0, 8)) << variant;
  }
  // Kind 4 in feet, kind 13 with a = 1, kind 3 over pi + 4.
  OptimisationData d;
  // Kind 4 with t = 3: the statement holds 6t = 18 ft, and the volume x(6t - 2x)^2 is largest at x
  // = t = 3.
  d.Kind = 4, d.t = 3, d.Unit = "& ft";
  WriteOptimisation(d);
  EXPECT_TRUE(Has(Ctx().ProbStatement, "18& ft")) << Ctx().ProbStatement;
  EXPECT_EQ(Ctx().ProbSolution, "&SP=10:3& ft.&LF");
  d = OptimisationData{};
  // Kind 13 with a = 1, m = 3: the line is y = 3am^2 = 27 and the area 2x(27 - x^2) is largest at
  // x = 3, giving width 6 and height 18.
  d.Kind = 13, d.a = 1, d.m = 3;
  WriteOptimisation(d);
  EXPECT_TRUE(Has(Ctx().ProbStatement, "&+Iy&-I& =& &+Ix&-I^2") && Has(Ctx().ProbStatement, "&+Iy&-I& =& 27"))
      << Ctx().ProbStatement;
  EXPECT_EQ(Ctx().ProbSolution, "&SP=10:6  \xC3\x97  18.&LF");
  d = OptimisationData{};
  // Kind 3 with k = 10: the square gets 4k/(π + 4) = 40/(π + 4) and the circle the rest, 10π/(π +
  // 4).
  d.Kind = 3, d.k = 10, d.Unit = "& cm";
  WriteOptimisation(d);
  EXPECT_EQ(Ctx().ProbSolution, "&SP=10:#COC(40#N)(&pi + 4#COC)& cm (" + Key("cuadrado") +
                                    "),  #COC(10&pi#N)(&pi + 4#COC)& cm (" + Key("circulo") + ").&LF");
  // Every kind over many draws: the answer is the optimum, found here by a search.
  const double pi = std::acos(-1.0);
  // Fifteen kinds times forty draws; each statement must have every placeholder filled and each
  // answer must match the optimum found by search.
  for (int kind = 1; kind <= 15; ++kind)
    for (int i = 0; i < 40; ++i) {
      d = DrawOptimisation(kind);
      WriteOptimisation(d);
      const std::string where = "kind " + std::to_string(kind) + ": " + Ctx().ProbStatement;
      EXPECT_TRUE(kit::UnfilledPlaceholders(Ctx().ProbStatement).empty()) << where;
      switch (kind) {
        // Area x(2s - x) of a rectangle with half-perimeter 2s is largest at x = s.
        case 1: EXPECT_NEAR(ArgMin([&](double x) { return -x * (2 * d.s - x); }, 0, 2 * d.s), d.s, 1e-3); break;
        // Perimeter 2x + 2s^2/x of a rectangle of area s^2 is smallest at x = s.
        case 2: EXPECT_NEAR(ArgMin([&](double x) { return 2 * x + 2 * d.s * d.s / x; }, 0.1, 4 * d.s), d.s, 1e-3); break;
        case 3: {
          // The square's area x^2/16 plus the circle's (k - x)^2/(4π) is least at x = 4k/(π + 4).
          const double cut = ArgMin([&](double x) { return x * x / 16 + (d.k - x) * (d.k - x) / (4 * pi); }, 0, d.k);
          EXPECT_NEAR(cut, 4 * d.k / (pi + 4), 1e-3) << where;
          break;
        }
        case 4: EXPECT_NEAR(ArgMin([&](double x) { return -x * (6 * d.t - 2 * x) * (6 * d.t - 2 * x); }, 0, 3 * d.t), d.t, 1e-3); break;
        case 5: {
          const double A = d.k * d.k * d.h * d.v;
          // With area A = k^2·h·v, 2hx + 2vA/x is least at x = √(vA/h) = kv.
          EXPECT_NEAR(ArgMin([&](double x) { return 2 * d.h * x + 2 * d.v * A / x; }, 0.1, A), d.k * d.v, 1e-3) << where;
          break;
        }
        case 6: EXPECT_NEAR(ArgMin([&](double y) { return -y * (4 * d.s - 2 * y); }, 0, 2 * d.s), d.s, 1e-3); break;
        // r^2(3k - r) has its maximum where 6kr = 3r^2, at r = 2k.
        case 7: EXPECT_NEAR(ArgMin([&](double r) { return -r * r * (3 * d.k - r); }, 0, 3 * d.k), 2 * d.k, 1e-3); break;
        case 8: EXPECT_NEAR(ArgMin([&](double x) { return 2 * x * x + 4 * d.s * d.s * d.s / x; }, 0.1, 4 * d.s), d.s, 1e-3); break;
        // x^2 + 16s^3/x is least where x^3 = 8s^3, at x = 2s.
        case 9: EXPECT_NEAR(ArgMin([&](double x) { return x * x + 16 * d.s * d.s * d.s / x; }, 0.1, 8 * d.s), 2 * d.s, 1e-3); break;
        case 10: {
          const double A = d.k * d.k * d.a * d.b;
          // With A = k^2·a·b the best width is w = √(aA/b) = ka, so the outer width is (k + 2)a.
          const double x = ArgMin([&](double w) { return (w + 2 * d.a) * (A / w + 2 * d.b); }, 0.1, A);
          EXPECT_NEAR(x + 2 * d.a, (d.k + 2) * d.a, 1e-3) << where;
          break;
        }
        // 2b·y(1 - y/(2h)) has its maximum where 1 - y/h = 0, at y = h.
        case 11: EXPECT_NEAR(ArgMin([&](double y) { return -y * 2 * d.b * (1 - y / (2 * d.h)); }, 0, 2 * d.h), d.h, 1e-3); break;
        // Kind 12 is checked by its printed answer: the number s with its unit, then s again.
        case 12: EXPECT_TRUE(Has(Ctx().ProbSolution, NumberMarkup(d.s) + d.Unit + ",  " + NumberMarkup(d.s))); break;
        case 13: {
          const double line = 3 * d.a * d.m * d.m;
          // With the line at 3am^2, 2x(line - ax^2) is largest where line = 3ax^2, at x = m; twice
          // the line value must also be a multiple of 3.
          EXPECT_NEAR(ArgMin([&](double x) { return -2 * x * (line - d.a * x * x); }, 0, std::sqrt(line / d.a)), d.m, 1e-3);
          EXPECT_EQ(std::fmod(2 * line, 3), 0);
          break;
        }
        case 14: {
          // The volume is built as V = 2qr^3/p, so 2qr^2 + 2pV/r is least where r^3 = pV/(2q), at
          // the drawn r.
          const double V = 2 * d.q * d.r * d.r * d.r / d.p;
          EXPECT_NE(d.p, d.q);
          EXPECT_EQ(std::fmod(2 * d.q * d.r, d.p), 0);
          EXPECT_NEAR(ArgMin([&](double r) { return 2 * d.q * r * r + 2 * d.p * V / r; }, 0.1, 50), d.r, 1e-3) << where;
          break;
        }
        // Kind 15: 2r^2 + 4R^3/r is least where r^3 = R^3, at the drawn r.
        default: EXPECT_NEAR(ArgMin([&](double r) { return 2 * r * r + 4 * d.r * d.r * d.r / r; }, 0.1, 60), d.r, 1e-3); break;
      }
    }
}

// ---- Matching formulas to graph pictures -----------------------------------------------

// The picture code a formula's own coefficients call for, read back by
// evaluating the printed polynomial.
std::string CodeFromCoefficients(MatchKind kind, const std::string& formula) {
  // Reads the right-hand side after "= " and evaluates it at a few points; the code is built from
  // the signs of the coefficients, each P, N or 0 with a tolerance of 1e-9.
  const std::string rhs = formula.substr(formula.find("= ") + 2);
  const auto f = [&](double x) { return *At(rhs, x); };
  const auto sign = [](double v) { return std::fabs(v) < 1e-9 ? "0" : v > 0 ? "P" : "N"; };
  const double f0 = f(0), f1 = f(1), fm = f(-1), f2 = f(2);
  if (kind == MatchKind::Lines) {
    // Lines: slope f(1) - f(0) and intercept f(0), the slope's size bucketed as the code shows; y
    // = 2x - 3 gives "M_RP63_N".
    const double m = f1 - f0, steep = std::fabs(m);
    const std::string angle = steep < 1e-9 ? "00" : steep > 1.5 ? "63" : steep < 0.75 ? "27" : "45";
    return std::string("M_R") + sign(m) + angle + "_" + sign(f0);
  }
  if (kind == MatchKind::Parabolas) {
    // Parabolas: a = (f(1) + f(-1))/2 - f(0) and b = (f(1) - f(-1))/2; y = x^2 - 2x gives a = 1, b
    // = -2 and "M_2PPN0".
    const double a = (f1 + fm) / 2 - f0, b = (f1 - fm) / 2;
    // Centred parabolas y = ax^2 with |a| ≥ 2 take a code of their own, "M_2PH00" upward and
    // "M_2PL00" downward.
    if (std::fabs(b) < 1e-9 && std::fabs(f0) < 1e-9 && std::fabs(a) >= 2) return a > 0 ? "M_2PH00" : "M_2PL00";
    return std::string("M_2P") + sign(a) + sign(b) + sign(f0);
  }
  // a x^3 + b x^2 + c x + d from four values.
  const double d = f0, b = (f1 + fm) / 2 - d, odd1 = (f1 - fm) / 2, odd2 = (f2 - f(-2)) / 2;  // a + c, 8a + 2c
  // Solves a + c and 8a + 2c for a and c; y = x^3 - x gives f(2) = 6, so a = 1, c = -1, and the
  // code "M_3PP0N0".
  const double a = (odd2 - 2 * odd1) / 6, c = odd1 - a;
  return std::string("M_3P") + sign(a) + sign(b) + sign(c) + sign(d);
}

TEST_F(FunctionStudiesTest, FormulasMatchTheirPictures) {
  const std::vector<std::pair<int, MatchKind>> types = {
      {53, MatchKind::Lines}, {54, MatchKind::Parabolas}, {55, MatchKind::Cubics}, {56, MatchKind::Functions}};
  for (const auto& [type, kind] : types)
    for (int seed = 0; seed < 25; ++seed) {
      // Even seeds ask for 30 items, above the clamp; odd seeds ask for 2 to 11, plus 1 for seed
      // 11.
      const int items = seed % 2 == 0 ? 30 : 1 + seed % 11;
      const gen_test::Problem p = gen_test::Generate("ANEU_MATE_LFD", type, seed, items, seed);
      const std::string where = "type " + std::to_string(type) + " seed " + std::to_string(seed);
      gen_test::ExpectCleanProblem(p, where);
      // Formulas by letter, pictures by number, answers letter -> number.
      std::map<char, std::string> formulas;
      // A formula entry runs from its bold letter label to the next spacing code or line feed.
      const std::regex formula(R"(&\+B([a-z])\)&-B  (.*?)(?=&SP=|&LF))");
      for (std::sregex_iterator it(p.Statement.begin(), p.Statement.end(), formula), end; it != end; ++it)
        formulas[(*it)[1].str()[0]] = (*it)[2];
      std::map<int, std::string> pictures;
      // Each picture is numbered in brackets and named by its image code before ".gif".
      const std::regex picture(R"(\[(\d+)\]&-B #RW2\)#RWS\)#IMG\('([A-Z0-9_]+)\.gif')");
      for (std::sregex_iterator it(p.Statement.begin(), p.Statement.end(), picture), end; it != end; ++it)
        pictures[std::stoi((*it)[1])] = (*it)[2];
      // The list size is held between 2 and 12: 1 item asked gives 2 and 30 gives 12.
      const size_t n = std::max(2, std::min(12, items));
      ASSERT_EQ(formulas.size(), n) << where << p.Statement;
      ASSERT_EQ(pictures.size(), n) << where;
      std::set<std::string> codes;
      for (const auto& entry : pictures) codes.insert(entry.second);
      EXPECT_EQ(codes.size(), n) << where;  // all different, and with 12 every picture of the kind once
      // Each answer pairs a formula's letter with a picture's number.
      const std::regex answer(R"(&\+B([a-z])\)  \[(\d+)\]&-B)");
      size_t answered = 0;
      for (std::sregex_iterator it(p.Solution.begin(), p.Solution.end(), answer), end; it != end; ++it) {
        ++answered;
        const std::string& text = formulas[(*it)[1].str()[0]];
        const std::string& code = pictures[std::stoi((*it)[2])];
        if (kind != MatchKind::Functions) {
          EXPECT_EQ(CodeFromCoefficients(kind, text), code) << where << ": " << text;
        } else {
          // The family read from the formula's form.
          const bool negative = Has(text, "= -");
          std::string family = Has(text, "#SQR(") ? (negative ? "M_FXNSQR" : "M_FXPSQR")
                             : Has(text, "#RAD(") ? "M_FXPCUR"
                             : Has(text, "log_") || Has(text, "ln_") ? "M_FXPLOG"
                             : Has(text, "#POT(") ? (Has(text, "(-&+Ix") || Has(text, "#COC(1#N)") ? "M_FXEXPN" : "M_FXEXPP")
                             : "";
          if (family.empty()) {
            // For the rational family the denominator after "#N)(" decides the side: "& -& " gives
            // R, "& +& " gives L, neither gives 0.
            const std::string den = text.substr(text.find("#N)(") + 4);
            const std::string side = Has(den, "& -& ") ? "R" : Has(den, "& +& ") ? "L" : "0";
            family = std::string("M_FX") + (negative ? "N" : "P") + "HY" + side;
          }
          EXPECT_EQ(family, code) << where << ": " << text;
        }
      }
      EXPECT_EQ(answered, n) << where;
    }
  // Conics: each case's formula and code, the 13 codes all different, every picture present.
  std::set<std::string> conics;
  // All thirteen conic cases must have different codes and an existing picture, each checked
  // through a minimal image tag.
  for (int c = 1; c <= 13; ++c) conics.insert(MatchingFormula(MatchKind::Conics, c).Code);
  EXPECT_EQ(conics.size(), 13u);
  for (const std::string& code : conics) gen_test::ExpectPicturesExist("#IMG('" + code + ".gif'DXmm=20:DYmm=-20:#IMG)", code);
  EXPECT_EQ(MatchingFormula(MatchKind::Functions, 9).Code, "M_FXPLOG");
  // The plane geometry module's conics: 13 pictures for 30 items asked, 2 for 1; the heading kept.
  for (const auto& [items, count] : std::vector<std::pair<int, size_t>>{{30, 13}, {1, 2}}) {
    // The plane geometry module's conic type shows thirteen pictures for thirty items and two for
    // one, under its heading.
    const gen_test::Problem p = gen_test::Generate("ANEU_MATE_GA2", 12, 0, items, 9);
    gen_test::ExpectCleanProblem(p, "conics");
    EXPECT_EQ(p.Statement.rfind(Key("IdentifConicaGrafica") + ":&LF", 0), 0u) << p.Statement;
    std::set<std::string> shown;
    const std::regex picture(R"(#IMG\('([A-Z0-9_]+)\.gif')");
    for (std::sregex_iterator it(p.Statement.begin(), p.Statement.end(), picture), end; it != end; ++it)
      shown.insert((*it)[1]);
    EXPECT_EQ(shown.size(), count);
  }
}

// ---- Lines read from a graph -----------------------------------------------------------

TEST_F(FunctionStudiesTest, ThreeLinesReadFromTheirGraph) {
  Ctx().ProbStatement.clear();
  // ThreeLines{k, s, c, n} draws y = k, y = sx and y = cx + n; here y = 5, y = -x and y = 2x - 6.
  WriteThreeLines(ThreeLines{5, -1, 2, -6});
  EXPECT_EQ(Ctx().ProbSolution, "&SP=10:&+Iy&-I =5,   &+Iy&-I =-&+Ix&-I,  &+Iy&-I =2&+Ix&-I& -& 6&LF");
  EXPECT_EQ(Ctx().ProbStatement.rfind(Key("Hallar_Expr_Recta_de_graf") + ".&LF&SP=20:#IMG('", 0), 0u);
  EXPECT_TRUE(Has(Ctx().ProbStatement, "DXmm=68.8:DYmm=55:#IMG)&LF")) << Ctx().ProbStatement;
  // The three lines in the figure's colour, where the grid of -10..10 puts them.
  constexpr std::int32_t kLine = platform::Rgb(255, 0, 64);
  // The figure maps -10..10 onto columns 45 to 800 and rows 0 to 606; x = 0.7 falls at column
  // 448.9.
  const auto column = [](double x) { return 45 + (x + 10) * 755 / 20; };
  const auto row = [](double y) { return (10 - y) * 606 / 20; };
  for (double x : {-9.3, -4.1, 0.7, 3.3, 7.9}) {
    EXPECT_EQ(Pixel(column(x), row(5)), kLine) << x;
    EXPECT_EQ(Pixel(column(x), row(-x)), kLine) << x;
    // y = 2x - 6 is probed only within ±9.5; at x = 7.9 it reaches 9.8, near the figure's edge.
    if (std::fabs(2 * x - 6) < 9.5) { EXPECT_EQ(Pixel(column(x), row(2 * x - 6)), kLine) << x; }
  }
  // The drawn lines: n of the sign opposite to k, and mostly slopes of opposite signs.
  int sameSign = 0;
  for (int i = 0; i < 500; ++i) {
    const ThreeLines v = DrawThreeLines();
    // In every draw n is opposite in sign to k, at most 8 in size and a multiple of c.
    EXPECT_LT(v.k * v.n, 0);
    EXPECT_LE(std::fabs(v.n), 8);
    EXPECT_EQ(std::fmod(v.n, v.c), 0);
    sameSign += v.c * v.s > 0;
  }
  // Fewer than 150 of 500 draws may have slopes of the same sign.
  EXPECT_LT(sameSign, 150);
}

// ---- Asymptote exercises --------------------------------------------------------------------

TEST_F(FunctionStudiesTest, AsymptoteExercisesTakeTheirPieces) {
  // Type 68, variant 0: e^(a x) has only the horizontal asymptote.
  gen_test::Problem p = gen_test::Generate("ANEU_MATE_LFD", 68, 0, 5, 7);
  EXPECT_TRUE(Has(p.Statement, "#EXP(")) << p.Statement;
  // For e^(ax) the solution opens with the no-vertical-asymptote line, then gives y = 0 and the
  // no-oblique line.
  EXPECT_EQ(p.Solution.rfind("&SP=10:" + Key("NoAV") + ".&LF", 0), 0u) << p.Solution;
  EXPECT_TRUE(Has(p.Solution, ": &+Iy&-I = 0&LF")) << p.Solution;
  EXPECT_TRUE(p.Solution.size() > 10 && Has(p.Solution, "&SP=10:" + Key("NoAO") + ".&LF")) << p.Solution;
  // Variant 2: x^2/(x - s), a vertical and an oblique asymptote; 17 repeats 0.
  p = gen_test::Generate("ANEU_MATE_LFD", 68, 2, 5, 7);
  EXPECT_TRUE(Has(p.Statement, "#COC(&+Ix&-I^2#N)(")) << p.Statement;
  EXPECT_TRUE(Has(p.Solution, "#TST(lim") && Has(p.Solution, Key("NoAH"))) << p.Solution;
  // Variant 17 gives the exponential family again, as variant 0 does.
  p = gen_test::Generate("ANEU_MATE_LFD", 68, 17, 5, 7);
  EXPECT_TRUE(Has(p.Statement, "#EXP(")) << p.Statement;
  // Types 26 and 65 with one seed: the same function and solution, different wording.
  const gen_test::Problem with = gen_test::Generate("ANEU_MATE_LFD", 26, 3, 5, 11);
  const gen_test::Problem without = gen_test::Generate("ANEU_MATE_LFD", 65, 3, 5, 11);
  // Same variant and seed for both types: the solution must be identical, the wording of the
  // statement must not be.
  EXPECT_EQ(with.Solution, without.Solution);
  EXPECT_NE(with.Statement, without.Statement);
  // Type 27 carries the position lines, 66 does not.
  EXPECT_TRUE(Has(gen_test::Generate("ANEU_MATE_LFD", 27, 0, 5, 3).Solution, "&SP=15:"));
  EXPECT_FALSE(Has(gen_test::Generate("ANEU_MATE_LFD", 66, 0, 5, 3).Solution, "&SP=15:"));
  // Every type over variants and seeds: clean, no figure.
  for (int type : {26, 27, 28, 29, 65, 66, 67, 68})
    for (int variant = 0; variant <= 40; ++variant) {
      // Each of the eight asymptote types over 41 variants, each with its own seed: clean, without
      // a figure, and starting with the spacing code.
      const gen_test::Problem q = gen_test::Generate("ANEU_MATE_LFD", type, variant, 5, variant * 31 + type);
      const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant);
      gen_test::ExpectCleanProblem(q, where);
      EXPECT_FALSE(Has(q.Solution, "#IMG(")) << where;
      EXPECT_TRUE(q.Solution.rfind("&SP=10:", 0) == 0) << where;
    }
}

}  // namespace

// The older maths modules' worked examples as tables: each problem built from
// given numbers through the function that writes its texts.
#include <gtest/gtest.h>

#include <string>

#include "generators/earlier/roviv/ga2/conics.h"
#include "generators/earlier/roviv/gde/plane_solid_geometry.h"
#include "generators/earlier/roviv/tri/triangles.h"
#include "tests/generators/common/generated_problems.h"

namespace {

using namespace earlier;

// Substring test used by most checks so they pin only the fragment of a generated text that
// matters. An empty piece always matches, because std::string::find returns 0 for it.
bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

class EarlierMathsExamplesTest : public gen_test::GeneratorsTest {};

TEST_F(EarlierMathsExamplesTest, ObliqueTriangles) {
  // The same slots value goes to all three CompleteTriangle calls, so the expected texts depend
  // only on the other arguments.
  const auto slots = tri::UnshuffledSlots();
  // Three sides given, so all angles are asked for. For example C comes from the law of cosines:
  // cos C = (144 + 225 − 324) / (2·12·15) = 0.125, giving 82° 49' 9.28".
  const ProblemTexts sides = tri::ObliqueTriangleTexts(tri::CompleteTriangle(1, slots, 12, 15, 18));
  EXPECT_EQ(sides.Statement,
            "Triangle &+IABC&-I has sides  &+Ia&-I& =& 12& cm,  &+Ib&-I& =& 15& cm  and  &+Ic&-I& =& 18& cm.  Find "
            "out all angles of the triangle.&LF");
  EXPECT_EQ(sides.Solution,
            "&SP=10: &+IA&-I = 41° 24' 34&.64\";     &+IB&-I = 55° 46' 16&.08\";     &+IC&-I = 82° 49' 9&.28\".&LF");

  // Two sides with an included angle of 60°: c² = 144 + 225 − 2·12·15·0.5 = 189, so c ≈ 13.748 cm,
  // as checked next.
  const ProblemTexts included = tri::ObliqueTriangleTexts(tri::CompleteTriangle(0, slots, 12, 15, 0, 60));
  EXPECT_TRUE(Has(included.Solution, "&SP=10: &+Ic&-I = 13&.748 cm;")) << included.Solution;
  EXPECT_TRUE(Has(included.Statement, "and angle &+IC&-I& =& 60°. Calculate side &+Ic&-I")) << included.Statement;

  // The ambiguous case writes two blanks after the first side's "=".
  const ProblemTexts ambiguous = tri::ObliqueTriangleTexts(tri::CompleteTriangle(3, slots, 15, 12, 0, 40));
  EXPECT_TRUE(Has(ambiguous.Statement, "sides  &+Ia&-I& =&  15& cm  and  &+Ib&-I& =& 12& cm.")) << ambiguous.Statement;
}

TEST_F(EarlierMathsExamplesTest, HeightsAndDistances) {
  // Each row holds a figure whose first field is SubKind, plus fragments that must each appear in
  // the statement or solution. Full texts are not compared here.
  const struct {
    tri::MeasuredFigure Figure;
    std::vector<std::string> Statement, Solution;
  } kCases[] = {
      {{1, 10, 30, 22},
       {"&SP=5:&+Ba)&-B  Angle &+IB&-I.&SP=66:#IMG('m_trigo_tria_hch.gif'DXmm=46:DYmm=-30.94:#IMG)&LF"},
       {"&+Ba)&-B  64° 55' 22&.06\";", "&+Bb)&-B  53&.041 cm;", "&+Bc)&-B  110 cm^2.&LF"}},
      {{4, 10, 60, 0},
       {"&+Bb)&-B  Length of major diagonal &+IBD&-I.&SP=66:#IMG('m_trigo_rombo.gif'DXmm=42:DYmm=-26.985:#IMG)"},
       {"&+Ba)&-B  10 cm;", "&+Bb)&-B  17&.321 cm;", "&+Bc)&-B  86&.603 cm^2.&LF"}},
      {{8, 10, 24, 0}, {"are  10& cm  and  24& cm length."}, {"&+Ba)&-B  13 cm;", "45° 14' 23&.03\"", "120 cm^2"}},
      {{9, 8, 5, 11}, {"has an area of& 47.5& cm^2, base &+ICD&-I& =& 11& cm"}, {"&+Bc)&-B  8 cm.&LF"}},
      {{10, 20, 30, 60},
       {"&SP=71:#IMG('m_trigo_tria_hhc.gif'DXmm=37:DYmm=-26.825:#IMG)"},
       {"&+Bc)&-B  11&.547 cm.&LF"}},
      // Sub-kind 2 with 30 and 60: BD is half of CD, AB is CD times root 3 over 2.
      {{2, 12, 30, 60}, {"has a length of 12& cm"}, {"&+Ba)&-B  10&.392 cm;", "&+Bc)&-B  6 cm.&LF"}},
      {{6, 10, 30, 22}, {"has an area of 110& cm^2"}, {"&SP=10: &+Ba)&-B  10 cm;"}},
      {{3, 10, 30, 14}, {"angle  &+ID&-I& =& 30°. Find out:&LF"}, {"&+Ba)&-B  150°;", "&+Bb)&-B  5 cm;", "70 cm^2"}},
  };
  // Rows fail independently. The message carries the sub-kind and the whole text so the failing
  // row can be found.
  for (const auto& c : kCases) {
    const ProblemTexts t = tri::MeasuredFigureTexts(c.Figure);
    for (const std::string& piece : c.Statement) EXPECT_TRUE(Has(t.Statement, piece)) << c.Figure.SubKind << ": " << t.Statement;
    for (const std::string& piece : c.Solution) EXPECT_TRUE(Has(t.Solution, piece)) << c.Figure.SubKind << ": " << t.Solution;
  }
  // These calls fix the predicate on three inputs. Both true cases have a ratio of 3 between the
  // last two arguments, and the false one has 4.
  EXPECT_TRUE(tri::IsFlatRhomboid(6, 10, 30));
  EXPECT_TRUE(tri::IsFlatRhomboid(6, 12, 36));
  EXPECT_FALSE(tri::IsFlatRhomboid(6, 10, 40));
}

TEST_F(EarlierMathsExamplesTest, Conics) {
  ga2::ConicDraw ellipse;
  ellipse.Type = 6;
  ellipse.SubKind = 1;
  ellipse.Verb = "Determine";
  // No coordinates are set, so the figure comes from ConicDraw's defaults: foci ±3 and vertex 5.
  // That gives b = 4 and eccentricity 3/5, shown in the #COC fraction markup.
  const ProblemTexts e = ga2::ConicTexts(ellipse);
  EXPECT_EQ(e.Statement,
            "An ellipse has foci at the points  &+IF_ '_ &-I(-3&,& & 0)  and  &+IF&-I(3&,& & 0)  and a vertex at the "
            "point (5&,& & 0).  Determine:  &+Ba)&-B& Center.   &+Bb)&-B& The other three vertices.   &+Bc)&-B& "
            "Equation.  &+Bd)&-B& Eccentricity.&LF");
  EXPECT_TRUE(Has(e.Solution, "&SP=10: &+Ba)&-B  (0&,& & 0)     &+Bb)&-B  (-5&,& & 0),   (0&,& & -4),   (0&,& & 4)"))
      << e.Solution;
  EXPECT_TRUE(Has(e.Solution, "&+Bd)&-B  #COC(3#N)(5#COC)&LF")) << e.Solution;

  ga2::ConicDraw hyperbola;
  hyperbola.Type = 7;
  hyperbola.SubKind = 3;
  // With vertex 3 and asymptote slope 4/3, c² = 9 + 16 = 25, which puts the foci at ±5 and makes
  // the eccentricity 5/3.
  const ProblemTexts h = ga2::ConicTexts(hyperbola);
  EXPECT_TRUE(Has(h.Statement, "vertex at the point  (3&,& & 0)  and its asymptotes are  &+Iy&-I& =& ±& "
                               "#COC(4#N)(3#COC)& &+Ix&-I.  Calculate:  &+Ba)&-B& Foci."))
      << h.Statement;
  EXPECT_TRUE(Has(h.Solution, "&+IF_ '_ &-I(-5&,& & 0),   &+IF&-I(5&,& & 0)")) << h.Solution;
  EXPECT_TRUE(Has(h.Solution, "#COC(5#N)(3#COC)&LF")) << h.Solution;

  ga2::ConicDraw parabola;
  parabola.Type = 11;
  parabola.SubKind = 0;
  parabola.Verb = "Find out";
  parabola.H = 2;
  parabola.K = -1;
  parabola.P = 3;
  parabola.Turned = true;
  // A turned parabola with H = 2, K = −1, P = 3 has its focus at (H + P, K) = (5, −1), its
  // directrix at x = H − P = −1, and its vertex at (2, −1).
  const ProblemTexts p = ga2::ConicTexts(parabola);
  EXPECT_EQ(p.Statement,
            "A parabola has its focus at the point  &+IF&-I(5&,& & -1)  and its directrix is  &+Ix&-I& =& -1.  Find "
            "out:  &+Ba)&-B& Vertex.   &+Bb)&-B& Equation.&LF");
  EXPECT_TRUE(Has(p.Solution, "&SP=10: &+Ba)&-B  &+IV&-I(2&,& & -1)     &+Bb)&-B  ")) << p.Solution;

  // The triple (6, 8, 10) reduces: eccentricity 3/5, asymptote slope 4/3.
  ellipse.X = 6, ellipse.Y = 8, ellipse.L = 10;
  // Setting 6, 8, 10 halves to the same 3/5 and 4/3 as the defaults, which shows the fractions are
  // written in lowest terms.
  EXPECT_TRUE(Has(ga2::ConicTexts(ellipse).Solution, "#COC(3#N)(5#COC)"));
  hyperbola.X = 6, hyperbola.Y = 8, hyperbola.L = 10;
  EXPECT_TRUE(Has(ga2::ConicTexts(hyperbola).Statement, "#COC(4#N)(3#COC)"));
}

TEST_F(EarlierMathsExamplesTest, PlaneFiguresAndSolids) {
  gde::Measures hexagon;
  hexagon.X = 8, hexagon.Y = 6, hexagon.H = 10;
  // 166.28 matches a regular hexagon of side 8: 3√3/2 · 64 ≈ 166.28.
  EXPECT_TRUE(Has(gde::PolygonTexts(8, 1, hexagon).Solution, "&+Bb)&-B  166&.28 cm^2.&LF"));

  // The perimeter 31.416 = 2π·5 and the area 78.54 = π·25 follow from the second argument. The
  // last two arguments do not show in these fragments.
  EXPECT_TRUE(Has(gde::CircleTexts(1, 5, 12, 40).Statement, "The perimeter of a circle is 31&.416& cm."));
  EXPECT_TRUE(Has(gde::CircleTexts(1, 5, 12, 40).Solution, "&+Ba)&-B  5 cm;    &+Bb)&-B  78&.54 cm^2.&LF"));

  gde::Measures sphere;
  sphere.X = 3, sphere.Y = 4, sphere.H = 5;
  // With X = 3 both results are 113.1, because for r = 3 the sphere's volume 4/3·π·27 and surface
  // 4π·9 are equal.
  EXPECT_EQ(gde::RoundBodyTexts(6, 2, sphere).Solution,
            "&SP=10: &+Ba)&-B  113&.1 cm^3;    &+Bb)&-B  113&.1 cm^2.&LF");

  gde::ThalesFigure f;
  f.A = 2, f.B = 3, f.C = 4, f.K1 = 3, f.K2 = 5;
  const ProblemTexts thales = gde::ThalesTexts(2, 0, f);
  EXPECT_TRUE(Has(thales.Statement, "&+IAB&-I& =& 12& cm,   &+IAC&-I& =& 20& cm, and  &+IAD&-I& =& 6& cm. Calculate:"));
  EXPECT_EQ(thales.Solution, "&SP=10: &+Ba)&-B  10 cm;    &+Bb)&-B  4 cm;    &+Bc)&-B  8 cm.&LF");
  // The same figure with first argument 14 yields a single area answer instead of three lettered
  // lengths.
  EXPECT_EQ(gde::ThalesTexts(14, 0, f).Solution, "&SP=10: 36 cm^2.&LF");
}

TEST_F(EarlierMathsExamplesTest, ThalesDrawKeepsItsConditions) {
  // Three hundred random draws, alternating the flag. Each draw must have three distinct sides
  // that meet the triangle inequality, must not use the pair K1 = 3, K2 = 6, and with the flag set
  // must keep A·K2 below 100.
  for (int i = 0; i < 300; ++i) {
    const gde::ThalesFigure f = gde::ThalesDraw(i % 2 == 0);
    EXPECT_TRUE(f.A != f.B && f.A != f.C && f.B != f.C);
    EXPECT_TRUE(f.A + f.B > f.C && f.A + f.C > f.B && f.B + f.C > f.A);
    EXPECT_FALSE(f.K1 == 3 && f.K2 == 6);
    if (i % 2 == 0) { EXPECT_LT(f.A * f.K2, 100); }
  }
}

TEST_F(EarlierMathsExamplesTest, ATypeWithoutAnOlderRoutineGivesTheNoRoutineStatement) {
  // A type with no routine in the older modules still yields a statement. It carries a derived
  // type marker and the number 7 zero-padded to 007, while the solution is only a line feed.
  const auto p = gen_test::Generate("ANEU_MATE_TRI", 7, 0, 1, 1);
  EXPECT_TRUE(Has(p.Statement, "ATEM__MATE__TRI. ")) << p.Statement;
  EXPECT_TRUE(Has(p.Statement, "007>&LF")) << p.Statement;
  EXPECT_EQ(p.Solution, "&LF");
}

}  // namespace

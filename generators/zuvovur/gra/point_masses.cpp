// Type 2: the resultant gravitational force on one of several point masses,
// or the resultant field at a point, five sub-kinds. The masses sit as the
// stock figure after the statement shows them: two equal masses with the
// point above the middle of their segment; an equilateral triangle with m1 at
// the top, m2 bottom left and m3 bottom right; a square with m1 bottom left,
// m2 bottom right, m3 top right and m4 top left.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/gra/gra_routines.h"

namespace gra {

using namespace kit;

namespace {

double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }

// A mass of 2 to 90 units, ten times more one time in two.
double MassUpToTenfold() {
  const double m = Draw(2, 90, 1);
  return DrawAbove(0.5) ? m * 10 : m;
}

std::string Figure(const char* name, double widthMm, double heightMm) {
  return "&SP=68:" + markup::Picture(name, widthMm, heightMm) + "&LF&LF&LF";
}

}  // namespace

void PointMassForces() {
  ProblemContext& ctx = Ctx();
  const bool grams = DrawAbove(0.8);
  const double fm = grams ? 0.001 : 1;
  const std::string massUnit = grams ? "& g" : "& kg";
  double fl = 1;
  std::string lengthUnit = "& m";
  if (DrawAbove(0.8)) fl = 1000, lengthUnit = "& km";
  if (DrawAbove(0.8)) fl = 0.01, lengthUnit = "& cm";

  double m1 = 0, m2 = 0, m3 = 0, m4 = 0, R = 0, h = 0, x = 0;
  std::string key, figure, unit = " N/kg,  ", direction;
  switch (VariantSubKind(5)) {
    case 0: {
      key = "Gra_dim_m1m2rh>G";
      figure = Figure("F_2M_MMA.GIF", 35, -24.98);
      h = Draw(3, 30, 1);
      const double q = Draw(1, 4, 1);
      R = 2 * h - 2 + 2 * q;
      const double s = std::sqrt(R * R / 4 + h * h);
      m1 = MassUpToTenfold();
      m2 = m1;
      x = fm * (m1 * 2 * G * h) / (s * s * s) / (fl * fl);
      direction = GetTextFIS("Hacia_Aba");
      break;
    }
    case 1:
      key = "Gra_dim_m1m2m3r>F1";
      figure = Figure("F_3M_TEQ.GIF", 28, -28);
      R = 2 * Draw(1, 20, 1);
      m1 = MassUpToTenfold();
      m2 = MassUpToTenfold();
      m3 = m2;
      x = fm * fm * (m1 * G * m2 * std::sqrt(3.0) / (R * R)) / (fl * fl);
      unit = " N,  ";
      direction = GetTextFIS("Hacia_Aba");
      break;
    case 2:
      key = "Gra_dim_m1m2m3r>Gcen";
      figure = Figure("F_3M_TEQ.GIF", 28, -28);
      RedrawUntil([&] {
        R = 2 * Draw(1, 20, 1);
        m1 = MassUpToTenfold();
        m2 = MassUpToTenfold();
        return m1 != m2;
      });
      m3 = m2;
      x = fm * std::abs(m1 - m2) * 3 * G / ((fl * R) * (fl * R));
      direction = GetTextFIS(m2 > m1 ? "Hacia_Aba" : "Hacia_Arr");
      break;
    case 3:
      key = "Gra_dim_m1m2m3m4r>F1";
      figure = Figure("F_4M_CUA.GIF", 36, -27);
      R = 2 * Draw(1, 20, 1);
      m1 = Draw(2, 90, 1);
      m2 = Draw(2, 90, 1);
      m3 = m4 = m2;
      x = fm * fm * ((std::sqrt(8.0) + 1) / 2 * G * m1 * m2) / ((fl * R) * (fl * R));
      break;
    default: {
      key = "Gra_dim_m1m2m3m4r>Gcen";
      figure = Figure("F_4M_CUA.GIF", 36, -27);
      // a = 1: the bottom pair is m1, the top pair m3 (the field points up or
      // down); a = 2: the left pair is m1, the right pair m3 (left or right).
      const int a = DrawAbove(0.5) ? 2 : 1;
      RedrawUntil([&] {
        R = 2 * Draw(1, 20, 1);
        m1 = Draw(2, 90, 1);
        m3 = Draw(2, 90, 1);
        if (a == 1) m2 = m1, m4 = m3;
        else m4 = m1, m2 = m3;
        return std::abs(m1 - m3) / (m1 + m3) >= 0.2;
      });
      x = fm * std::sqrt(8.0) * G * std::abs(m1 - m3) / ((fl * R) * (fl * R));
      if (a == 1) direction = GetTextFIS(m3 > m1 ? "Hacia_Arr" : "Hacia_Aba");
      else direction = GetTextFIS(m3 > m1 ? "Hacia_Der" : "Hacia_Izq");
    }
  }
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("H", h, lengthUnit)
                          .SetNumber("R", R, lengthUnit)
                          .SetNumber("M1", m1, massUnit)
                          .SetNumber("M2", m2, massUnit)
                          .SetNumber("M3", m3, massUnit)
                          .SetNumber("M4", m4, massUnit)
                          .Apply(GetTextFIS(key) + figure);
  ctx.ProbSolution = direction.empty() ? "&SP=10:" + Figures(x, 4) + " N.&LF"
                                       : AnswerLine().Unlabelled(Figures(x, 4) + unit + direction).Close();
}

}  // namespace gra

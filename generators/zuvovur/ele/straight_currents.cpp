// Type 10, straight currents: the force on a conductor in a field (across it
// or at an angle), a conductor held up against its weight, the field of one
// long wire and of two at a point between them, the distance at which a wire
// makes a field, and the force per metre between two equal currents.
#include <cmath>
#include <string>
#include <utility>

#include "core/generation/problem_context.h"
#include "core/text/generator_texts.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/ele/ele_routines.h"

namespace ele {

using namespace kit;

namespace {

constexpr double kStandardGravity = 9.80665;  // m/s²

const char* const kKeys[] = {"Mag_hire_LIF>B",     "Mag_hire_LIBAng>F",    "Mag_hire_I1I2doD12D1>B",
                             "Mag_hire_I1I2mdD12D1>B", "Mag_hire_LMBg>I",  "Mag_hire_LIB90grad>F",
                             "Mag_hire_IDist>B",   "Mag_hire_IB>Dist",     "Mag_hire_I1I2d>F"};

}  // namespace

void StraightWireMagnetism() {
  const double pi = Ctx().Pi;
  const double mu0 = 4 * pi * 1e-7;
  double l = 0, i1 = 0, i2 = 0, b = 0, f = 0, angle = 0, m = 0, d1 = 0, d2 = 0, d12 = 0, x = 0;
  std::string unit;
  const int subKind = VariantSubKind(9);
  switch (subKind) {
    case 0:
    case 1:
    case 5:
      l = Draw(10, 400, 5) / 100;
      i1 = Draw(15, 100, 5) / 10;
      b = Draw(10, 500, 5) / 100;
      f = l * i1 * b;
      if (subKind == 1) {
        angle = Draw(20, 75);
        f *= std::sin(pi * angle / 180);
      }
      // Sub-kind 0 prints the force to three figures: the field is worked from it.
      x = subKind == 0 ? Printed(f, 3).Value / (l * i1) : f;
      unit = subKind == 0 ? " T&LF" : " N&LF";
      break;
    case 2:
    case 3:
      i1 = Draw(2, 20);
      i2 = i1 + Draw(1, 10);
      if (DrawAbove(0.5)) std::swap(i1, i2);
      d1 = Draw(10, 150, 5);
      d2 = Draw(10, 150, 5);
      if (d2 == d1) d2 = d1 + 5;
      d12 = d1 + d2;
      // Opposite currents add their fields between the wires; like ones subtract.
      b = subKind == 2 ? (i2 / d2 + i1 / d1) * (mu0 / 2 / pi) * 100
                       : std::fabs(i1 / d1 - i2 / d2) * (mu0 / 2 / pi) * 100;
      x = b;
      unit = " T&LF";
      break;
    case 4:
      l = Draw(8, 200, 5);  // cm
      m = Draw(2, 40);      // g
      b = Draw(10, 200, 5) / 100;
      i1 = (m / 1000) * kStandardGravity / l * 100 / b;
      x = i1;
      unit = " A&LF";
      break;
    case 6:
      i1 = Draw(2, 20);
      d1 = Draw(10, 150, 5);
      b = i1 * 2e-7 / d1 * 100;
      x = b;
      unit = " T&LF";
      break;
    case 7:
      RedrawUntil([&] {
        i1 = Draw(2, 20);
        b = Draw(10, 500, 5) / 1e7;
        d1 = i1 * 2e-7 / b * 100;
        return d1 >= 10 && d1 < 100;
      });
      x = d1;
      unit = " cm&LF";
      break;
    default:
      i1 = Draw(2, 20);
      d12 = Draw(10, 150, 5);
      f = i1 * (i1 * 2e-7) / d12 * 100;
      x = f;
      unit = " N/m&LF";
      break;
  }
  std::string statement = GetTextFIS(kKeys[subKind]);
  if (subKind == 2 || subKind == 3 || subKind >= 6) statement += GetTextFIS("Datos_mu0") + ".&LF";
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("M_G", Figures(m, 3) + "& g")
                          .Set("F", Figures(f, 3) + "& N")
                          .Set("L", Figures(l, 3) + "& m")
                          .Set("L_CM", Figures(l, 3) + "& cm")
                          .Set("D1_CM", Figures(d1, 3) + "& cm")
                          .Set("D12_CM", Figures(d12, 3) + "& cm")
                          .Set("I1", Figures(i1, 3) + "& A")
                          .Set("I2", Figures(i2, 3) + "& A")
                          .Set("ANG", Number(angle) + "°")
                          .Set("B", Figures(b, 3) + "& T")
                          .SetTextWithArticle("AAN_B", b, false, Figures(b, 3) + "& T")
                          .SetTextWithArticle("AAN_I", i1, false, Figures(i1, 3) + "& A")
                          .Apply(statement);
  ctx.ProbSolution = "&SP=10:" + Figures(x, 3) + unit;
}

}  // namespace ele

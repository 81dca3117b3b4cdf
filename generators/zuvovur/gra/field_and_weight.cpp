// Type 1: gravitational field and weight on a planet or the Moon, the force
// between two people and the point between the Earth and the Moon where the
// field vanishes, nine sub-kinds.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/services/wording.h"
#include "core/text/generator_texts.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/gra/astronomy_data.h"
#include "generators/zuvovur/gra/gra_routines.h"

namespace gra {

using namespace kit;

namespace {

double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }

// Constants of the zero-field point, as its statement gives them.
constexpr double kEarthMass = 5.98e24, kMoonMass = 7.35e22, kEarthMoonKm = 384000;

}  // namespace

void FieldAndWeight() {
  ProblemContext& ctx = Ctx();
  Body body = DrawFieldBody();
  double M = body.Mass, R = body.Radius;
  const std::string man = GetTextFIS("Lista_Nom_Masc"), woman = GetTextFIS("Lista_Nom_Feme");
  double m2 = Draw(48, 55, 1);
  double m1 = m2 + Draw(1, 24, 1);
  double d = Draw(2, 25, 1);
  double H = 0;

  int s = VariantSubKind(9, 1);
  if (s == 1 && ctx.ProbGroupIndex > 9) s = static_cast<int>(Draw(2, 9, 1));

  PlaceholderFiller own;  // the sub-kind's own placeholder, filled first
  std::string key, solution;
  switch (s) {
    case 1: {
      key = "Gra_Pto_gNulo_Tie_luna";
      d = kEarthMoonKm;
      const double k = std::sqrt(kMoonMass / kEarthMass);
      solution = Figures(k * kEarthMoonKm / (k + 1), 4) + " km.&LF";
      break;
    }
    case 2: {
      key = "Gra_Alt_Tie_%g0";
      const double p = Draw(30, 90, 1);
      R = 6370000;
      own.SetNumber("PCT", p, "& %");
      solution = Figures((1 / std::sqrt(p / 100) - 1) * 6370, 4) + " km.&LF";
      break;
    }
    case 3:
      key = "Gra_PLA_M_R_H>g";
      H = Draw(200, 3000, 50) * 1000;
      if (R > 9e6) H = Draw(200, 3000, 50) * 1e4;
      if (R > 9e7) H = Draw(200, 3000, 50) * 1e5;
      solution = Figures(G * M / ((R + H) * (R + H)), 3) + " N/kg.&LF";
      break;
    case 4:
      key = "Gra_M1_R_F>M2";
      m1 = Draw(200, 5600, 100);
      m2 = m1 + Draw(200, 5600, 100);
      d = Draw(2, 90, 1);
      solution = Number(m2) + " kg.&LF";
      break;
    case 5: {
      key = "Gra_Pla_R_g0>M";
      // The field is printed to four figures: the mass is worked from it.
      const Printed field(G * M / (R * R), 4);
      own.Set("G0", field.Text + "& N/kg");
      solution = Figures(field.Value * R * R / G, 4) + "& kg.&LF";
      break;
    }
    case 6:
      key = "Gra_M_HOM_M_MUJ_F>D";
      solution = Number(d) + " m.&LF";
      break;
    case 7:
      key = "Gra_PLA_M_R>g0";
      solution = Figures(G * M / (R * R), 3) + " N/kg.&LF";
      break;
    case 8:
      key = "Gra_M_HOM_M_MUJ_D>F";
      solution = Figures(G * m1 * m2 / (d * d), 4) + " N.&LF";
      break;
    default: {
      key = "Gra_Pla_M_M2_P2>R";
      m1 = Draw(2, 99, 1);
      // The weight is printed to four figures: the radius is worked from it.
      const Printed weight(G * M * m1 / (R * R), 4);
      own.Set("P1", weight.Text + "& N");
      solution = Figures(std::sqrt(G * M * m1 / weight.Value) / 1000, 4) + "& km.&LF";
      break;
    }
  }
  ctx.ProbSolution = "&SP=10:" + solution;
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("PLA", body.Name)
                          .SetCapitalized("UPLA", body.Name)
                          .Set("MP", Figures(M, 4) + "& kg")
                          .Set("RP", Figures(R / 1000, 4) + "& km")
                          .Set("H", Figures(H / 1000, 4) + "& km")
                          .SetNumber("M1", m1, "& kg")
                          .SetNumber("M2", m2, "& kg")
                          .Set("HOM", man)
                          .Set("MUJ", woman)
                          .SetNumber("D", d, "& m")
                          .Set("F", Figures(m1 * G * m2 / d / d, 4) + "& N")
                          .Apply(own.Apply(GetTextFIS(key)));
}

}  // namespace gra

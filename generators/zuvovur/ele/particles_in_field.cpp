// Type 11, charged particles in a magnetic field: the force on an electron,
// proton or alpha particle (across the field or at an angle), its
// acceleration, its speed from the force or from the radius of its path, the
// radius, the field, and the kinetic energy in J and eV.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/kit/unit_prefix.h"
#include "generators/zuvovur/ele/ele_routines.h"

namespace ele {

using namespace kit;

namespace {

const char* const kKeys[] = {"Mag_part_electrB90ang>F90Fang", "Mag_part_electrBrad>Vel", "Mag_part_AlfaB>F",
                             "Mag_part_electrBVel>FAcel",     "Mag_part_electrBF>Vel",   "Mag_part_AlfaBVel>Rad",
                             "Mag_part_ProtVelRad>B",         "Mag_part_AlfaBRad>Ecin",  "Mag_part_ProtVelB>Rad"};

struct Particle {
  double Mass, Charge;
};
constexpr Particle kElectron{9.109e-31, 1.602e-19}, kProton{1.673e-27, 1.602e-19}, kAlpha{6.645e-27, 3.204e-19};

}  // namespace

// A radius: cm from 2 cm to below 1 m, mm above 2 mm and below 2 cm (2 cm itself
// taken by the cm range before), else m.
std::string RadiusText(double r) {
  const ScaledValue s =
      UnitPrefixChooser(" m").Range(From(0.02, 1), -2, " cm").Range(Above(0.002, 0.02), -3, " mm").Choose(r);
  return Figures(s.Value, 3) + s.Unit;
}

void ChargedParticleInField() {
  const double pi = Ctx().Pi;
  const int subKind = VariantSubKind(9);
  const Particle particle = subKind == 6 || subKind == 8                   ? kProton
                            : subKind == 2 || subKind == 5 || subKind == 7 ? kAlpha
                                                                           : kElectron;
  const double m = particle.Mass, q = particle.Charge;
  double b = 0, v = 0, angle = 0, rmm = 0, r = 0, f = 0, a = 0, ek = 0;
  std::string answer;
  const auto drawFieldAndSpeed = [&] {
    b = Draw(25, 350, 5) / 100;
    v = Draw(10, 250, 5) * 1e5;
  };
  switch (subKind) {
    case 0: {
      angle = Draw(20, 75);
      if (DrawAbove(0.8)) angle = 30;
      if (DrawAbove(0.8)) angle = 45;
      if (DrawAbove(0.8)) angle = 60;
      b = Draw(2, 35) / 10;
      v = Draw(10, 250, 5) * 1e5;
      const double f90 = v * q * b;
      answer = Figures(f90, 3) + " N,   " + Figures(f90 * std::sin(pi * angle / 180), 3) + " N";
      break;
    }
    case 1:
      RedrawUntil([&] {
        b = Draw(2, 35) / 1000;
        rmm = Draw(22, 140) / 10;
        v = (rmm / 1000) * q * b / m;
        return v <= 300000000.0 / 8;
      });
      answer = Figures(v, 3) + " m/s";
      break;
    case 2:
      drawFieldAndSpeed();
      answer = Figures(v * q * b, 3) + " N";
      break;
    case 3:
      drawFieldAndSpeed();
      f = v * q * b;
      a = f / m;
      answer = Figures(f, 3) + " N,   " + Figures(a, 3) + " m/s^2";
      break;
    case 4:
      drawFieldAndSpeed();
      f = v * q * b;
      answer = Figures(Printed(f, 3).Value / (q * b), 3) + " m/s";  // from the printed force
      break;
    default: {
      drawFieldAndSpeed();
      if (DrawAbove(0.6)) v /= 10;
      if (DrawAbove(0.6)) b /= 10;
      r = v * m / q / b;
      // Sub-kinds 6 and 7 print the radius to three figures: the field and the
      // energy are worked from it (sub-kind 7 does not print the speed).
      const double printedR = Printed(r, 3).Value;
      const double speed = q * b * printedR / m;
      ek = 0.5 * m * speed * speed;
      answer = subKind == 6   ? Figures(m * v / (q * printedR), 3) + " T"
               : subKind == 7 ? Figures(ek, 3) + "& J = " + Figures(ek / 1.602e-19, 3) + "& eV"
                              : RadiusText(r);
      break;
    }
  }
  std::string statement = GetTextFIS(kKeys[subKind]) + GetTextFIS("Datos_masa_carga");
  statement += subKind == 7 ? ",  1 eV = 1&.602&E-19 J.&LF" : ".&LF";
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("RAD_M", Figures(r, 3) + "& m")
                          .SetNumber("RAD_MM", rmm, "& mm")
                          .Set("ANG", Number(angle) + "°")
                          .Set("F", Figures(f, 3) + "& N")
                          .Set("Q", Figures(q, 4) + "& C")
                          .Set("M", Figures(m, 4) + "& kg")
                          .Set("B", Figures(b, 3) + "& T")
                          .SetTextWithArticle("AAN_B", b, false, Figures(b, 4) + "& T")
                          .Set("VEL", Figures(v, 3) + "& m/s")
                          .Apply(statement);
  ctx.ProbSolution = AnswerLine().Unlabelled(answer).Close("&LF");
}

}  // namespace ele

// Type 11: a charged particle in a uniform magnetic field: radius and
// frequency of its path, the field from the radius, charge from the
// acceleration, speed from the radius, a particle accelerated through a
// potential difference, and the force at an angle to the field.
#include <cmath>

#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"

namespace earlier::ele {

namespace markup = kit::markup;

using kit::AnswerLine;
using kit::LabelForm;

namespace {

// The name is written with its article, as it opens a sentence; mass in kilograms, charge in
// coulombs.
struct Particle {
  std::string Name;
  double Mass, Charge;
};

// Variant residues 0 and 5 give the electron, 1 and 6 the proton, 2 and 7 the alpha particle and 3
// the positron; residue 4 falls to the default and draws an unnamed particle's mass and charge.
Particle ParticleOfVariant() {
  switch (VariantMod(8)) {
    case 0:
    case 5: return {"An electron", 9.11e-31, 1.6e-19};
    case 1:
    case 6: return {"A proton", 1.67e-27, 1.6e-19};
    case 2:
    case 7: return {"An alpha particle", 6.65e-27, 3.2e-19};
    case 3: return {"A positron", 9.11e-31, 1.6e-19};
    default: {
      const double m = Draw(12, 98, 1) / 1e28;
      return {"A particle", m, Draw(12, 98, 1) / 1e20};
    }
  }
}

}  // namespace

void ChargeInMagneticField() {
  const double pi = Ctx().Pi;
  Particle p = ParticleOfVariant();
  // The drawn number is divided by ten, so the field is in tenths of a tesla.
  const double B = Draw(12, 98, 1) / 10;
  double v = Draw(12, 98, 1) * 100000;
  double m = p.Mass, q = p.Charge;
  // R = mv/(qB) and f = v/(2πR); e.g. a proton at 1e6 m/s in 1 T gives R = 1.67e-21 / 1.6e-19 ≈
  // 0.0104 m.
  const double R = v * m / q / B, f = v / 2 / pi / R;
  // F = qvB and a = F/m are left non-const because sub-kinds 3 and 6 redraw the particle and work
  // them again.
  double F = v * q * B, a = F / m;
  // U = mv²/(2q) is the potential difference that brings the particle from rest to the drawn
  // speed.
  const double U = m * 0.5 * v * v / q;
  // The radius and the voltage as printed (three figures), for the sub-kinds
  // that give them: their answers are worked from these.
  const kit::Printed radius(R, 3), voltage(U, 3);
  // Only sub-kinds 1, 2, 4 and 5 append this line; 3 and 6 replace the mass and charge and state
  // their own in the text.
  const std::string data =
      markup::Italic("Data") + ":  Mass = " + kit::Figures(m, 3) + "& kg,  Charge = " + kit::Figures(q, 3) + "& C.&LF";
  ProblemContext& ctx = Ctx();
  // Each statement opens with its sub-kind tag "<n>"; the default branch is the sixth.
  switch (VariantMod(6) + 1) {
    case 1:
      ctx.ProbStatement = "<1>" + p.Name + " moving at " + kit::Figures(v, 2) +
                          "& m/s enters a region where there is a magnetic field of " + kit::Number(B) +
                          "& T perpendicular to its velocity. Calculate:" +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("The radius of its orbit.")
                              .Ask("Its frequency of revolution.")
                              .Close() +
                          data;
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",    ")
                             .Next(kit::Figures(R, 3) + " m")
                             .Next(kit::Figures(f, 3) + " Hz")
                             .Close();
      break;
    case 2:
      ctx.ProbStatement = "<2>" + p.Name + " has a velocity of " + kit::Figures(v, 2) +
                          "& m/s. It moves in a circular path of " + radius.Text +
                          "& m radius perpendicular to a magnetic field. Determine:" +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("The strength of the magnetic field.")
                              .Ask("Period of the motion.")
                              .Close() +
                          data;
      // The field B = mv/(qR) and the period 2πR/v both come from the radius as printed, not from
      // R.
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",    ")
                             .Next(kit::Figures(m * v / (q * radius.Value), 2) + " T")
                             .Next(kit::Figures(2 * pi * radius.Value / v, 3) + " s")
                             .Close();
      break;
    case 3: {
      // This sub-kind draws its own mass and charge and cuts the speed a hundredfold, then works
      // the force and acceleration again from those values.
      m = Draw(12, 98, 1) / 1e10;
      q = Draw(15, 95, 5) / 1000000;
      v = v / 100;
      F = v * q * B;
      a = F / m;
      // The charge answer m·a/(vB) is scaled by 1e6 into microcoulombs, and the radius is v²/a;
      // both use the acceleration as printed.
      const kit::Printed acceleration(a, 3);
      ctx.ProbStatement =
          "<3> A particle of " + kit::Figures(m, 3) + "& kg of mass has a velocity of " + kit::Number(v) +
          "& m/s. The particle enters a uniform magnetic field perpendicular to the particle's velocity. The magnetic "
          "field is " +
          kit::Number(B) + "& T and the centripetal acceleration of the particle is " + acceleration.Text +
          "& m/s^2. Find:" +
          kit::LetteredQuestions(" ", "& ").Ask("The particle's charge.").Ask("Radius of the path.").Close();
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",    ")
                             .Next(kit::Figures(m * acceleration.Value / (v * B) * 1000000, 2) + " µC")
                             .Next(kit::Figures(v * v / acceleration.Value, 3) + " m")
                             .Close();
      break;
    }
    case 4: {
      // The speed v = qBR/m comes from the printed radius, and the acceleration answer is v²/R
      // from the same radius.
      const double speed = q * B * radius.Value / m;
      ctx.ProbStatement =
          "<4>" + p.Name + " moves in a circular path with a radius of " + radius.Text +
          "& m. Its velocity is perpendicular to a magnetic field of " + kit::Number(B) + "& T. Calculate:" +
          kit::LetteredQuestions(" ", "& ").Ask("Velocity.").Ask("Centripetal acceleration.").Close() + data;
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",    ")
                             .Next(kit::Figures(speed, 2) + " m/s")
                             .Next(kit::Figures(speed * speed / radius.Value, 3) + " m/s^2")
                             .Close();
      break;
    }
    case 5: {
      // qU = mv²/2 with the printed voltage gives the speed; the radius mv/(qB) and the force qvB
      // follow from that speed.
      const double speed = std::sqrt(2 * q * voltage.Value / m);
      ctx.ProbStatement = "<5>" + p.Name + " is accelerated through a potential difference of " + voltage.Text +
                          "& V. It then enters a region where there is a magnetic field of " + kit::Number(B) +
                          "& T perpendicular to its velocity. Find:" +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("Its velocity.")
                              .Ask("The radius of its path.")
                              .Ask("The centripetal force.")
                              .Close() +
                          data;
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",    ")
                             .Next(kit::Figures(speed, 2) + " m/s")
                             .Next(kit::Figures(m * speed / (q * B), 3) + " m")
                             .Next(kit::Figures(q * speed * B, 3) + " N")
                             .Close();
      break;
    }
    default: {
      // Mass, charge and the angle to the field are drawn here and the speed cut tenfold; the
      // angle in degrees is turned into radians for F = qvB·sin θ.
      m = Draw(12, 98, 1) / 1e15;
      q = Draw(15, 95, 5) / 1000000;
      const double theta = Draw(20, 80, 5);
      v = v / 10;
      F = v * q * B * std::sin(pi * theta / 180);
      a = F / m;
      ctx.ProbStatement =
          "<6> A particle of " + kit::Figures(m, 3) + "& kg of mass travels at " + kit::Figures(v, 2) +
          "& m/s in a direction that makes an angle of " + kit::Number(theta) + "° with a magnetic field of " +
          kit::Number(B) + "& T. If the charge of the particle is " + kit::Number(q * 1000000) + "& µC, find:" +
          kit::LetteredQuestions(" ", "& ").Ask("The magnitude of the force.").Ask("Acceleration.").Close();
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",    ")
                             .Next(kit::Figures(F, 3) + " N")
                             .Next(kit::Figures(a, 3) + " m/s^2")
                             .Close();
      break;
    }
  }
}

}  // namespace earlier::ele

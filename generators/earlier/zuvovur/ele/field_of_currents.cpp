// Type 10: the magnetic field of a straight wire, a flat coil and a solenoid,
// the distance or current for a given field, the force between two wires, the
// field midway between opposite currents, the torque on a coil, the force on
// a charge beside a wire, a wire held up by the field, and the field vector of
// a wire along the x axis.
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

// Data line for the case that gives B and asks for a distance. The other cases append
// kPermeability instead.
const std::string kPermeabilityMu = markup::Italic("Data") + ":  Permeability of vacuum &mu_0 = 4&pi&E-7 T·m/A&LF";

// Returns 1 or -1 by the sign of x, and 0 for zero or NaN. It points the field vector in the last
// case.
double Sign(double x) { return (x > 0) - (x < 0); }

}  // namespace

// Draws every quantity once, before choosing among the problems. Each case uses only the values it
// needs, and B and F always derive from the same i1 and d.
void MagneticFieldOfCurrents() {
  const double pi = Ctx().Pi, mu0 = pi * 4 * 1e-7;
  double i1 = Draw(2, 60, 1);
  if (CoinAbove(0.6)) i1 = Draw(10, 30, 2);
  // i2 exceeds i1 by the drawn extra before the optional swap. The two currents therefore always
  // differ, and either one may be the larger.
  double i2 = Draw(2, 10, 1) + i1;
  if (CoinAbove(0.5)) std::swap(i1, i2);
  // d is in metres, drawn in hundredths; the cm string prints it back in centimetres.
  double d = Draw(5, 180, 5) / 100;
  const double L = Draw(10, 120, 10) / 100;
  // Field of a long straight wire, B = µ0 I/(2π d), written with µ0/(2π) = 2e-7. For example, I =
  // 10 A at d = 0.05 m gives 4e-5 T.
  const double B = i1 * 2e-7 / d;
  // The charge is drawn in µC and converted to C, and the speed in hundreds of m/s. F = q v B
  // because a charge moving parallel to the wire moves at right angles to its field.
  const double q = Draw(10, 90, 5) / 1000000, v = Draw(10, 90, 1) * 100, F = v * q * B;
  const double n = Draw(5, 250, 5), area = Draw(3, 150, 1), alpha = Draw(20, 70, 1);
  const std::string cm = kit::Number(d * 100) + "& cm";
  ProblemContext& ctx = Ctx();
  // Variants 1 to 10 have their own cases; 11 and any other value reach the field-vector problem.
  switch (VariantMod(11) + 1) {
    case 1:
      ctx.ProbStatement = "<1> A long straight wire carries a current of " + kit::Number(i1) +
                          "& A. Calculate the strength of the magnetic field it produces at " + cm + " from it.&LF" +
                          kPermeability;
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(B, 3) + " T").Close();
      break;
    case 2:
      ctx.ProbStatement = "<2> We have a coil of " + kit::Number(n) + " circular turns with a radius of " + cm +
                          " carrying a current of " + kit::Number(i1) +
                          "& A. Determine the strength of the magnetic field at the centre of the coil.&LF" +
                          kPermeability;
      // Centre of a flat coil of n turns and radius d: B = µ0 n I/(2 d).
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(mu0 * i1 * n / 2 / d, 3) + " T").Close();
      break;
    case 3:
      ctx.ProbStatement = "<3> Two long, straight, parallel conducting wires carry currents of " + kit::Number(i1) +
                          "& A and " + kit::Number(i2) + "& A in the same direction. If the distance between them is " +
                          cm + ", find the force per unit length with which they attract each other.&LF" +
                          kPermeability;
      // Force per unit length between parallel wires: µ0 I1 I2/(2π d).
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(mu0 * i1 * i2 / 2 / pi / d, 3) + " N/m").Close();
      break;
    case 4: {
      const kit::Printed field(B, 3);
      ctx.ProbStatement = "<4> Calculate the distance from a very long conducting wire, carrying a current of " +
                          kit::Number(i1) + "& A, at which the magnetic field it produces is " + field.Text +
                          "& T.&LF" + kPermeabilityMu;
      // Whole centimetres from the printed field: d = µ0 I / (2π B).
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Decimals(i1 * 2e-7 / field.Value * 100, 0) + " cm").Close();
      break;
    }
    case 5:
      ctx.ProbStatement =
          "<5> Determine the current that must flow through a long conducting wire for the magnetic "
          "field it produces at " +
          cm + " from it to be " + kit::Figures(B, 3) + "& T.&LF" + kPermeability;
      // B was computed from i1, so the drawn current is exactly the answer.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Number(i1) + " A").Close();
      break;
    case 6: {
      double b6 = Draw(12, 98, 1) / 10;
      if (CoinAbove(0.5)) b6 /= 10;
      // The field makes alpha with the coil's plane, so it makes 90 - alpha with the normal, and
      // the torque is n I A B sin(90 - alpha). The area is converted from cm² to m².
      const double torque = area * i1 / 10000 * b6 * n * std::sin((90 - alpha) * pi / 180);
      ctx.ProbStatement = "<6> A coil of " + kit::Number(n) + " turns with a cross-section of " + kit::Number(area) +
                          "& cm^2 carries a current of " + kit::Number(i1) + "& A. If it lies in a magnetic field of " +
                          kit::Number(b6) + "& T that makes an angle of " + kit::Number(alpha) +
                          "° with the plane of the coil, find the torque acting on it.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(torque, 3) + " N·m").Close();
      break;
    }
    case 7:
      ctx.ProbStatement = "<7 ok> Two parallel wires separated by " + cm + " carry currents of " + kit::Number(i1) +
                          "& A and " + kit::Number(i2) +
                          "& A in opposite directions. Find the strength of the net magnetic "
                          "field at the midpoint between the two wires.&LF" +
                          kPermeability;
      // With opposite currents, the two fields add at the midpoint. Each wire is d/2 away and
      // gives µ0 I/(π d), so the total is µ0 (I1 + I2)/(π d).
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures((i2 + i1) * mu0 / pi / d, 3) + " T").Close();
      break;
    case 8:
      ctx.ProbStatement = "<8> We have a long straight wire carrying a current of " + kit::Number(i1) +
                          "& A. At a distance of " + cm + ", parallel to the wire, a particle with a charge of " +
                          kit::Number(q * 1000000) + "& &muC moves at " + kit::Number(v) + "& m/s. Determine:" +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("The field the wire produces where the particle is.")
                              .Ask("The force on the particle.")
                              .Close() +
                          kPermeability;
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",    ")
                             .Next(kit::Figures(B, 3) + " T")
                             .Next(kit::Figures(F, 3) + " N")
                             .Close();
      break;
    case 9: {
      // The solenoid's turns derive from n, which puts them at 70 or more.
      const double turns = n * 4 + 50;
      ctx.ProbStatement = "<9> A solenoid of " + kit::Number(turns) + " circular turns and a length of " +
                          kit::Number(L * 100) + "& cm carries a current of " + kit::Number(i1) +
                          "& A. If its radius is much smaller than its length, "
                          "find the strength of the magnetic field at the centre of the solenoid.&LF" +
                          kPermeability;
      // Long solenoid: B = µ0 N I/L, with the length in metres.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(mu0 * i1 * turns / L, 3) + " T").Close();
      break;
    }
    case 10: {
      // Force on a wire across the field, F = L I B. When that force balances the weight, the mass
      // is F/g.
      const double b10 = Draw(20, 90, 2) / 10, force = L * i1 * b10;
      ctx.ProbStatement = "<10> A straight horizontal wire " + kit::Number(L * 100) +
                          "& cm long carries a current of " + kit::Number(i1) + "& A. A magnetic field of " +
                          kit::Number(b10) +
                          "& T perpendicular to it produces a vertical upward force on the wire. Calculate:" +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("The force the field exerts on the wire.")
                              .Ask("The mass of the wire for the force of the field to balance its weight.")
                              .Close() +
                          markup::Italic("Data") + ":  g = 9&.8 m/s^2&LF";
      // The mass with 3 figures: in tenths a light wire would weigh "0 kg".
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",    ")
                             .Next(kit::Number(force) + " N")
                             .Next(kit::Figures(force / 9.8, 3) + " kg")
                             .Close();
      break;
    }
    default: {
      // The sign of d puts the point on the positive or the negative side of the wire. d is never
      // zero, so Sign gives ±1.
      if (CoinAbove(0.6)) d = -d;
      // x is printed but does not change the answer, since the field of an infinite wire depends
      // only on the distance from it.
      const double x = Draw(5, 180, 5);
      std::string point, vector;
      if (CoinAbove(0.5)) {
        point = "(" + kit::Number(x) + "&;& " + kit::Number(d * 100) + "&;& 0)";
        // With the current along +x, the right-hand rule gives +k at a point on +y and -k on -y.
        vector = kit::Figures(Sign(d) * B, 3) + " " + markup::VectorArrow("k");
      } else {
        point = "(" + kit::Number(x) + "&;& 0&;& " + kit::Number(d * 100) + ")";
        // At a point on +z the field points along -j, and on -z along +j; hence the minus sign.
        vector = kit::Figures(-B * Sign(d), 3) + " " + markup::VectorArrow("j");
      }
      ctx.ProbStatement = "<11> A straight wire lying along the " + markup::Italic("OX") +
                          " axis carries a current of " + kit::Number(i1) +
                          "& A in the positive direction of the axis. Determine the magnetic field vector at the "
                          "point " +
                          point + " if the coordinates are given in centimetres.&LF" + kPermeability;
      ctx.ProbSolution = AnswerLine().Unlabelled(vector + " T").Close();
      break;
    }
  }
}

}  // namespace earlier::ele

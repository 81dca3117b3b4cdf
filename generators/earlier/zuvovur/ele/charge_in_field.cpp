// Type 11: a charged particle in a uniform magnetic field: radius and
// frequency of its path, the field from the radius, charge from the
// acceleration, speed from the radius, a particle accelerated through a
// potential difference, and the force at an angle to the field.
#include <cmath>

#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"

namespace earlier::ele {

namespace {

std::string S2(double x) { return SignificantMarkup(x, 2); }

struct Particle {
  std::string Name;
  double Mass, Charge;
};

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
  const double B = Draw(12, 98, 1) / 10;
  double v = Draw(12, 98, 1) * 100000;
  double m = p.Mass, q = p.Charge;
  const double R = v * m / q / B, f = v / 2 / pi / R, T = 1 / f;
  double F = v * q * B, a = F / m;
  const double U = m * 0.5 * v * v / q;
  const std::string data = "&+IData&-I:  Mass = " + Sig3(m) + "& kg,  Charge = " + Sig3(q) + "& C.&LF";
  ProblemContext& ctx = Ctx();
  switch (VariantMod(6) + 1) {
    case 1:
      ctx.ProbStatement = "<1>" + p.Name + " moving at " + S2(v) +
                          "& m/s enters a region where there is a magnetic field of " + N(B) +
                          "& T perpendicular to its velocity. Calculate: &+Ba)&-B& The radius of its orbit. "
                          "&+Bb)&-B& Its frequency of revolution.&LF" + data;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + Sig3(R) + " m,    &+Bb)&-B& " + Sig3(f) + " Hz.&LF";
      break;
    case 2:
      ctx.ProbStatement = "<2>" + p.Name + " has a velocity of " + S2(v) + "& m/s. It moves in a circular path of " +
                          Sig3(R) + "& m radius perpendicular to a magnetic field. Determine: &+Ba)&-B& The strength of "
                          "the magnetic field. &+Bb)&-B& Period of the motion.&LF" + data;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + N(B) + " T,    &+Bb)&-B& " + Sig3(T) + " s.&LF";
      break;
    case 3: {
      m = Draw(12, 98, 1) / 1e10;
      q = Draw(15, 95, 5) / 1000000;
      v = v / 100;
      F = v * q * B;
      a = F / m;
      const double radius = v * v / a;
      ctx.ProbStatement = "<3> A particle of " + Sig3(m) + "& kg of mass has a velocity of " + N(v) +
                          "& m/s. The particle enters a uniform magnetic field perpendicular to the particle's "
                          "velocity. The magnetic field is " + N(B) + "& T and the centripetal acceleration of the "
                          "particle is " + Sig3(a) + "& m/s^2. Find: &+Ba)&-B& The particle's charge. "
                          "&+Bb)&-B& Radius of the path.&LF";
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + N(q * 1000000) + " µC,    &+Bb)&-B& " + Sig3(radius) + " m.&LF";
      break;
    }
    case 4:
      ctx.ProbStatement = "<4>" + p.Name + " moves in a circular path with a radius of " + Sig3(R) +
                          "& m. Its velocity is perpendicular to a magnetic field of " + N(B) +
                          "& T. Calculate: &+Ba)&-B& Velocity. &+Bb)&-B& Centripetal acceleration.&LF" + data;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + S2(v) + " m/s,    &+Bb)&-B& " + Sig3(a) + " m/s^2.&LF";
      break;
    case 5:
      ctx.ProbStatement = "<5>" + p.Name + " is accelerated through a potential difference of " + Sig3(U) +
                          "& V. It then enters a region where there is a magnetic field of " + N(B) +
                          "& T perpendicular to its velocity. Find: &+Ba)&-B& Its velocity. "
                          "&+Bb)&-B& The radius of its path. &+Bc)&-B& The centripetal force.&LF" + data;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + S2(v) + " m/s,    &+Bb)&-B& " + Sig3(R) + " m,    &+Bc)&-B& " + Sig3(F) +
                         " N.&LF";
      break;
    default: {
      m = Draw(12, 98, 1) / 1e15;
      q = Draw(15, 95, 5) / 1000000;
      const double theta = Draw(20, 80, 5);
      v = v / 10;
      F = v * q * B * std::sin(pi * theta / 180);
      a = F / m;
      ctx.ProbStatement = "<6> A particle of " + Sig3(m) + "& kg of mass travels at " + S2(v) +
                          "& m/s in a direction that makes an angle of " + N(theta) + "° with a magnetic field of " +
                          N(B) + "& T. If the charge of the particle is " + N(q * 1000000) +
                          "& µC, find: &+Ba)&-B& The magnitude of the force. &+Bb)&-B& Acceleration.&LF";
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + Sig3(F) + " N,    &+Bb)&-B& " + Sig3(a) + " m/s^2.&LF";
      break;
    }
  }
}

}  // namespace earlier::ele

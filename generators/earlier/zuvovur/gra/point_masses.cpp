// Type 1, Newton's law: escape speeds, the point where two fields cancel, the
// height at which the field falls to a share of its value at the ground, and
// force, mass or distance of two attracting masses. Type 2, masses on the
// corners of a square or placed on a plane: fields, potentials, force, work.
#include <cmath>

#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/gra/gra_routines.h"

namespace earlier::gra {

namespace {

constexpr double G = 6.674E-11;
const char* const kGLine = "&+IData:  &+IG&-I = 6&.674&E-11 N·m^2/kg^2&LF";


struct Body {
  const char* Question;
  double Mass, Radius;
  const char* DataLine;
};

const Body kBodies[] = {
    {"<1.1> Calculate the escape speed from the surface of the Earth.&LF", 5.98E24, 6370000,
     "&+IData:  &+IM_T&-I = 5&.98&E24 kg,    &+IR_T&-I = 6370 km,    &+IG&-I = 6&.674&E-11 N·m^2/kg^2&LF"},
    {"<1.1> Calculate the escape speed from the surface of the Moon.&LF", 7.35E22, 1738000,
     "&+IData:  &+IM_L&-I = 7&.35&E22 kg,    &+IR_L&-I = 1738 km,    &+IG&-I = 6&.674&E-11 N·m^2/kg^2&LF"},
    {"<1.1> Calculate the escape speed from the surface of Mars.&LF", 6.42E23, 3396000,
     "&+IData:  &+IM_M&-I = 6&.42&E23 kg,    &+IR_M&-I = 3396 km,    &+IG&-I = 6&.674&E-11 N·m^2/kg^2&LF"},
    {"<1.1> Calculate the escape speed from the surface of Venus.&LF", 4.87E24, 6052000,
     "&+IData:  &+IM_V&-I = 4&.87&E24 kg,    &+IR_V&-I = 6052 km,    &+IG&-I = 6&.674&E-11 N·m^2/kg^2&LF"},
};

std::string EscapeSpeed(double mass, double radius) {
  return "&SP=10:" + Sig4(std::sqrt(2 * G * mass / radius)) + " m/s.&LF";
}

}  // namespace

void NewtonGravitation() {
  ProblemContext& ctx = Ctx();
  switch (VariantMod(6)) {
    case 0: {
      const int e = VariantMod(5);
      if (e < 4) {
        const Body& b = kBodies[e];
        ctx.ProbStatement = std::string(b.Question) + b.DataLine;
        ctx.ProbSolution = EscapeSpeed(b.Mass, b.Radius);
      } else {
        const double m = Draw(23, 1987, 1) * 1E22, r = Draw(3000, 15000, 10) * 1000;
        ctx.ProbStatement = "<1.2> Calculate the escape speed from the surface of a planet of radius " + Sig4(r / 1000) +
                            "& km if its mass is " + Sig4(m) + "& kg.&LF";
        ctx.ProbSolution = EscapeSpeed(m, r);
      }
      break;
    }
    case 1: {
      if (VariantMod(5) == 0) {
        const double q = std::sqrt(7.35E22 / 5.98E24), x = q * 384000 / (q + 1);
        ctx.ProbStatement =
            "<2.1> Determine the distance from the Moon of a point between the Earth and the Moon at which the "
            "gravitational field is zero.&LF&SP=60:#IMG('F_tie-lun.gif'DXmm=48:DYmm=-15.36:#IMG)&LF&LF"
            "&+IData:  &+IM_T&-I = 5&.98&E24 kg,    &+IM_L&-I = 7&.35&E22 kg,    &+IEarth-Moon distance&-I = 384_ 000 km.&LF";
        ctx.ProbSolution = "&SP=10:" + Sig4(x) + " km.&LF";
      } else {
        const double m = Draw(103, 1987, 1) * 1E21;
        const double p = Draw(50, 1987, 1) * 5 * 1E22 + m;
        const double d = Draw(90, 900, 1);
        const double q = std::sqrt(m / p), x = std::floor(q * d / (q + 1) + 0.5);
        ctx.ProbStatement = "<2.2> We have a planet of " + Sig4(p) + "& kg of mass with a satellite of " + Sig4(m) +
                            "& kg that moves in an orbit of " + N(d) +
                            "& 000& km radius. Determine the distance from the satellite of a point between the planet "
                            "and the satellite at which the gravitational field is zero.&LF&LF"
                            "&SP=60:#IMG('F_pla1-sat1.gif'DXmm=48:DYmm=-15.36:#IMG)&LF&LF";
        ctx.ProbSolution = "&SP=10:" + N(x) + "_ 000 km.&LF";
      }
      break;
    }
    case 2: {
      const double p = Draw(30, 90, 1), h = (1 / std::sqrt(p / 100) - 1) * 6370;
      ctx.ProbStatement = "<3> Find the height above the surface of the Earth of a point at which the gravitational "
                          "field strength is " + N(p) + "% of its value at the surface." +
                          " (Earth's radius:& &+IR_T&-I& =& 6370& km).&LF";
      ctx.ProbSolution = "&SP=10:" + Sig4(h) + " km.&LF";
      break;
    }
    case 3: {
      const double m1 = Draw(200, 5600, 100), m2 = Draw(200, 5600, 100) + 300, d = Draw(2, 90, 1);
      ctx.ProbStatement = "<4> Calculate the attractive force between two masses of " + N(m1) + "& kg and " + N(m2) +
                          "& kg separated by a distance of " + N(d) + " m.&LF" + kGLine;
      ctx.ProbSolution = "&SP=10:" + Sig4(G * m1 * m2 / (d * d)) + " N.&LF";
      break;
    }
    case 4: {
      const double m = Draw(200, 5600, 100), d = Draw(2, 90, 1);
      ctx.ProbStatement = "<5> Two particles of the same mass are " + N(d) +
                          " m apart and attract each other with a gravitational force of " + Sig4(G * m * m / (d * d)) +
                          " N. Determine the mass of the particles.&LF" + kGLine;
      ctx.ProbSolution = "&SP=10:" + N(m) + " kg.&LF";
      break;
    }
    default: {
      const double m1 = Draw(200, 5600, 100), m2 = Draw(200, 5600, 100) + 300, d = Draw(2, 90, 1);
      ctx.ProbStatement = "<6> Two particles of masses " + N(m1) + "& kg and " + N(m2) +
                          "& kg attract each other with a gravitational force of " + Sig4(G * m1 * m2 / (d * d)) +
                          " N. Find the distance between them.&LF" + kGLine;
      ctx.ProbSolution = "&SP=10:" + N(d) + " m.&LF";
      break;
    }
  }
}

void FieldOfMasses() {
  static const std::string kPlainLine = "&+IData: &+IG& =& 6&.674&E-11& &-IN·m^2/kg^2&-I&LF";
  const double m1 = Draw(2, 80, 1), m2 = m1 + Draw(1, 8, 1), m3 = m2 + Draw(1, 8, 1), m4 = m3 + Draw(1, 8, 1);
  const double l = Draw(2, 15, 1);
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  const int k = VariantMod(6);
  if (k == 0) {
    const double a = G * m1 * m3 / 2 / l / l;
    const double fx = a * std::cos(pi / 4) + G * m1 * m2 / l / l, fy = a * std::sin(pi / 4) + G * m1 * m4 / l / l;
    ctx.ProbStatement = "<1> We have four particles of masses " + N(m1) + ", " + N(m2) + ", " + N(m3) + " and " + N(m4) +
                        "& kg placed in turn on the vertices of a square of " + N(l) + "& m side. " +
                        "Calculate the magnitude of the resultant gravitational force on the mass of " + N(m1) +
                        "& kg.&LF" + kPlainLine;
    ctx.ProbSolution = "&SP=10:" + Sig4(std::sqrt(fx * fx + fy * fy)) + "& N.&LF";
    return;
  }
  if (k == 1) {
    const double f = (std::sqrt(8.0) + 1) / 2 * G * m1 * m1 / l / l;
    ctx.ProbStatement = "<2> Four equal particles of mass &+Im&-I are placed on the vertices of a square of side "
                        "&+Il&-I. Determine: &+Ba)&-B& The expression& of the magnitude of the resultant gravitational "
                        "force on one of the particles.  &+Bb)&-B& The magnitude& of that force if the masses are of " +
                        N(m1) + "& kg and the side of the square measures " + N(l) + "& m.&LF" + kPlainLine;
    ctx.ProbSolution = "&SP=10:&+Ba)&-B &+IF = #COC(1+#SQR(8#SQR)#N)(2#COC)&+I G #COC(&+Im&-I^2#N)(&+Il^2&-I#COC),    "
                       "&-I&+Bb)&-B& " + Sig4(f) + "& N.&LF";
    return;
  }
  const double x = Draw(2, 12, 1) + l;
  double ma = m1, mb = m2;
  if (CoinAbove(0.2)) {
    ma = 3 * m1;
    mb = 6 * m2;
  }
  if (CoinAbove(0.5)) std::swap(ma, mb);
  const bool axes = k == 2 || k == 3;
  const std::string A = axes ? "&+IA&-I(" + N(x) + ",& 0)" : "&+IA&-I(0,& " + N(l) + ")";
  const std::string B = axes ? "&+IB&-I(0,& " + N(l) + ")" : "&+IB&-I(" + N(x) + ",& " + N(l) + ")";
  const std::string C = axes ? "&+IC&-I(" + N(x) + ",& " + N(l) + ")" : "&+IC&-I(" + N(x) + ",& 0)";
  const std::string picture = axes ? "F_m1m2trans.GIF" : "F_m1m2cis.GIF";
  const double d = std::sqrt(x * x + l * l);
  double g = 0, vo = 0, vc = 0, f = 0;
  if (axes) {
    const double ga = G * ma / x / x, gb = G * mb / l / l;
    g = std::sqrt(gb * gb + ga * ga);
    vo = -G * (ma / x + mb / l);
    vc = -G * (mb / x + ma / l);
    f = G * ma * mb / (x * x + l * l);
  } else {
    const double gx = G * mb * x / d / d / d, gy = G * mb * l / d / d / d + G * ma / l / l;
    g = std::sqrt(gy * gy + gx * gx);
    vo = -G * (mb / d + ma / l);
    vc = -G * (ma / d + mb / l);
    f = G * ma * mb / x / x;
  }
  if (k == 2 || k == 4) {
    ctx.ProbStatement = std::string(k == 2 ? "<3>" : "<5>") + " We have a mass m_A of " + N(ma) +
                        "& kg placed at the point " + A + "& m and a mass m_B of " + N(mb) + "& kg at the point " + B +
                        "& m. " + (k == 2 ? "Find" : "Determine") + ":&LF" +
                        "&SP=5:&+Ba)&-B& Magnitude of the gravitational field at the origin.&LF" +
                        "&SP=5:&+Bb)&-B& Gravitational potential at the point " + C + "& m.&SP=60:#IMG('" + picture +
                        "'DXmm=50:DYmm=-24.125:#IMG)&LF" +
                        "&SP=5:&+Bc)&-B& Attractive force between the masses.&LF&SP=5:" + kPlainLine;
    ctx.ProbSolution = "&SP=10:&+Ba)&-B " + Sig4(g) + " N/kg,    &+Bb)&-B " + Sig4(vc) + " J/kg,    &+Bc)&-B " +
                       Sig4(f) + " N.&LF";
  } else {
    const double w = -m3 * (vc - vo);
    const bool first = k == 3;
    ctx.ProbStatement = std::string(first ? "<4> A mass m_A of " : "<6> Let a mass m_A of ") + N(ma) +
                        (first ? "& kg is placed" : "& kg be placed") + " at the point " + A +
                        "& m and another mass m_B of " + N(mb) + (first ? "& kg is" : "& kg be") + " at the point " +
                        B + "& m. " + (first ? "Calculate" : "Find") + ":&LF" +
                        "&+Ba)&-B& Gravitational potential at the origin.&LF" +
                        "&+Bb)&-B& Gravitational potential at the point " + C + "& m.&SP=68:#IMG('" + picture +
                        "'DXmm=44:DYmm=-21.23:#IMG)&LF" + "&+Bc)&-B& Work to move a mass of " + N(m3) +
                        " kg from the origin to the point &+IC&-I.&LF" + kPlainLine;
    ctx.ProbSolution = "&SP=10:&+Ba)&-B " + Sig4(vo) + " J/kg,    &+Bb)&-B " + Sig4(vc) + " J/kg,    &+Bc)&-B " +
                       Sig4(w) + " J.&LF";
  }
}

}  // namespace earlier::gra

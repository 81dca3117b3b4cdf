// Type 1, Newton's law: escape speeds, the point where two fields cancel, the
// height at which the field falls to a share of its value at the ground, and
// force, mass or distance of two attracting masses. Type 2, masses on the
// corners of a square or placed on a plane: fields, potentials, force, work.
#include <cmath>

#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/gra/gra_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"

namespace earlier::gra {

namespace markup = kit::markup;

using kit::AnswerLine;
using kit::LabelForm;

namespace {

// Gravitational constant in SI units. Every force, field and potential in this file is multiplied
// by it, and kGLine prints the same value for the reader.
constexpr double G = 6.674E-11;
const std::string kGLine = "&+IData:  " + markup::Italic("G") + " = 6&.674&E-11 N·m^2/kg^2&LF";

// One preset body for the escape-speed question. Mass is in kg and Radius is in metres, while
// DataLine shows the radius in km.
struct Body {
  const char* Question;
  double Mass, Radius;
  std::string DataLine;
};

// Case 0 indexes these four entries with e < 4. A fifth entry would be reachable only if that
// range and the `VariantMod(5)` bound were changed too.
const Body kBodies[] = {
    {"<1.1> Calculate the escape speed from the surface of the Earth.&LF", 5.98E24, 6370000,
     "&+IData:  " + markup::Italic("M_T") + " = 5&.98&E24 kg,    " + markup::Italic("R_T") + " = 6370 km,    " +
         markup::Italic("G") + " = 6&.674&E-11 N·m^2/kg^2&LF"},
    {"<1.1> Calculate the escape speed from the surface of the Moon.&LF", 7.35E22, 1738000,
     "&+IData:  " + markup::Italic("M_L") + " = 7&.35&E22 kg,    " + markup::Italic("R_L") + " = 1738 km,    " +
         markup::Italic("G") + " = 6&.674&E-11 N·m^2/kg^2&LF"},
    {"<1.1> Calculate the escape speed from the surface of Mars.&LF", 6.42E23, 3396000,
     "&+IData:  " + markup::Italic("M_M") + " = 6&.42&E23 kg,    " + markup::Italic("R_M") + " = 3396 km,    " +
         markup::Italic("G") + " = 6&.674&E-11 N·m^2/kg^2&LF"},
    {"<1.1> Calculate the escape speed from the surface of Venus.&LF", 4.87E24, 6052000,
     "&+IData:  " + markup::Italic("M_V") + " = 4&.87&E24 kg,    " + markup::Italic("R_V") + " = 6052 km,    " +
         markup::Italic("G") + " = 6&.674&E-11 N·m^2/kg^2&LF"},
};

std::string EscapeSpeed(double mass, double radius) {
  return AnswerLine().Unlabelled(kit::Figures(std::sqrt(2 * G * mass / radius), 4) + " m/s").Close();
}

}  // namespace

void NewtonGravitation() {
  ProblemContext& ctx = Ctx();
  // Six variants: cases 0 to 4, with default serving the sixth value.
  switch (VariantMod(6)) {
    case 0: {
      // Values of e below 4 pick a preset body. The remaining value draws an unnamed planet
      // instead.
      const int e = VariantMod(5);
      if (e < 4) {
        const Body& b = kBodies[e];
        ctx.ProbStatement = std::string(b.Question) + b.DataLine;
        ctx.ProbSolution = EscapeSpeed(b.Mass, b.Radius);
      } else {
        // The mass is a drawn integer times 1E22 kg. The radius is drawn in km and stored in
        // metres, so the statement divides by 1000 to print km again.
        const double m = Draw(23, 1987, 1) * 1E22, r = Draw(3000, 15000, 10) * 1000;
        ctx.ProbStatement = "<1.2> Calculate the escape speed from the surface of a planet of radius " +
                            kit::Figures(r / 1000, 4) + "& km if its mass is " + kit::Figures(m, 4) + "& kg.&LF";
        ctx.ProbSolution = EscapeSpeed(m, r);
      }
      break;
    }
    case 1: {
      if (VariantMod(5) == 0) {
        // At the zero-field point G·M_L/x² = G·M_T/(D−x)², so x/(D−x) = q = √(M_L/M_T) and x =
        // qD/(q+1), measured from the Moon. Here q ≈ 0.1109, giving x ≈ 3.833E4 km.
        const double q = std::sqrt(7.35E22 / 5.98E24), x = q * 384000 / (q + 1);
        ctx.ProbStatement =
            "<2.1> Determine the distance from the Moon of a point between the Earth and the Moon at which the "
            "gravitational field is zero.&LF&SP=60:#IMG('F_tie-lun.gif'DXmm=48:DYmm=-15.36:#IMG)&LF&LF"
            "&+IData:  " +
            markup::Italic("M_T") + " = 5&.98&E24 kg,    " + markup::Italic("M_L") + " = 7&.35&E22 kg,    " +
            markup::Italic("Earth-Moon distance") + " = 384_ 000 km.&LF";
        ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(x, 4) + " km").Close();
      } else {
        // The planet's mass is the satellite's mass plus a drawn multiple of 5E22 kg.
        const double drawn = Draw(103, 1987, 1) * 1E21;
        // The masses as printed, to four figures.
        const kit::Printed m(drawn, 4), p(Draw(50, 1987, 1) * 5 * 1E22 + drawn, 4);
        const double d = Draw(90, 900, 1);
        // The ratio uses the printed four-figure masses. The answer therefore follows from exactly
        // the numbers the reader is given.
        const double q = std::sqrt(m.Value / p.Value);
        // d is in thousands of km, as the statement appends "000". x is rounded to the nearest
        // whole thousand and printed with "_ 000 km" after it.
        const double x = std::floor(q * d / (q + 1) + 0.5);
        ctx.ProbStatement = "<2.2> We have a planet of " + p.Text + "& kg of mass with a satellite of " + m.Text +
                            "& kg that moves in an orbit of " + kit::Number(d) +
                            "& 000& km radius. Determine the distance from the satellite of a point between the planet "
                            "and the satellite at which the gravitational field is zero.&LF&LF"
                            "&SP=60:#IMG('F_pla1-sat1.gif'DXmm=48:DYmm=-15.36:#IMG)&LF&LF";
        ctx.ProbSolution = AnswerLine().Unlabelled(kit::Number(x) + "_ 000 km").Close();
      }
      break;
    }
    case 2: {
      // The field falls as 1/r². So g/g0 = p/100 gives (R/(R+h))² = p/100, and h = (1/√(p/100) −
      // 1)·R. With p = 25, √0.25 = 0.5 and h = (2 − 1)·6370 = 6370 km.
      const double p = Draw(30, 90, 1), h = (1 / std::sqrt(p / 100) - 1) * 6370;
      ctx.ProbStatement =
          "<3> Find the height above the surface of the Earth of a point at which the gravitational "
          "field strength is " +
          kit::Number(p) + "% of its value at the surface." + " (Earth's radius:& " + markup::Italic("R_T") +
          "& =& 6370& km).&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(h, 4) + " km").Close();
      break;
    }
    case 3: {
      const double m1 = Draw(200, 5600, 100), m2 = Draw(200, 5600, 100) + 300, d = Draw(2, 90, 1);
      ctx.ProbStatement = "<4> Calculate the attractive force between two masses of " + kit::Number(m1) + "& kg and " +
                          kit::Number(m2) + "& kg separated by a distance of " + kit::Number(d) + " m.&LF" + kGLine;
      // Newton's law F = G·m1·m2/d², using the drawn integer masses and distance.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(G * m1 * m2 / (d * d), 4) + " N").Close();
      break;
    }
    case 4: {
      // The force is worked from the drawn mass and printed to 4 figures. The answer is the drawn
      // mass itself, so it is exact.
      const double m = Draw(200, 5600, 100), d = Draw(2, 90, 1);
      ctx.ProbStatement = "<5> Two particles of the same mass are " + kit::Number(d) +
                          " m apart and attract each other with a gravitational force of " +
                          kit::Figures(G * m * m / (d * d), 4) + " N. Determine the mass of the particles.&LF" + kGLine;
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Number(m) + " kg").Close();
      break;
    }
    default: {
      // The same inversion for the distance. The force is printed from the drawn values and the
      // answer is the drawn d.
      const double m1 = Draw(200, 5600, 100), m2 = Draw(200, 5600, 100) + 300, d = Draw(2, 90, 1);
      ctx.ProbStatement = "<6> Two particles of masses " + kit::Number(m1) + "& kg and " + kit::Number(m2) +
                          "& kg attract each other with a gravitational force of " +
                          kit::Figures(G * m1 * m2 / (d * d), 4) + " N. Find the distance between them.&LF" + kGLine;
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Number(d) + " m").Close();
      break;
    }
  }
}

void FieldOfMasses() {
  static const std::string kPlainLine =
      markup::Italic("Data: " + markup::Italic("G& =& 6&.674&E-11& ") + "N·m^2/kg^2") + "&LF";
  // Each later mass adds a drawn amount to the one before. m3 is also reused as the mass moved in
  // the work questions below.
  const double m1 = Draw(2, 80, 1), m2 = m1 + Draw(1, 8, 1), m3 = m2 + Draw(1, 8, 1), m4 = m3 + Draw(1, 8, 1);
  const double l = Draw(2, 15, 1);
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  const int k = VariantMod(6);
  if (k == 0) {
    // The masses sit in turn on the corners, so m2 and m4 pull m1 along the two sides. m3 is
    // across the diagonal at distance l√2, giving a squared distance of 2l², hence the /2. Its
    // pull is split by cos and sin of π/4.
    const double a = G * m1 * m3 / 2 / l / l;
    const double fx = a * std::cos(pi / 4) + G * m1 * m2 / l / l, fy = a * std::sin(pi / 4) + G * m1 * m4 / l / l;
    ctx.ProbStatement = "<1> We have four particles of masses " + kit::Number(m1) + ", " + kit::Number(m2) + ", " +
                        kit::Number(m3) + " and " + kit::Number(m4) +
                        "& kg placed in turn on the vertices of a square of " + kit::Number(l) + "& m side. " +
                        "Calculate the magnitude of the resultant gravitational force on the mass of " +
                        kit::Number(m1) + "& kg.&LF" + kPlainLine;
    ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(std::sqrt(fx * fx + fy * fy), 4) + "& N").Close();
    return;
  }
  if (k == 1) {
    // Each side neighbour gives Gm²/l², and the two combine to √2·Gm²/l². The diagonal adds
    // Gm²/(2l²). The total is (√2 + ½)·Gm²/l², which equals (√8+1)/2·Gm²/l².
    const double f = (std::sqrt(8.0) + 1) / 2 * G * m1 * m1 / l / l;
    ctx.ProbStatement =
        "<2> Four equal particles of mass " + markup::Italic("m") + " are placed on the vertices of a square of side " +
        markup::Italic("l") + ". Determine:" +
        kit::LetteredQuestions("  ", "& ")
            .Ask("The expression& of the magnitude of the resultant gravitational force on one of the particles.", " ")
            .Ask("The magnitude& of that force if the masses are of " + kit::Number(m1) +
                 "& kg and the side of the square measures " + kit::Number(l) + "& m.")
            .Close() +
        kPlainLine;
    // Part a shows the symbolic formula in markup, and part b shows its value for the drawn mass
    // and side.
    ctx.ProbSolution = "&SP=10:" + kit::QuestionLabel('a', kit::LabelForm::Space) +
                       "&+IF = #COC(1+#SQR(8#SQR)#N)(2#COC)&+I G #COC(&+Im&-I^2#N)(&+Il^2&-I#COC),    &-I" +
                       kit::QuestionLabel('b', kit::LabelForm::FixedSpace) + kit::Figures(f, 4) + "& N.&LF";
    return;
  }
  // x is at least 2 m longer than l, so the rectangle's sides differ.
  const double x = Draw(2, 12, 1) + l;
  double ma = m1, mb = m2;
  // The masses are sometimes scaled by 3 and 6, and may then be swapped, so either point can hold
  // the larger mass.
  if (CoinAbove(0.2)) {
    ma = 3 * m1;
    mb = 6 * m2;
  }
  if (CoinAbove(0.5)) std::swap(ma, mb);
  // With axes, A is (x,0) on the x axis, B is (0,l) on the y axis and C is the far corner (x,l).
  // Otherwise A is (0,l), B is (x,l) and C is (x,0).
  const bool axes = k == 2 || k == 3;
  const std::string A = axes ? markup::Italic("A") + "(" + kit::Number(x) + ",& 0)"
                             : markup::Italic("A") + "(0,& " + kit::Number(l) + ")";
  const std::string B = axes ? markup::Italic("B") + "(0,& " + kit::Number(l) + ")"
                             : markup::Italic("B") + "(" + kit::Number(x) + ",& " + kit::Number(l) + ")";
  const std::string C = axes ? markup::Italic("C") + "(" + kit::Number(x) + ",& " + kit::Number(l) + ")"
                             : markup::Italic("C") + "(" + kit::Number(x) + ",& 0)";
  const std::string picture = axes ? "F_m1m2trans.GIF" : "F_m1m2cis.GIF";
  // Distance from the origin to the corner (x,l).
  const double d = std::sqrt(x * x + l * l);
  double g = 0, vo = 0, vc = 0, f = 0;
  if (axes) {
    // A pulls along x with G·ma/x² and B pulls along y with G·mb/l². Being perpendicular, they
    // combine by Pythagoras. At C, A is l away and B is x away, and the two masses are separated
    // by the diagonal.
    const double ga = G * ma / x / x, gb = G * mb / l / l;
    g = std::sqrt(gb * gb + ga * ga);
    vo = -G * (ma / x + mb / l);
    vc = -G * (mb / x + ma / l);
    f = G * ma * mb / (x * x + l * l);
  } else {
    // B at (x,l) lies at distance d from the origin, so its field G·mb/d² splits into parts x/d
    // and l/d. A at (0,l) adds along y only. At C(x,0), A is d away and B is l away, and the
    // masses lie x apart on one line.
    const double gx = G * mb * x / d / d / d, gy = G * mb * l / d / d / d + G * ma / l / l;
    g = std::sqrt(gy * gy + gx * gx);
    vo = -G * (mb / d + ma / l);
    vc = -G * (ma / d + mb / l);
    f = G * ma * mb / x / x;
  }
  // Variants 2 and 4 ask for field, potential and force, and differ only in wording. Variants 3
  // and 5 ask for potentials and work.
  if (k == 2 || k == 4) {
    ctx.ProbStatement = std::string(k == 2 ? "<3>" : "<5>") + " We have a mass m_A of " + kit::Number(ma) +
                        "& kg placed at the point " + A + "& m and a mass m_B of " + kit::Number(mb) +
                        "& kg at the point " + B + "& m. " + (k == 2 ? "Find" : "Determine") + ":" +
                        kit::LetteredQuestions("&LF&SP=5:", "& ")
                            .Ask("Magnitude of the gravitational field at the origin.")
                            .Ask("Gravitational potential at the point " + C + "& m.&SP=60:#IMG('" + picture +
                                 "'DXmm=50:DYmm=-24.125:#IMG)")
                            .Ask("Attractive force between the masses.")
                            .Close() +
                        "&SP=5:" + kPlainLine;
    ctx.ProbSolution = AnswerLine(LabelForm::Space, ",    ")
                           .Next(kit::Figures(g, 4) + " N/kg")
                           .Next(kit::Figures(vc, 4) + " J/kg")
                           .Next(kit::Figures(f, 4) + " N")
                           .Close();
  } else {
    // The work is −m3 times the rise in potential from the origin to C.
    const double w = -m3 * (vc - vo);
    const bool first = k == 3;
    ctx.ProbStatement = std::string(first ? "<4> A mass m_A of " : "<6> Let a mass m_A of ") + kit::Number(ma) +
                        (first ? "& kg is placed" : "& kg be placed") + " at the point " + A +
                        "& m and another mass m_B of " + kit::Number(mb) + (first ? "& kg is" : "& kg be") +
                        " at the point " + B + "& m. " + (first ? "Calculate" : "Find") + ":" +
                        kit::LetteredQuestions("&LF", "& ")
                            .Ask("Gravitational potential at the origin.")
                            .Ask("Gravitational potential at the point " + C + "& m.&SP=68:#IMG('" + picture +
                                 "'DXmm=44:DYmm=-21.23:#IMG)")
                            .Ask("Work to move a mass of " + kit::Number(m3) + " kg from the origin to the point " +
                                 markup::Italic("C") + ".")
                            .Close() +
                        kPlainLine;
    ctx.ProbSolution = AnswerLine(LabelForm::Space, ",    ")
                           .Next(kit::Figures(vo, 4) + " J/kg")
                           .Next(kit::Figures(vc, 4) + " J/kg")
                           .Next(kit::Figures(w, 4) + " J")
                           .Close();
  }
}

}  // namespace earlier::gra

// Type 3: two charged spheres hanging from one point, one sphere hanging in a
// horizontal field, a particle deflected between charged plates and a
// particle accelerated through a potential difference.
#include <cmath>

#include "core/services/checked_math.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"

namespace earlier::ele {

namespace markup = kit::markup;

using kit::AnswerLine;

namespace {

// A particle for the deflection and acceleration problems. Name begins the statement sentence,
// Charge is signed and in coulombs, and Mass is in kilograms.
struct Charged {
  std::string Name;
  double Charge, Mass;
};

// Draws n and picks a particle by band: up to 20 an electron, up to 25 a positron, up to 40 a
// proton, up to 50 an alpha particle, and above that a generic particle whose charge and mass are
// drawn as well. Only the electron carries a negative charge, and that sign later picks the figure
// for negative particles.
Charged DrawParticle() {
  const double n = Draw(1, 60, 1);
  if (n <= 20) return {"An electron", -1.602e-19, 9.109e-31};
  if (n <= 25) return {"A positron", 1.602e-19, 9.109e-31};
  if (n <= 40) return {"A proton", 1.602e-19, 1.673e-27};
  if (n <= 50) return {"An alpha particle", 3.204e-19, 6.646e-27};
  // Generic particle: the charge is a multiple of 1e-19 C and the mass a multiple of 1e-24 kg. Its
  // charge is therefore positive, and its mass is always far above an alpha particle's.
  const double q = Draw(2, 90, 1) * 1e-19;
  return {"A particle", q, Draw(25, 290, 1) * 1e-24};
}

// Data line and figure shared by both hanging-sphere statements. It prints only g, because the
// mass and the field or charge already appear in the sentence.
const std::string kHangingData = "&SP=5:&+IData: " + markup::Italic("g") +
                                 " = 9&.8 m/s^2&LF&SP=68:#IMG('F_car_inc.gif'DXmm=20:DYmm=-18.1:#IMG)&LF&LF";

// Mass to four figures. ChargeData is appended after it on the same line, which is why the charge
// text opens with a comma.
std::string MassData(double m) {
  return "&SP=5:&+IData: Mass: " + markup::Italic("m") + " = " + kit::Figures(m, 4) + " kg";
}
std::string ChargeData(double q) { return ",     Charge: " + markup::Italic("q") + " = " + kit::Figures(q, 4) + " C"; }
// Picks the plate figure by letter. The deflection problems pass p for a positive charge and n for
// a negative one.
std::string Plates(const std::string& letter) {
  return "&LF&SP=70:#IMG('F_DESV_" + letter + ".GIF'DXmm=30:DYmm=-15.075:#IMG)&LF";
}

}  // namespace

// Writes one of four problem kinds into ctx. Kinds 1 and 2 return before the particle is drawn,
// kind 3 returns after its switch, and any other kind reaches the acceleration problems at the
// bottom.
void Electrostatics() {
  const double pi = Ctx().Pi;
  ProblemContext& ctx = Ctx();
  const int kind = VariantMod(4) + 1;
  if (kind == 1) {
    const double A = Draw(15, 140, 1), L = Draw(12, 90, 1), m = Draw(2, 90, 1);
    // s is the sine of the half-angle between the threads, and t is the tangent of the half-angle
    // times 4L² in m² (L is in cm). So s*s*t equals r²·tan(A/2), where r = 2L·sin(A/2) is the
    // distance between the spheres.
    const double s = std::sin(A / 2 * pi / 180), t = std::tan(A / 2 * pi / 180) * 4 * L * L / 10000;
    // Equilibrium gives K q²/r² = m g tan(A/2), so q = r·sqrt(m g tan(A/2)/K), with the mass
    // converted from grams; the factor 1e6 prints µC. For example, A = 90, L = 50 and m = 10 give
    // r ≈ 0.707 m and m g tan 45° = 0.098 N, so q ≈ 2.333 µC.
    const double q = CheckedSqrt(s * s * t * m / 1000 * 9.8 / 9e9) * 1e6;
    ctx.ProbStatement = "<1> Two identical spheres have a mass of " + kit::Number(m) +
                        "& g each and hang from one point by two threads " + kit::Number(L) +
                        "& cm long each. When the spheres are given the same charge, the system is in equilibrium "
                        "when the angle between the threads is " +
                        kit::Number(A) + "°. Calculate the charge on each sphere.&LF" +
                        "&SP=5:&+IData: " + markup::Italic("K = 9&.0&E9 ") + "N·m^2/C^2,     " + markup::Italic("g") +
                        " = 9&.8 m/s^2&LF"
                        "&SP=68:#IMG('F_2car_rep_inc.gif'DXmm=17.95:DYmm=-20:#IMG)&LF&LF";
    ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(q, 4) + " µC").Close();
    return;
  }
  if (kind == 2) {
    const double A = Draw(15, 85, 1), m = Draw(2, 90, 1);
    // The horizontal electric force that holds the thread at angle A: q E = m g tan A, with the
    // mass converted from grams.
    const double pull = std::tan(A * pi / 180) * m / 1000 * 9.8;
    const std::string sphere = kit::Number(m) + "& g of mass hangs from a thread inside a uniform electric field";
    const std::string equilibrium =
        "The sphere is in equilibrium when the angle of the thread with the vertical is " + kit::Number(A) + "°. ";
    // The coin picks between giving the field and asking for the charge, or giving the charge and
    // asking for the field.
    if (CoinAbove(0.5)) {
      const double E = Draw(3, 50, 1);
      ctx.ProbStatement = "<2.1> A sphere of " + sphere + " of " + kit::Number(E) + "& N/C. " + equilibrium +
                          "Determine the charge on the sphere.&LF" + kHangingData;
      // q = pull/E comes out in coulombs, and the factor 1000 prints it in mC.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(pull / E * 1000, 4) + " mC").Close();
    } else {
      const double q = Draw(5, 800, 5);
      ctx.ProbStatement = "<2.2> A sphere of " + sphere + ". " + equilibrium +
                          "Determine the electric field intensity if the charge on the sphere is " + kit::Number(q) +
                          "& mC.&LF" + kHangingData;
      // The charge is stated in mC, so E = pull/(q/1000), which is pull/q*1000 N/C.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(pull / q * 1000, 4) + " N/C").Close();
    }
    return;
  }
  Charged p = DrawParticle();
  const std::string field = "It enters a region where there is a uniform vertical electric field";
  const std::string ignoring = " as shown in the figure. Ignoring gravity, calculate ";
  if (kind == 3) {
    // The figure letter follows the sign. The magnitude q feeds every formula below, so a negative
    // particle still gives positive answers.
    const std::string letter = p.Charge >= 0 ? "p" : "n";
    const double q = std::fabs(p.Charge), m = p.Mass;
    // Each sub-case solves y = q E x²/(2 m v²) for a different unknown: 3.1 for y, 3.2 for v, 3.3
    // for q and 3.4 for E.
    switch (static_cast<int>(Draw(1, 4, 1))) {
      case 1: {
        const double E = Draw(2, 90, 1), v = Draw(1000, 90000, 1000), x = Draw(2, 16, 1);
        ctx.ProbStatement = "<3.1> " + p.Name + " moves horizontally with a velocity of " + kit::Number(v) + "& m/s. " +
                            field + " of " + kit::Number(E) + "& N/C" + ignoring +
                            "how far it is deflected when it has travelled " + kit::Number(x) + "& m horizontally.&LF" +
                            MassData(m) + ChargeData(p.Charge) + Plates(letter);
        // For example, a proton with E = 10 N/C, v = 1000 m/s and x = 2 m gives
        // 1.602e-19·10·4/(2·1.673e-27·1e6) ≈ 1915 m.
        ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(q * E * x * x / 2 / m / v / v, 4) + " m").Close();
        break;
      }
      case 2: {
        const double E = Draw(2, 90, 1), x = Draw(2, 16, 1), y = Draw(2, 20, 1);
        ctx.ProbStatement = "<3.2> " + p.Name +
                            " moves horizontally and enters a region where there is a uniform "
                            "vertical electric field of " +
                            kit::Number(E) + "& N/C" + ignoring + "its velocity if, when it has travelled " +
                            kit::Number(x) + "& m horizontally, its vertical deflection is " + kit::Number(y) +
                            "& m.&LF" + MassData(m) + ChargeData(p.Charge) + " " + Plates(letter);
        // v = sqrt(q E x²/(2 m y)); all the drawn values are positive, so the root's argument is
        // positive.
        ctx.ProbSolution =
            AnswerLine().Unlabelled(kit::Figures(CheckedSqrt(q * E * x * x / 2 / m / y), 4) + " m/s").Close();
        break;
      }
      case 3: {
        const double E = Draw(2, 90, 1), v = Draw(1000, 90000, 1000), x = Draw(2, 16, 1);
        // This sub-case asks for the charge. It draws its own mass, prints no charge and always
        // uses the positive-charge figure.
        const double mass = Draw(25, 290, 1) * 1e-24, y = Draw(2, 20, 1);
        ctx.ProbStatement = "<3.3> A particle moves horizontally at a velocity of " + kit::Number(v) + "& m/s. " +
                            field + " of " + kit::Number(E) + "& N/C" + ignoring +
                            "the charge of the particle if, when it has "
                            "travelled " +
                            kit::Number(x) + "& m horizontally, its vertical deflection is " + kit::Number(y) +
                            "& m.&LF" + MassData(mass) + " " + Plates("p");
        ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(y * 2 * mass * v * v / E / x / x, 4) + " C").Close();
        break;
      }
      default: {
        const double v = Draw(1000, 90000, 1000), x = Draw(2, 16, 1), y = Draw(2, 20, 1);
        ctx.ProbStatement = "<3.4> " + p.Name + " moves horizontally at a velocity of " + kit::Number(v) + "& m/s. " +
                            field + ignoring + "the electric field intensity if, on travelling " + kit::Number(x) +
                            "& m horizontally, its vertical deflection is " + kit::Number(y) + "& m.&LF" + MassData(m) +
                            ChargeData(p.Charge) + " " + Plates(letter);
        // E = 2 y m v²/(q x²), with the magnitude of the named particle's charge.
        ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(y * 2 * m * v * v / q / x / x, 4) + " N/C").Close();
        break;
      }
    }
    return;
  }
  // Each call draws afresh, so every voltage and speed below is an independent draw.
  const auto voltage = [] { return Draw(10000, 90000, 2000); };
  const auto speed = [] { return Draw(100000, 900000, 2000); };
  // The magnitude feeds the formulas; the signed charge appears only in the printed data line.
  const double q = std::fabs(p.Charge);
  switch (static_cast<int>(Draw(1, 4, 1))) {
    case 1: {
      // The energy balance q V = ½ m v² gives v = sqrt(2qV/m). The kinetic energy printed next, ½
      // m v², equals q V.
      const double V = voltage(), v = CheckedSqrt(q * 2 * V / p.Mass);
      ctx.ProbStatement = "<4.1> " + p.Name + " is accelerated through a potential difference of " + kit::Number(V) +
                          "& V. Calculate the velocity and the kinetic energy it acquires.&LF" + MassData(p.Mass) +
                          ChargeData(p.Charge) + ".&LF";
      ctx.ProbSolution =
          AnswerLine()
              .Unlabelled(kit::Figures(v, 4) + " m/s,     " + kit::Figures(p.Mass * 0.5 * v * v, 4) + " J")
              .Close();
      break;
    }
    case 2: {
      // Here the charge is the unknown, q = m v²/(2V), from the same energy balance.
      const double m = Draw(25, 290, 1) * 1e-24, v = speed(), V = voltage();
      ctx.ProbStatement = "<4.2> A charged particle of " + kit::Figures(m, 4) + "& kg of mass reaches a velocity of " +
                          kit::Figures(v, 4) + " m/s when a potential difference of " + kit::Number(V) +
                          "& V is applied to it. Calculate the charge and the kinetic energy it acquires.&LF";
      ctx.ProbSolution =
          AnswerLine()
              .Unlabelled(kit::Figures(v * m * v / 2 / V, 4) + " C,     " + kit::Figures(m * 0.5 * v * v, 4) + " J")
              .Close();
      break;
    }
    case 3: {
      const double charge = Draw(2, 90, 1) * 1e-19, v = speed(), V = voltage();
      // The mass is chosen so that the drawn charge, speed and voltage agree: m = 2qV/v².
      const double m = charge * 2 * V / v / v;
      ctx.ProbStatement = "<4.3> A particle has a charge of " + kit::Figures(charge, 4) +
                          "& C and reaches a velocity of " + kit::Figures(v, 4) +
                          " m/s when it is accelerated through a potential difference of " + kit::Number(V) +
                          "& V. Calculate its mass and the kinetic energy acquired.&LF";
      ctx.ProbSolution =
          AnswerLine().Unlabelled(kit::Figures(m, 4) + " kg,     " + kit::Figures(m * 0.5 * v * v, 4) + " J").Close();
      break;
    }
    default: {
      // The mass is worked out from the drawn voltage, so it is not the named
      // particle's: the statement names no particle. The answers are worked
      // from the mass as the data line prints it.
      const double v = speed(), m = q * 2 * voltage() / v / v, printedM = kit::Printed(m, 4).Value;
      // V is proportional to the mass, so the voltage answer tracks the printed mass exactly. If
      // rounding raises the mass by 0.01 %, V rises by 0.01 %.
      const double V = printedM * v * v / 2 / q;
      ctx.ProbStatement = "<4.4> A particle is accelerated through a potential difference and reaches a velocity of " +
                          kit::Figures(v, 4) +
                          " m/s. Calculate the potential difference applied and the kinetic energy it "
                          "acquires.&LF" +
                          MassData(m) + ChargeData(p.Charge) + ".&LF";
      ctx.ProbSolution = AnswerLine()
                             .Unlabelled(kit::Figures(V, 4) + " V,     " + kit::Figures(printedM * 0.5 * v * v, 4) + " J")
                             .Close();
      break;
    }
  }
}

}  // namespace earlier::ele

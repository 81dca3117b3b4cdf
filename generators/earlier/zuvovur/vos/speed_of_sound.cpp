// The speed of sound in solids, gases and liquids from their tables, and
// transverse pulses on a string tensioned by a hanging counterweight.
#include <cmath>
#include <string>

#include "core/services/number_text.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/vos/vos_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"
#include "generators/kit/redraw.h"

namespace earlier::vos {

namespace {

// One row of a material table; the gas table gives both numbers other meanings, so the formula a
// row needs depends on the table it came from.
struct Medium {
  const char* Name;
  double Density;  // kg/m^3 (solids, liquids) or molar mass in g/mol (gases)
  double Modulus;  // Young's or bulk modulus in N/m^2, or the adiabatic index of a gas
};

// Solids give v = √(E / ρ): aluminium gives √(6.9E10 / 2700) ≈ 5055 m/s.
const Medium kSolids[] = {{"aluminium", 2700, 6.9E10}, {"brass", 8700, 9E10},      {"iron", 7900, 9E10},
                          {"steel", 7800, 2E11},       {"copper", 8940, 1.17E11}, {"glass", 2600, 5.4E10}};
// Acetone stands twice: it is drawn two times in seven.
const Medium kLiquids[] = {{"alcohol", 790, 1.06E9},     {"water", 1000, 2.15E9},  {"sea water", 1030, 2.34E9},
                           {"mercury", 13600, 2.85E10}, {"acetone", 790, 9.2E8},  {"acetone", 790, 9.2E8},
                           {"carbon tetrachloride", 1587, 1.32E9}};
// Gases hold their molar mass and adiabatic index in the density and modulus fields.
const Medium kGases[] = {{"air", 28.84, 1.4},          {"oxygen", 32, 1.4}, {"nitrogen", 28.01, 1.4},
                         {"carbon dioxide", 44.01, 1.3}, {"argon", 39.95, 1.67}};

// Molar gas constant in J/(mol·K), used with kelvin temperatures.
constexpr double kGasConstant = 8.314;

// Turns a draw from 1 to rows into an index from 0; each caller passes its own table's row count,
// 6, 7 or 5.
const Medium& Row(const Medium* table, int rows) { return table[static_cast<int>(Draw(1, rows, 1)) - 1]; }

// The density in kg/m^3, or in g/cm^3 on a coin.
std::string DensityText(double rho) {
  std::string text = kit::Figures(rho, 4) + "& kg/m^3";
  // On the coin the kg/m^3 text is replaced by the value over 1000, so 2700 kg/m^3 prints as 2.7
  // g/cm^3; the answers keep the kg/m^3 value.
  if (CoinAbove(0.5)) text = kit::Figures(rho / 1000, 4) + "& g/cm^3";
  return text;
}

// Three lettered answers, a to c, in order.
std::string ThreeAnswers(const std::string& a, const std::string& b, const std::string& c) {
  return kAnswers.Start().Next(a).Next(b).Next(c).Close();
}

}  // namespace

// k from 1 to 4 picks a solid with a given modulus, a solid with a given speed, a gas or a liquid;
// any other k writes nothing to the context.
void SpeedOfSound(int k) {
  // Drawn before the switch, so every variant makes this draw first.
  const double f = Draw(120, 2000, 5);
  ProblemContext& ctx = Ctx();
  switch (k) {
    case 1: {
      const Medium& s = Row(kSolids, 6);
      // Speed √(E / ρ): steel gives √(2E11 / 7800) ≈ 5064 m/s, so at 500 Hz λ ≈ 10.13 m; t is the
      // rod length over that unrounded speed.
      const double v = std::sqrt(s.Modulus / s.Density), l = Draw(20, 2000, 5), t = l / v, lambda = v / f;
      const std::string rho = DensityText(s.Density);
      ctx.ProbStatement = "A sound wave with a frequency of " + kit::Figures(f, 4) + "& Hz travels through solid " +
                          s.Name + " with a density of " + rho + ", whose Young's modulus is " +
                          kit::Figures(s.Modulus, 4) + "& N/m^2. Calculate:" +
                          kit::LetteredQuestions()
                              .Ask("The speed of sound in this material.")
                              .Ask("The wavelength.")
                              .Ask("The time the sound takes to travel along a rod of " + std::string(s.Name) + " " +
                                   kit::Figures(l, 4) + " m long.")
                              .Close();
      ctx.ProbSolution =
          ThreeAnswers(kit::Figures(v, 4) + " m/s", kit::Figures(lambda, 4) + " m", kit::Figures(t, 4) + " s");
      break;
    }
    case 2: {
      const Medium& s = Row(kSolids, 6);
      // Dividing by 100 puts the time in hundredths of a second.
      const double t = Draw(20, 2000, 5) / 100;
      const std::string rho = DensityText(s.Density);
      // The answers from the speed as printed: E = rho v^2, lambda = v / f, d = v t.
      const kit::Printed v(std::sqrt(s.Modulus / s.Density), 4);
      ctx.ProbStatement = "The speed of sound through solid " + std::string(s.Name) + " is " + v.Text +
                          "& m/s. The density of this material is " + rho + ". Determine:" +
                          kit::LetteredQuestions()
                              .Ask("Its Young's modulus.")
                              .Ask("The wavelength of a sound of frequency " + kit::Figures(f, 4) +
                                   "& Hz travelling through this solid.")
                              .Ask("The distance the sound will cover along a rod of " + std::string(s.Name) +
                                   " in a time of " + kit::Figures(t, 4) + " s.")
                              .Close();
      // (a) uses the table density with the printed speed, so E can differ slightly from the table
      // modulus.
      ctx.ProbSolution = ThreeAnswers(kit::Figures(s.Density * v.Value * v.Value, 4) + " N/m^2",
                                      kit::Figures(v.Value / f, 4) + " m", kit::Figures(v.Value * t, 4) + " m");
      break;
    }
    case 3: {
      const Medium& g = Row(kGases, 5);
      const double theta = Draw(5, 70, 1);
      // v = √(γRT / M) with T in kelvin and M in kg/mol, hence × 1000 for a molar mass in g/mol;
      // air at 20 °C gives √(1.4 × 8.314 × 293.15 / 0.02884) ≈ 344 m/s.
      const double v = std::sqrt(g.Modulus * kGasConstant * (theta + 273.15) / g.Density * 1000);
      const double l = Draw(20, 2000, 5), t = l / v, lambda = v / f;
      ctx.ProbStatement =
          "At a temperature of " + kit::Figures(theta, 4) + "& °C a sound wave of " + kit::Figures(f, 4) +
          "& Hz frequency travels through gaseous " + g.Name + ", which has a molar mass of " +
          StandardNumberText(g.Density) + "& g/mol and whose adiabatic index is " + kit::Figures(g.Modulus, 4) +
          ". Find:" +
          kit::LetteredQuestions()
              .Ask("The speed of sound in this medium.")
              .Ask("The wavelength.")
              .Ask("The time the sound will take to travel through " + kit::Figures(l, 4) + " m of " + g.Name + ".")
              .Close();
      ctx.ProbSolution =
          ThreeAnswers(kit::Figures(v, 4) + " m/s", kit::Figures(lambda, 4) + " m", kit::Figures(t, 4) + " s");
      break;
    }
    case 4: {
      const Medium& q = Row(kLiquids, 7);
      // Speed √(K / ρ) from the bulk modulus: water gives √(2.15E9 / 1000) ≈ 1466 m/s, and d = v t
      // uses that unrounded speed.
      const double v = std::sqrt(q.Modulus / q.Density), t = Draw(20, 2000, 5) / 100, d = v * t, lambda = v / f;
      const std::string rho = DensityText(q.Density);
      ctx.ProbStatement =
          "Consider a sound wave with a frequency of " + kit::Figures(f, 4) + "& Hz travelling through " + q.Name +
          " in the liquid state, which has a density of " + rho +
          " and whose bulk modulus (modulus of compressibility) is " + kit::Figures(q.Modulus, 4) +
          "& N/m^2. Calculate:" +
          kit::LetteredQuestions()
              .Ask("The speed of sound in this liquid.")
              .Ask("The wavelength.")
              .Ask("The distance the sound covers in a time of " + kit::Figures(t, 4) + " s in this medium.")
              .Close();
      ctx.ProbSolution =
          ThreeAnswers(kit::Figures(v, 4) + " m/s", kit::Figures(lambda, 4) + " m", kit::Figures(d, 4) + " m");
      break;
    }
    // Any other k leaves the statement and solution as they were.
    default:
      break;
  }
}

// Six variants: 1 to 4 hand over to SpeedOfSound and tag its statement, while 5 and 6 are string
// problems; the string values are drawn for every variant, even those that never print them.
void WavesOnStrings() {
  const int k = VariantMod(6) + 1;
  double m = 0, L = 0, M = 0;
  std::string mText, lText, counterweight;
  // Redraws mass, length and counterweight together until the string weighs at most half the
  // counterweight and its mass per metre lies between 0.1 and 2000 g/m.
  kit::RedrawUntil([&] {
    m = Draw(5, 2000, 5);
    // Masses above 900 g print in kg, so 1250 g prints as 1.25 kg.
    mText = m > 900 ? kit::Figures(m / 1000, 4) + "& kg" : kit::Figures(m, 4) + "& g";
    L = Draw(20, 2000, 5) / 10;
    lText = kit::Figures(L, 4) + "& m";
    M = Draw(2, 60, 1);
    counterweight = kit::Figures(M, 4) + "& kg";
    const double perMetre = m / L;
    return m / 1000 <= M * 0.5 && perMetre >= 0.1 && perMetre <= 2000;
  });
  // The tension is the counterweight's weight, F = M × 9.8, and u = √(F / μ) with μ in kg/m: M =
  // 10 kg, m = 50 g and L = 5 m give F = 98 N, μ = 0.01 kg/m and u ≈ 99 m/s.
  const double F = M * 9.8, u = std::sqrt(F / ((m / 1000) / L));
  ProblemContext& ctx = Ctx();
  if (k <= 4) {
    SpeedOfSound(k);
    // Puts the variant number in angle brackets in front of the statement SpeedOfSound wrote.
    ctx.ProbStatement = "<" + std::to_string(k) + "> " + ctx.ProbStatement;
  } else if (k == 5) {
    ctx.ProbStatement = "<5> A string " + lText + " long with a mass of " + mText +
                        " is tensioned by a counterweight of " + counterweight +
                        " of mass that hangs from one end. "
                        "Determine the speed of propagation of a transverse wave pulse along the string.&LF";
    ctx.ProbSolution = kAnswers.Single(kit::Figures(u, 4) + " m/s");
  } else {
    // The speed is printed to four figures, and the answer works back from that printed value.
    const kit::Printed speed(u, 4);
    ctx.ProbStatement = "<6> We have a string " + lText + " long with a mass of " + mText +
                        ". The string is tensioned by a counterweight that hangs from one end. "
                        "Find the tension in the string and the mass of the counterweight for a transverse wave "
                        "pulse to travel along the string at " +
                        speed.Text + "& m/s.&LF";
    // The tension from the printed speed, F = u^2 m / L, and the counterweight F / g.
    const double tension = speed.Value * speed.Value * (m / 1000) / L;
    // The counterweight is the tension over 9.8; with u printed 98.99 m/s on the same string, F ≈
    // 98.0 N and the mass is about 10 kg.
    ctx.ProbSolution = kAnswers.Single(kit::Figures(tension, 4) + " N,   " + kit::Figures(tension / 9.8, 4) + "& kg");
  }
}

// Four variants of SpeedOfSound, each statement tagged as variant k repeated in VOS 5.
void SpeedOfSoundRepeat() {
  const int k = VariantMod(4) + 1;
  SpeedOfSound(k);
  Ctx().ProbStatement = "<" + std::to_string(k) + " repeated in VOS 5> " + Ctx().ProbStatement;
}

}  // namespace earlier::vos

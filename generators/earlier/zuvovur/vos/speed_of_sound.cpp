// The speed of sound in solids, gases and liquids from their tables, and
// transverse pulses on a string tensioned by a hanging counterweight.
#include <cmath>
#include <string>

#include "core/services/number_text.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/vos/vos_routines.h"
#include "generators/kit/redraw.h"

namespace earlier::vos {

namespace {

struct Medium {
  const char* Name;
  double Density;  // kg/m^3 (solids, liquids) or molar mass in g/mol (gases)
  double Modulus;  // Young's or bulk modulus in N/m^2, or the adiabatic index of a gas
};

const Medium kSolids[] = {{"aluminium", 2700, 6.9E10}, {"brass", 8700, 9E10},      {"iron", 7900, 9E10},
                          {"steel", 7800, 2E11},       {"copper", 8940, 1.17E11}, {"glass", 2600, 5.4E10}};
// Acetone stands twice: it is drawn two times in seven.
const Medium kLiquids[] = {{"alcohol", 790, 1.06E9},     {"water", 1000, 2.15E9},  {"sea water", 1030, 2.34E9},
                           {"mercury", 13600, 2.85E10}, {"acetone", 790, 9.2E8},  {"acetone", 790, 9.2E8},
                           {"carbon tetrachloride", 1587, 1.32E9}};
const Medium kGases[] = {{"air", 28.84, 1.4},          {"oxygen", 32, 1.4}, {"nitrogen", 28.01, 1.4},
                         {"carbon dioxide", 44.01, 1.3}, {"argon", 39.95, 1.67}};

constexpr double kGasConstant = 8.314;

const Medium& Row(const Medium* table, int rows) { return table[static_cast<int>(Draw(1, rows, 1)) - 1]; }

// The density in kg/m^3, or in g/cm^3 on a coin.
std::string DensityText(double rho) {
  std::string text = Sig4(rho) + "& kg/m^3";
  if (CoinAbove(0.5)) text = Sig4(rho / 1000) + "& g/cm^3";
  return text;
}

std::string ThreeAnswers(const std::string& a, const std::string& b, const std::string& c) {
  return "&SP=10: &+Ba)&-B " + a + ",    &+Bb)&-B " + b + ",    &+Bc)&-B " + c + ".&LF";
}

}  // namespace

void SpeedOfSound(int k) {
  const double f = Draw(120, 2000, 5);
  ProblemContext& ctx = Ctx();
  switch (k) {
    case 1: {
      const Medium& s = Row(kSolids, 6);
      const double v = std::sqrt(s.Modulus / s.Density), l = Draw(20, 2000, 5), t = l / v, lambda = v / f;
      const std::string rho = DensityText(s.Density);
      ctx.ProbStatement = "A sound wave with a frequency of " + Sig4(f) + "& Hz travels through solid " + s.Name +
                          " with a density of " + rho + ", whose Young's modulus is " + Sig4(s.Modulus) +
                          "& N/m^2. Calculate:&LF" + "    &+Ba)&-B The speed of sound in this material.&LF" +
                          "    &+Bb)&-B The wavelength.&LF" +
                          "    &+Bc)&-B The time the sound takes to travel along a rod of " + s.Name + " " +
                          Sig4(l) + " m long.&LF";
      ctx.ProbSolution = ThreeAnswers(Sig4(v) + " m/s", Sig4(lambda) + " m", Sig4(t) + " s");
      break;
    }
    case 2: {
      const Medium& s = Row(kSolids, 6);
      const double v = std::sqrt(s.Modulus / s.Density), t = Draw(20, 2000, 5) / 100, d = v * t, lambda = v / f;
      const std::string rho = DensityText(s.Density);
      ctx.ProbStatement = "The speed of sound through solid " + std::string(s.Name) + " is " + Sig4(v) +
                          "& m/s. The density of this material is " + rho + ". Determine:&LF" +
                          "    &+Ba)&-B Its Young's modulus.&LF" +
                          "    &+Bb)&-B The wavelength of a sound of frequency " + Sig4(f) +
                          "& Hz travelling through this solid.&LF" +
                          "    &+Bc)&-B The distance the sound will cover along a rod of " + s.Name + " in a time of " +
                          Sig4(t) + " s.&LF";
      ctx.ProbSolution = ThreeAnswers(Sig4(s.Modulus) + " N/m^2", Sig4(lambda) + " m", Sig4(d) + " m");
      break;
    }
    case 3: {
      const Medium& g = Row(kGases, 5);
      const double theta = Draw(5, 70, 1);
      const double v = std::sqrt(g.Modulus * kGasConstant * (theta + 273.15) / g.Density * 1000);
      const double l = Draw(20, 2000, 5), t = l / v, lambda = v / f;
      ctx.ProbStatement = "At a temperature of " + Sig4(theta) + "& °C a sound wave of " + Sig4(f) +
                          "& Hz frequency travels through gaseous " + g.Name + ", which has a molar mass of " +
                          StandardNumberText(g.Density) + "& g/mol and whose adiabatic index is " +
                          Sig4(g.Modulus) + ". Find:&LF" + "    &+Ba)&-B The speed of sound in this medium.&LF" +
                          "    &+Bb)&-B The wavelength.&LF" +
                          "    &+Bc)&-B The time the sound will take to travel through " + Sig4(l) + " m of " +
                          g.Name + ".&LF";
      ctx.ProbSolution = ThreeAnswers(Sig4(v) + " m/s", Sig4(lambda) + " m", Sig4(t) + " s");
      break;
    }
    case 4: {
      const Medium& q = Row(kLiquids, 7);
      const double v = std::sqrt(q.Modulus / q.Density), t = Draw(20, 2000, 5) / 100, d = v * t, lambda = v / f;
      const std::string rho = DensityText(q.Density);
      ctx.ProbStatement = "Consider a sound wave with a frequency of " + Sig4(f) + "& Hz travelling through " +
                          q.Name + " in the liquid state, which has a density of " + rho +
                          " and whose bulk modulus (modulus of compressibility) is " + Sig4(q.Modulus) +
                          "& N/m^2. Calculate:&LF" + "    &+Ba)&-B The speed of sound in this liquid.&LF" +
                          "    &+Bb)&-B The wavelength.&LF" + "    &+Bc)&-B The distance the sound covers in a time of " +
                          Sig4(t) + " s in this medium.&LF";
      ctx.ProbSolution = ThreeAnswers(Sig4(v) + " m/s", Sig4(lambda) + " m", Sig4(d) + " m");
      break;
    }
    default:
      break;
  }
}

void WavesOnStrings() {
  const int k = VariantMod(6) + 1;
  double m = 0, L = 0, M = 0;
  std::string mText, lText, counterweight;
  kit::RedrawUntil([&] {
    m = Draw(5, 2000, 5);
    mText = m > 900 ? Sig4(m / 1000) + "& kg" : Sig4(m) + "& g";
    L = Draw(20, 2000, 5) / 10;
    lText = Sig4(L) + "& m";
    M = Draw(2, 60, 1);
    counterweight = Sig4(M) + "& kg";
    const double perMetre = m / L;
    return m / 1000 <= M * 0.5 && perMetre >= 0.1 && perMetre <= 2000;
  });
  const double F = M * 9.8, u = std::sqrt(F / ((m / 1000) / L));
  ProblemContext& ctx = Ctx();
  if (k <= 4) {
    SpeedOfSound(k);
    ctx.ProbStatement = "<" + std::to_string(k) + "> " + ctx.ProbStatement;
  } else if (k == 5) {
    ctx.ProbStatement = "<5> A string " + lText + " long with a mass of " + mText +
                        " is tensioned by a counterweight of " + counterweight +
                        " of mass that hangs from one end. "
                        "Determine the speed of propagation of a transverse wave pulse along the string.&LF";
    ctx.ProbSolution = "&SP=10: " + Sig4(u) + " m/s.&LF";
  } else {
    ctx.ProbStatement = "<6> We have a string " + lText + " long with a mass of " + mText +
                        ". The string is tensioned by a counterweight that hangs from one end. "
                        "Find the tension in the string and the mass of the counterweight for a transverse wave "
                        "pulse to travel along the string at " +
                        Sig4(u) + "& m/s.&LF";
    ctx.ProbSolution = "&SP=10: " + Sig4(F) + " N,   " + counterweight + ".&LF";
  }
}

void SpeedOfSoundRepeat() {
  const int k = VariantMod(4) + 1;
  SpeedOfSound(k);
  Ctx().ProbStatement = "<" + std::to_string(k) + " repeated in VOS 5> " + Ctx().ProbStatement;
}

}  // namespace earlier::vos

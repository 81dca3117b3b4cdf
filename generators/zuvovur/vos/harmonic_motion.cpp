// Types 1, 2 and 3: simple harmonic motion (the position law, a mass on a
// spring, a simple pendulum and the energies of the oscillator).
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/vos/vos_routines.h"

namespace vos {

using namespace kit;

namespace {

constexpr double g = 9.8;  // m/s²

double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }
std::string SM(double x) { return SignificantMarkup(x, 4); }

// The values every harmonic-motion problem starts from.
struct Oscillation {
  double A = 0;      // amplitude, m
  double T = 0;      // period, s
  double f = 0;      // frequency, Hz
  double w = 0;      // angular frequency, rad/s
  double m = 0;      // mass, g
  double k = 0;      // spring constant, N/m
  double x = 0;      // a point of the path, m
  double v = 0;      // the speed there, m/s
  std::string wText;  // the angular frequency before t ("" for 1)
  std::string phase;  // the phase term of the law ("" for none)
  std::string x0Text; // the initial position A·sin(phase)
  std::string law;    // x(t)

  void DrawAmplitude() {
    A = Draw(15, 495, 1) / 100;
    if (A == 1) A = 2;
  }
  void DrawPeriod() {
    T = Draw(50, 9000, 10) / 1000;
    if (DrawAbove(0.5)) T = Draw(50, 900, 10) / 1000;
    f = 1 / T;
    w = (Ctx().Pi + Ctx().Pi) * f;
  }
  void DrawMass() { m = Draw(20, 4000, 10) / 10; }
  void WriteAngularFrequency() {
    wText = SM(w);
    if (wText == "1") wText.clear();
    else wText += "& ";
  }
  // No phase (1/4), pi/6 (1/4) or pi/2 (1/2).
  void ChoosePhase() {
    phase.clear();
    x0Text = "0";
    if (DrawAbove(0.5)) {
      phase = "& +& &pi/6";
      x0Text = SM(A / 2);
    }
    if (DrawAbove(0.5)) {
      phase = "& +& &pi/2";
      x0Text = SM(A);
    }
  }
  void WriteLaw(const std::string& phaseTerm) {
    law = "&+Ix(t)&-I& =& " + SM(A) + "& &sen(" + wText + "&+It&-I" + phaseTerm + ")";
  }
  void TakePoint() {
    x = Draw(20, 80, 1) / 100 * A;
    v = w * CheckedSqrt(A * A - x * x);
  }
};

AnswerLine Line(const char* separator = "    ") { return AnswerLine(LabelForm::Space, separator, LineOpening::Spaced); }

// The placeholders every mass-on-a-spring text may hold; `articleName` is
// the article form of the mass as the type's texts spell it.
PlaceholderFiller OscillationPlaceholders(const Oscillation& o, const std::string& articleName, double vmax) {
  PlaceholderFiller f;
  f.Set("MG", SM(o.m) + "& g")
      .SetTextWithArticle(articleName, o.m, true, SM(o.m) + "-g")
      .Set("K", SM(o.k) + "& N/m")
      .Set("A", SM(o.A) + "& m")
      .Set("F", SM(o.f) + "& Hz")
      .Set("XT", o.law)
      .Set("VMAX", SM(vmax) + "& m/s")
      .Set("X", SM(o.x) + "& m")
      .Set("X0", o.x0Text + "& m");
  return f;
}

}  // namespace

void HarmonicKinematics() {
  const auto kind = static_cast<KinematicsKind>(VariantSubKind(5));
  Oscillation o;
  o.DrawAmplitude();
  o.DrawPeriod();
  o.WriteAngularFrequency();
  const double vmax = o.w * o.A, amax = o.w * o.w * o.A;
  std::string velocityLaw, key;
  AnswerLine line = Line();
  double phase = 0;
  switch (kind) {
    case KinematicsKind::LawFromAmplitude:
      key = "A_T_x0>Xt_f_Vmax";
      o.WriteLaw("");
      line.Next(o.law + ",").Next(SM(o.f) + " Hz,").Next(SM(vmax) + " m/s");
      break;
    case KinematicsKind::ReadLaw:
      key = "Xt>f_T_Vmax_amax";
      phase = Draw(10, 50, 1) / 10;
      o.WriteLaw("& +& " + SM(phase));
      o.TakePoint();
      line.Next(SM(o.f) + " Hz,")
          .Also(SM(o.T) + " s,")
          .Next(SM(vmax) + " m/s,")
          .Also(SM(amax) + " m/s^2,")
          .Next(SM(o.v) + " m/s");
      break;
    case KinematicsKind::LawFromMaxSpeed:
      key = "A_Vmax_X0>Xt_f_amax";
      o.ChoosePhase();
      o.WriteLaw(o.phase);
      line.Next(SM(o.f) + " Hz,").Next(o.law + ",").Next(SM(amax) + " m/s^2");
      break;
    case KinematicsKind::LawFromMaxima:
      key = "amax_vmax_x0>A_Xt_W_f";
      o.ChoosePhase();
      o.WriteLaw(o.phase);
      o.TakePoint();
      line = Line("   ");
      line.Next(SM(o.f) + " Hz,")
          .Also(SM(o.w) + " rad/s,")
          .Next(SM(o.A) + " m,")
          .Next(o.law + ",")
          .Next(SM(o.v) + " m/s");
      break;
    case KinematicsKind::ReadVelocityLaw:
      key = "Vt>A_f_Xt_amax";
      phase = Draw(10, 50, 1) / 10;
      o.WriteLaw("& +& " + SM(phase));
      velocityLaw = "&+Iv(t)&-I& =& " + SignificantMarkup(vmax, 3) + "& cos(" + o.wText + "&+It&-I& +& " + SM(phase) + ")";
      line.Next(SM(o.f) + " Hz,").Also(SM(o.A) + " m,").Next(o.law + ",").Next(SM(amax) + " m/s^2");
      break;
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("A", SM(o.A) + "& m")
                          .Set("T", SM(o.T) + "& s")
                          .Set("XT", o.law)
                          .Set("VT", velocityLaw)
                          .Set("VMAX", SM(vmax) + "& m/s")
                          .Set("AMAX", SM(amax) + "& m/s^2")
                          .Set("X", SM(o.x) + "& m")
                          .Set("X0", o.x0Text + "& m")  // empty but in sub-kinds 2 and 3
                          .Apply(GetTextFIS(key));
  // Sub-kind 3 closes without a full stop.
  ctx.ProbSolution = line.Close(kind == KinematicsKind::LawFromMaxima ? "&LF" : ".&LF");
}

void HarmonicDynamics() {
  const auto kind = static_cast<DynamicsKind>(VariantSubKind(8));
  const bool pendulum = kind == DynamicsKind::PendulumFromLaw || kind == DynamicsKind::PendulumFromLength;
  Oscillation o;
  double length = 0;
  // A pendulum swings at most a fifth of its length.
  RedrawUntil([&] {
    o.DrawAmplitude();
    o.DrawMass();
    o.DrawPeriod();
    o.k = o.w * o.w * o.m / 1000;
    length = (o.T * o.T * g / 4) / (Ctx().Pi * Ctx().Pi);
    return !pendulum || 0.2 * length >= o.A;
  });
  o.WriteAngularFrequency();
  o.ChoosePhase();
  o.WriteLaw(o.phase);
  const double vmax = o.w * o.A, fmax = o.A * o.k;
  static const char* const kKeys[] = {"DinMAS_m_A_t_X0>K_Xt_Fmax",      "DinMAS_K_F_A_x0>m_Xt_Fmax",
                                      "DinMAS_K_m_A_X0>F_Xt_Vmax",      "DinMAS_Vmax_m_A_x0>T_K_Xt",
                                      "DinMAS_Vmax_m_F_x0>A_K_Xt_Fmax", "DinMAS_Xt_m>K_Vmax_Fmax",
                                      "DinMAS_XT_g_X>T_L_V",            "DinMAS_L_g_X0>T_Xt_Vmax"};
  AnswerLine line = Line();
  switch (kind) {
    case DynamicsKind::SpringConstant:
      line.Next(SM(o.k) + " N/m,").Next(o.law + ",").Next(SM(fmax) + " N");
      break;
    case DynamicsKind::Mass:
      line.Next(SM(o.m) + " g,").Next(o.law + ",").Next(SM(fmax) + " N");
      break;
    case DynamicsKind::Frequency:
      line.Next(SM(o.f) + " Hz,").Next(o.law + ",").Next(SM(vmax) + " m/s");
      break;
    case DynamicsKind::PeriodFromMaxSpeed:
      line.Next(SM(o.T) + " s,").Next(SM(o.k) + " N/m,").Next(o.law);
      break;
    case DynamicsKind::AmplitudeFromMaxSpeed:
      line.Next(SM(o.A) + " m,").Next(SM(o.k) + " N/m,").Next(o.law + ",").Next(SM(fmax) + " N");
      break;
    case DynamicsKind::ReadLaw:
      line.Next(SM(o.k) + " N/m,").Next(SM(vmax) + " m/s,").Next(SM(fmax) + " N");
      break;
    case DynamicsKind::PendulumFromLaw:
      o.TakePoint();
      line.Next(SM(o.f) + " Hz,").Next(SM(length) + " m,").Next(SM(o.v) + " m/s");
      break;
    case DynamicsKind::PendulumFromLength:
      line.Next(SM(o.T) + " s,").Next(o.law + ",").Next(SM(vmax) + " m/s");
      break;
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = OscillationPlaceholders(o, "Aan_MG", vmax)
                          .Set("T", SM(o.T) + "& s")
                          .Set("L", SM(length) + "& m")
                          .Set("FMAX", SM(fmax) + "& N")
                          .Apply(GetTextFIS(kKeys[static_cast<int>(kind)]));
  ctx.ProbSolution = line.Close(".&LF");
}

void HarmonicEnergy() {
  const auto kind = static_cast<EnergyKind>(VariantSubKind(5));
  Oscillation o;
  double energy = 0, extension = 0;
  // A stiff enough spring, at least one swing a second, a static extension up to 1 m.
  RedrawUntil([&] {
    o.DrawAmplitude();
    o.DrawMass();
    o.DrawPeriod();
    o.k = o.w * o.w * o.m / 1000;
    energy = 0.5 * o.k * o.A * o.A;
    extension = (o.m * g / 1000) / o.k;
    return o.k >= 10 && o.f >= 1 && extension <= 1;
  });
  o.WriteAngularFrequency();
  o.ChoosePhase();
  o.WriteLaw(o.phase);
  const double vmax = o.w * o.A;
  double kinetic = 0, potential = 0;
  if (kind == EnergyKind::FromExtension || kind == EnergyKind::FromFrequency || kind == EnergyKind::FromMaxSpeed) {
    o.x = Draw(20, 80, 1) / 100 * o.A;
    kinetic = (o.A * o.A - o.x * o.x) * (0.5 * o.k);
    if (kind != EnergyKind::FromMaxSpeed) potential = 0.5 * o.k * o.x * o.x;
  }
  const std::string energies = SM(kinetic) + " J,  " + SM(potential) + " J,  " + SM(energy) + " J";
  static const char* const kKeys[] = {"EneMAS_m_k_A>F_Xt_Em", "EneMAS_m_dx_A_x>Ec_Ep_Em_Vmax",
                                      "EneMAS_m_F_A_x>K_Xt_Ec_EP_Em", "EneMAS_m_Xt>K_F_Vmax_Em",
                                      "EneMAX_m_Vmax_A_x>K_xt_Ec"};
  AnswerLine line = Line();
  switch (kind) {
    case EnergyKind::FromConstant:
      line.Next(SM(o.f) + " Hz,").Next(o.law + ",").Next(SM(energy) + " J");
      break;
    case EnergyKind::FromExtension:
      line.Next(SM(o.k) + " N/m,").Next(energies + ",   ").Next(SM(vmax) + " m/s");
      break;
    case EnergyKind::FromFrequency:
      line.Next(SM(o.k) + " N/m,").Next(o.law + ",").Next(energies);
      break;
    case EnergyKind::ReadLaw:
      line.Next(SM(o.k) + " N/m,").Next(SM(o.f) + " Hz,").Next(SM(vmax) + " m/s,").Next(SM(energy) + " J");
      break;
    case EnergyKind::FromMaxSpeed:
      line.Next(SM(o.k) + " N/m,").Next(o.law + ",").Next(SM(kinetic) + " J");
      break;
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = OscillationPlaceholders(o, "UAAN_MG", vmax)
                          .Set("DX", SM(100 * extension) + "& cm")
                          .Apply(GetTextFIS(kKeys[static_cast<int>(kind)]));
  ctx.ProbSolution = line.Close(".&LF");
}

}  // namespace vos

// Types 1, 2 and 3: simple harmonic motion (the position law, a mass on a
// spring, a simple pendulum and the energies of the oscillator).
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/vos/vos_routines.h"

namespace vos {

using namespace kit;

namespace {

constexpr double g = 9.8;  // m/s²

double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }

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
  std::string lawPhase;  // the phase term the law was written with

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
    wText = Figures(w, 4);
    if (wText == "1") wText.clear();
    else wText += "& ";
  }
  // No phase (1/4), pi/6 (1/4) or pi/2 (1/2).
  void ChoosePhase() {
    phase.clear();
    x0Text = "0";
    if (DrawAbove(0.5)) {
      phase = "& +& &pi/6";
      x0Text = Figures(A / 2, 4);
    }
    if (DrawAbove(0.5)) {
      phase = "& +& &pi/2";
      x0Text = Figures(A, 4);
    }
  }
  void WriteLaw(const std::string& phaseTerm) {
    lawPhase = phaseTerm;
    law = markup::Italic("x(t)") + "& =& " + Figures(A, 4) + "& &sen(" + wText + markup::Italic("t") + phaseTerm + ")";
  }
  void TakePoint() {
    x = Draw(20, 80, 1) / 100 * A;
    v = w * CheckedSqrt(A * A - x * x);
  }
  // The same motion with the amplitude and angular frequency a reader works
  // out from the printed values: its frequency, period, law (same phase) and
  // the spring constant for the same mass follow from them.
  Oscillation AsWorked(double amplitude, double angular) const {
    Oscillation r = *this;
    r.A = amplitude;
    r.w = angular;
    r.f = angular / (Ctx().Pi + Ctx().Pi);
    r.T = 1 / r.f;
    r.k = angular * angular * m / 1000;
    r.WriteAngularFrequency();
    r.WriteLaw(lawPhase);
    return r;
  }
  // The speed at a point xAt of the path.
  double SpeedAt(double xAt) const { return w * CheckedSqrt(A * A - xAt * xAt); }
};

AnswerLine Line(const char* separator = "    ") { return AnswerLine(LabelForm::Space, separator, LineOpening::Spaced); }

// The placeholders every mass-on-a-spring text may hold; `articleName` is
// the article form of the mass as the type's texts spell it.
PlaceholderFiller OscillationPlaceholders(const Oscillation& o, const std::string& articleName, double vmax) {
  PlaceholderFiller f;
  f.Set("MG", Figures(o.m, 4) + "& g")
      .SetTextWithArticle(articleName, o.m, true, Figures(o.m, 4) + "-g")
      .Set("K", Figures(o.k, 4) + "& N/m")
      .Set("A", Figures(o.A, 4) + "& m")
      .Set("F", Figures(o.f, 4) + "& Hz")
      .Set("XT", o.law)
      .Set("VMAX", Figures(vmax, 4) + "& m/s")
      .Set("X", Figures(o.x, 4) + "& m")
      .Set("X0", o.x0Text + "& m");
  return f;
}

// The kinetic, potential and mechanical energies of a spring of constant k
// swinging with amplitude a, at the point x.
std::string Energies(double k, double a, double x) {
  return Figures(0.5 * k * (a * a - x * x), 4) + " J,  " + Figures(0.5 * k * x * x, 4) + " J,  " + Figures(0.5 * k * a * a, 4) + " J";
}

}  // namespace

// The statements print ω, the maximum speed and acceleration, the frequency,
// the spring constant, the length and the points of the path to four figures
// (the maximum speed of a velocity law to three): each answer is worked from
// the givens as printed, not from the drawn values behind them.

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
      line.Next(o.law + ",").Next(Figures(o.f, 4) + " Hz,").Next(Figures(vmax, 4) + " m/s");
      break;
    case KinematicsKind::ReadLaw: {
      key = "Xt>f_T_Vmax_amax";
      phase = Draw(10, 50, 1) / 10;
      o.WriteLaw("& +& " + Figures(phase, 4));
      o.TakePoint();
      const Oscillation r = o.AsWorked(o.A, Printed(o.w, 4).Value);
      line.Next(Figures(r.f, 4) + " Hz,")
          .Also(Figures(r.T, 4) + " s,")
          .Next(Figures(r.w * r.A, 4) + " m/s,")
          .Also(Figures(r.w * r.w * r.A, 4) + " m/s^2,")
          .Next(Figures(r.SpeedAt(Printed(o.x, 4).Value), 4) + " m/s");
      break;
    }
    case KinematicsKind::LawFromMaxSpeed: {
      key = "A_Vmax_X0>Xt_f_amax";
      o.ChoosePhase();
      o.WriteLaw(o.phase);
      const Oscillation r = o.AsWorked(o.A, Printed(vmax, 4).Value / o.A);
      line.Next(Figures(r.f, 4) + " Hz,").Next(r.law + ",").Next(Figures(r.w * r.w * r.A, 4) + " m/s^2");
      break;
    }
    case KinematicsKind::LawFromMaxima: {
      key = "amax_vmax_x0>A_Xt_W_f";
      o.ChoosePhase();
      o.WriteLaw(o.phase);
      o.TakePoint();
      // ω = amax / vmax and A = vmax² / amax.
      const double speed = Printed(vmax, 4).Value, acceleration = Printed(amax, 4).Value;
      const Oscillation r = o.AsWorked(speed * speed / acceleration, acceleration / speed);
      line = Line("   ");
      line.Next(Figures(r.f, 4) + " Hz,")
          .Also(Figures(r.w, 4) + " rad/s,")
          .Next(Figures(r.A, 4) + " m,")
          .Next(r.law + ",")
          .Next(Figures(r.SpeedAt(Printed(o.x, 4).Value), 4) + " m/s");
      break;
    }
    case KinematicsKind::ReadVelocityLaw: {
      key = "Vt>A_f_Xt_amax";
      phase = Draw(10, 50, 1) / 10;
      o.WriteLaw("& +& " + Figures(phase, 4));
      const Printed speed(vmax, 3);
      velocityLaw = markup::Italic("v(t)") + "& =& " + speed.Text + "& cos(" + o.wText + markup::Italic("t") + "& +& " +
                    Figures(phase, 4) + ")";
      const double angular = Printed(o.w, 4).Value;
      const Oscillation r = o.AsWorked(speed.Value / angular, angular);
      line.Next(Figures(r.f, 4) + " Hz,")
          .Also(Figures(r.A, 4) + " m,")
          .Next(r.law + ",")
          .Next(Figures(angular * speed.Value, 4) + " m/s^2");
      break;
    }
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("A", Figures(o.A, 4) + "& m")
                          .Set("T", Figures(o.T, 4) + "& s")
                          .Set("XT", o.law)
                          .Set("VT", velocityLaw)
                          .Set("VMAX", Figures(vmax, 4) + "& m/s")
                          .Set("AMAX", Figures(amax, 4) + "& m/s^2")
                          .Set("X", Figures(o.x, 4) + "& m")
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
  const double twoPi = Ctx().Pi + Ctx().Pi;
  AnswerLine line = Line();
  switch (kind) {
    case DynamicsKind::SpringConstant:
      line.Next(Figures(o.k, 4) + " N/m,").Next(o.law + ",").Next(Figures(fmax, 4) + " N");
      break;
    case DynamicsKind::Mass: {
      // m = k / ω² with ω = 2πf.
      const Oscillation r = o.AsWorked(o.A, twoPi * Printed(o.f, 4).Value);
      line.Next(Figures(Printed(o.k, 4).Value / (r.w * r.w) * 1000, 4) + " g,")
          .Next(r.law + ",")
          .Next(Figures(o.A * Printed(o.k, 4).Value, 4) + " N");
      break;
    }
    case DynamicsKind::Frequency: {
      const Oscillation r = o.AsWorked(o.A, std::sqrt(Printed(o.k, 4).Value * 1000 / o.m));
      line.Next(Figures(r.f, 4) + " Hz,").Next(r.law + ",").Next(Figures(r.w * r.A, 4) + " m/s");
      break;
    }
    case DynamicsKind::PeriodFromMaxSpeed: {
      const Oscillation r = o.AsWorked(o.A, Printed(vmax, 4).Value / o.A);
      line.Next(Figures(r.T, 4) + " s,").Next(Figures(r.k, 4) + " N/m,").Next(r.law);
      break;
    }
    case DynamicsKind::AmplitudeFromMaxSpeed: {
      const double angular = twoPi * Printed(o.f, 4).Value;
      const Oscillation r = o.AsWorked(Printed(vmax, 4).Value / angular, angular);
      line.Next(Figures(r.A, 4) + " m,").Next(Figures(r.k, 4) + " N/m,").Next(r.law + ",").Next(Figures(r.A * r.k, 4) + " N");
      break;
    }
    case DynamicsKind::ReadLaw: {
      const Oscillation r = o.AsWorked(o.A, Printed(o.w, 4).Value);
      line.Next(Figures(r.k, 4) + " N/m,").Next(Figures(r.w * r.A, 4) + " m/s,").Next(Figures(r.A * r.k, 4) + " N");
      break;
    }
    case DynamicsKind::PendulumFromLaw: {
      o.TakePoint();
      const Oscillation r = o.AsWorked(o.A, Printed(o.w, 4).Value);
      line.Next(Figures(r.f, 4) + " Hz,")
          .Next(Figures(g / (r.w * r.w), 4) + " m,")
          .Next(Figures(r.SpeedAt(Printed(o.x, 4).Value), 4) + " m/s");
      break;
    }
    case DynamicsKind::PendulumFromLength: {
      const Oscillation r = o.AsWorked(o.A, std::sqrt(g / Printed(length, 4).Value));
      line.Next(Figures(r.T, 4) + " s,").Next(r.law + ",").Next(Figures(r.w * r.A, 4) + " m/s");
      break;
    }
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = OscillationPlaceholders(o, "Aan_MG", vmax)
                          .Set("T", Figures(o.T, 4) + "& s")
                          .Set("L", Figures(length, 4) + "& m")
                          .Set("FMAX", Figures(fmax, 4) + "& N")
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
  if (kind == EnergyKind::FromExtension || kind == EnergyKind::FromFrequency || kind == EnergyKind::FromMaxSpeed)
    o.x = Draw(20, 80, 1) / 100 * o.A;
  const double x = Printed(o.x, 4).Value;  // the point as printed
  static const char* const kKeys[] = {"EneMAS_m_k_A>F_Xt_Em", "EneMAS_m_dx_A_x>Ec_Ep_Em_Vmax",
                                      "EneMAS_m_F_A_x>K_Xt_Ec_EP_Em", "EneMAS_m_Xt>K_F_Vmax_Em",
                                      "EneMAX_m_Vmax_A_x>K_xt_Ec"};
  const double twoPi = Ctx().Pi + Ctx().Pi;
  AnswerLine line = Line();
  switch (kind) {
    case EnergyKind::FromConstant: {
      const Oscillation r = o.AsWorked(o.A, std::sqrt(Printed(o.k, 4).Value * 1000 / o.m));
      line.Next(Figures(r.f, 4) + " Hz,")
          .Next(r.law + ",")
          .Next(Figures(0.5 * Printed(o.k, 4).Value * o.A * o.A, 4) + " J");
      break;
    }
    case EnergyKind::FromExtension: {
      // k = mg / Δx from the printed extension (in cm).
      const double stiffness = (o.m * g / 1000) / (Printed(100 * extension, 4).Value / 100);
      const Oscillation r = o.AsWorked(o.A, std::sqrt(stiffness * 1000 / o.m));
      line.Next(Figures(stiffness, 4) + " N/m,").Next(Energies(stiffness, o.A, x) + ",   ").Next(Figures(r.w * r.A, 4) + " m/s");
      break;
    }
    case EnergyKind::FromFrequency: {
      const Oscillation r = o.AsWorked(o.A, twoPi * Printed(o.f, 4).Value);
      line.Next(Figures(r.k, 4) + " N/m,").Next(r.law + ",").Next(Energies(r.k, o.A, x));
      break;
    }
    case EnergyKind::ReadLaw: {
      const Oscillation r = o.AsWorked(o.A, Printed(o.w, 4).Value);
      line.Next(Figures(r.k, 4) + " N/m,")
          .Next(Figures(r.f, 4) + " Hz,")
          .Next(Figures(r.w * r.A, 4) + " m/s,")
          .Next(Figures(0.5 * r.k * r.A * r.A, 4) + " J");
      break;
    }
    case EnergyKind::FromMaxSpeed: {
      const Oscillation r = o.AsWorked(o.A, Printed(vmax, 4).Value / o.A);
      line.Next(Figures(r.k, 4) + " N/m,").Next(r.law + ",").Next(Figures(0.5 * r.k * (o.A * o.A - x * x), 4) + " J");
      break;
    }
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = OscillationPlaceholders(o, "UAAN_MG", vmax)
                          .Set("DX", Figures(100 * extension, 4) + "& cm")
                          .Apply(GetTextFIS(kKeys[static_cast<int>(kind)]));
  ctx.ProbSolution = line.Close(".&LF");
}

}  // namespace vos

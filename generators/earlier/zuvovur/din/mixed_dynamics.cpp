// Type 2: an aeroplane's take-off run, a body hanging in a lift, a spring, a
// conical pendulum, three blocks on rough inclines and a car on a banked
// curve. In a group the simpler sub-kinds come first.
#include <cmath>
#include <optional>

#include "core/services/angles.h"
#include "core/services/checked_math.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/din/din_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"

namespace earlier::din {

namespace markup = kit::markup;

using kit::AnswerLine;
using kit::LabelForm;

namespace {

// Appended after the questions of every sub-kind except the take-off run. The 9.8 it prints is the
// g used in every weight computed below, so the printed data and the answers agree.
const std::string kGravityData = "    " + markup::Italic("Data: g ") + "= 9&.8 m/s^2.&LF";

// Returns the sub-kind from 1 to 8 that MixedDynamics dispatches on. Outside a group,
// VariantMod(8) + 1 picks among all eight. In a group of more than one problem, the group position
// narrows the choice: positions 0–37 take kinds 1 to 3, position 38–50 takes the conical pendulum,
// and 51–100 take kinds 5 to 8 (the inclines and the banked curve). A position outside 0–100,
// including a negative one, keeps the ungrouped draw.
int SubKind() {
  const ProblemContext& ctx = Ctx();
  int k = VariantMod(8) + 1;
  if (ctx.ProbGroupSize > 1) {
    const int p = kit::GroupPosition();
    if (p >= 0 && p <= 37) k = VariantMod(3) + 1;
    else if (p >= 38 && p <= 50) k = 4;
    else if (p >= 51 && p <= 100) k = VariantMod(4) + 5;
  }
  return k;
}

// The incline's angle in degrees: drawn, then 45, 60 or 30 on three coins (the last wins).
void OverrideAngle(double& theta) {
  if (CoinAbove(0.7)) theta = 45;
  if (CoinAbove(0.7)) theta = 60;
  if (CoinAbove(0.7)) theta = 30;
}

// A block of mass m on an incline of theta degrees with friction coefficient mu.
struct Incline {
  // Parallel is the weight's component down the slope, Normal the component pressing into it, and
  // Friction is mu times Normal. Example: m = 10, theta = 30, mu = 0.2 gives weight 98 N, Parallel
  // 49 N, Normal ≈ 84.87 N and Friction ≈ 16.97 N.
  double Parallel, Normal, Friction;
  Incline(double m, double theta, double mu) {
    // Theta arrives in degrees and is turned into radians with the context's Pi before sin and
    // cos.
    const double angle = theta * Ctx().Pi / 180, weight = m * 9.8;
    Parallel = std::sin(angle) * weight;
    Normal = std::cos(angle) * weight;
    Friction = mu * Normal;
  }
};

// The statement gives the final velocity and the time, and both are worked from the drawn
// acceleration: v = a·t and runway d = a·t²/2. Example: a = 4, t = 30 gives v = 120 m/s and d =
// 1800 m.
void TakeOffRun(ProblemContext& ctx) {
  const double m = 1000 * Draw(15, 95, 1), a = Draw(2, 6, 1), net = a * m;
  const double h = Draw(15, 35, 1);
  // Friction is h percent of the net force, rounded in kN. The engine force on the next line adds
  // the rounded value, so the answer matches the friction printed in part c. Example: m = 20000
  // kg, a = 4 gives net 80000 N; h = 20 gives 16 kN; engine = 96000 N, printed as 96 kN.
  const double frictionKn = Rounded((h / 100) * net / 1000, -1);
  const double engine = net + 1000 * frictionKn;
  const double t = Draw(25, 55, 2), v = t * a, d = t * t * a * 0.5;
  ctx.ProbStatement = "<1> An aeroplane with a mass of " + kit::Number(m) +
                      "& kg stands at rest at the start of the runway. To take off it must reach a velocity of " +
                      kit::Number(v) + "& m/s  in " + kit::Number(t) + "& seconds. Find:" +
                      kit::LetteredQuestions("  ", "& ")
                          .Ask("The acceleration it needs.", "&LF")
                          .Ask("The shortest runway needed.")
                          .Ask("The force of the engines if the friction is " + kit::Number(frictionKn) + "& kN.    " +
                               markup::Italic("Data") + ":& 1& kN& =& 1000& N.")
                          .Close();
  ctx.ProbSolution = AnswerLine(LabelForm::Space, ",      ")
                         .Next(kit::Number(a) + " m/s^2", LabelForm::BlankInside)
                         .Next(kit::Number(d) + " m")
                         .Next(kit::Number(engine / 1000) + "& kN")
                         .Close();
}

// Part a is the constant-velocity case, so its answer is the weight whatever speed, unit or
// direction is printed. Motion, unit and s only change the wording.
void BodyInLift(ProblemContext& ctx) {
  const double m = Draw(3, 35, 1), a1 = Draw(4, 10, 1) / 2;
  double a2 = Draw(4, 10, 1) / 2;
  const double weight = m * 9.8;
  // Keeps the tension asked for in part d from repeating the accelerations of parts b and c when
  // a2 stays positive.
  if (a2 == a1) a2 = a1 + Draw(2, 6, 1) / 2;
  std::string sense = "upward";
  // A negative a2 is a downward acceleration. The tension printed in part d is weight + a2·m, so
  // it falls below the weight. Example: m = 10, a2 = −3 prints 68 N, and the answer is 3 m/s^2
  // downward.
  if (CoinAbove(0.5)) {
    a2 = -a2;
    sense = "downward";
  }
  const std::string motion = CoinAbove(0.5) ? "down" : "up";
  const std::string unit = CoinAbove(0.5) ? "& km/h" : "& m/s";
  ctx.ProbStatement = "<2> A body of " + kit::Number(m) + "& kg hangs from the ceiling of a lift by a rope. Determine:";
  const double s = Draw(2, 25, 1);
  ctx.ProbStatement +=
      kit::LetteredQuestions("&LF", "& ")
          .Ask("The tension in the rope if the lift is going " + motion + " with a constant velocity of " +
               kit::Number(s) + unit + ".")
          .Ask("The tension in the rope if the lift goes up with an acceleration of " + kit::Number(a1) + "& m/s^2.")
          .Ask("The tension in the rope if the lift goes down with an acceleration of " + kit::Number(a1) + "& m/s^2.")
          .Ask("The acceleration and its direction if the tension in the rope is " + kit::Number(a2 * m + weight) +
               "& N.")
          .Close() +
      kGravityData;
  ctx.ProbSolution = AnswerLine(LabelForm::Space, ",      ")
                         .Next(kit::Number(weight) + " N", LabelForm::BlankInside)
                         .Next(kit::Number(a1 * m + weight) + " N")
                         .Next(kit::Number(weight - a1 * m) + "& N")
                         .Next(kit::Number(std::fabs(a2)) + " m/s^2 (" + sense + ")")
                         .Close();
}

void HangingSpring(ProblemContext& ctx) {
  const double m = Draw(300, 900, 5), x1 = Draw(25, 120, 1);
  const double k = (m / 1000 * 9.8) / (x1 / 100);
  const double x2 = x1 + Draw(20, 100, 1);
  const double m2 = ((x2 * k / 100) / 9.8) * 1000;
  ctx.ProbStatement = "<3> We hang a body with a mass of " + kit::Number(m) +
                      "& g from a spring fixed to the ceiling. Because of it the spring stretches " + kit::Number(x1) +
                      "& cm. Calculate:" +
                      kit::LetteredQuestions("&LF", "& ")
                          .Ask("The restoring force of the spring.")
                          .Ask("Force constant of spring.&SP=60:#IMG('F_DIN_HOOKE.GIF'DXmm=23.52:DYmm=-28:#IMG)")
                          .Ask("The mass of a body that, hung from the spring,")
                          .Close() +
                      "    stretches it " + kit::Number(x2) + "& cm.&LF" + kGravityData;
  ctx.ProbSolution = AnswerLine(LabelForm::Space, ",      ")
                         .Next(kit::Decimals(m * 9.8 / 1000, 2) + " N", LabelForm::BlankInside)
                         .Next(kit::Decimals(k, 2) + " N/m")
                         .Next(kit::Decimals(m2, 1) + " g")
                         .Close();
}

void ConicalPendulum(ProblemContext& ctx) {
  const double pi = Ctx().Pi;
  const double m = Draw(3, 35, 1), L = Draw(40, 120, 1) / 100;
  // The radius is a drawn percentage of L, truncated by Int to whole centimetres, then converted
  // to metres. Example: L = 0.8 m at 75 % gives r = 0.6 m.
  const double r = Int(Draw(60, 90, 1) * L) / 100;
  // pi/2 − arccos(r/L) equals arcsin(r/L), the cord's angle from the vertical.
  const double theta = pi / 2 - ArcCos(r / L);
  // The vertical part of the tension balances the weight, so T = m·g/cos θ. The horizontal part
  // T·sin θ = T·r/L is the centripetal force.
  const double tension = m * 9.8 / std::cos(theta), centripetal = tension * r / L;
  // From T·sin θ = m·ω²·r with r = L·sin θ, we get ω² = T/(m·L). Example: L = 1, r = 0.6, m = 10
  // gives T = 122.5 N, centripetal force 73.5 N, ω = 3.5 rad/s ≈ 33.42 rpm.
  const double omega = CheckedSqrt(tension / L / m);
  ctx.ProbStatement =
      "<4 ok> A conical pendulum is a mass on the end of a cord, where the mass moves at constant speed in a circle "
      "with the cord tracing out a cone. A conical pendulum of length " +
      kit::Number(L * 100) + "& cm has a mass of " + kit::Number(m) + "& kg and moves in a circle of radius " +
      kit::Number(r * 100) + "& cm. Find:" +
      kit::LetteredQuestions("&LF", "& ")
          .Ask("Tension in the cord.&SP=60:#IMG('F_DIN_PENCON.GIF'DXmm=27.52:DYmm=-28:#IMG)")
          .Ask("Angular velocity in rad/s and rpm.")
          .Ask("Centripetal force.")
          .Close() +
      kGravityData;
  ctx.ProbSolution = AnswerLine(LabelForm::Space, ",      ")
                         .Next(kit::Decimals(tension, 2) + " N", LabelForm::BlankInside)
                         .Next(kit::Decimals(omega, 2) + " rad/s = " + kit::Decimals(omega * 30 / pi, 2) + " rpm")
                         .Next(kit::Decimals(centripetal, 2) + " N")
                         .Close();
}

// Gives the answer line shared by the three incline kinds. Part a shows the normal and friction
// forces, part b the acceleration to three decimals, and part c the two values c1 and c2 the
// caller has already formatted.
std::string InclineAnswers(const Incline& f, double a, const std::string& c1, const std::string& c2) {
  return AnswerLine(LabelForm::Space, ",    ")
      .Next(kit::Decimals(f.Normal, 2) + " N    " + kit::Decimals(f.Friction, 2) + " N")
      .Next(kit::Decimals(a, 3) + " m/s^2", LabelForm::BlankInside)
      .Next(c1 + "      " + c2)
      .Close();
}

void SlidingDown(ProblemContext& ctx) {
  double m = 0, L = 0, mu = 0, theta = 0;
  std::optional<Incline> f;
  // Redraws until friction is less than the slope component, so the block does slide and a is
  // positive. Emplace rebuilds the Incline on each try.
  kit::RedrawUntil([&] {
    m = Draw(3, 50, 1);
    L = Draw(6, 90, 1);
    mu = Draw(15, 35, 1) / 100;
    theta = Draw(25, 70, 1);
    OverrideAngle(theta);
    f.emplace(m, theta, mu);
    return f->Friction < f->Parallel;
  });
  const double a = (f->Parallel - f->Friction) / m;
  // From rest, L = a·t²/2, so t = √(2L/a) and v = a·t. Example: a = 2, L = 16 gives t = 4 s and v
  // = 8 m/s.
  const double t = CheckedSqrt(std::fabs(2 * L / a)), v = t * a;
  ctx.ProbStatement =
      "<5> A block of " + kit::Number(m) + "& kg of mass is placed at the top of an incline at " + kit::Number(theta) +
      "° to the ground. The incline has a length of " + kit::Number(L) +
      "& m and the kinematic coefficient of friction between the incline and the block is " + kit::Number(mu) +
      ". Calculate:" +
      kit::LetteredQuestions("&LF", "& ")
          .Ask("The normal force and the friction force.&SP=60:#IMG('f_din_pis.GIF'DXmm=49.74:DYmm=-24:#IMG)")
          .Ask("The acceleration with which it slides down.")
          .Ask("The time and the speed with which it reaches the bottom of the incline.")
          .Close() +
      kGravityData;
  ctx.ProbSolution = InclineAnswers(*f, a, kit::Decimals(t, 3) + " s", kit::Decimals(v, 2) + " m/s");
}

void LaunchedUp(ProblemContext& ctx) {
  const double m = Draw(3, 50, 1), mu = Draw(15, 35, 1) / 100, u = Draw(5, 60, 1);
  double theta = Draw(25, 70, 1);
  OverrideAngle(theta);
  const Incline f(m, theta, mu);
  // Going up, both the slope component and friction act against the motion, so a is negative and
  // −u/a gives a positive stopping time. The distance is the mean speed u/2 times t. Example: the
  // m = 10, 30°, mu = 0.2 block with u = 20 gives a ≈ −6.597 m/s^2, t ≈ 3.032 s and d ≈ 30.32 m.
  const double a = (-f.Parallel - f.Friction) / m, t = -u / a, d = u * t / 2;
  ctx.ProbStatement =
      "<6> We launch a block of " + kit::Number(m) + "& kg of mass at " + kit::Number(u) +
      "& m/s from the bottom of an incline at " + kit::Number(theta) +
      "° to the ground. The coefficient of kinetic friction between the block and the incline is " + kit::Number(mu) +
      ". Find:" +
      kit::LetteredQuestions("&LF", "& ")
          .Ask("The normal force and the friction force.")
          .Ask("The acceleration with which it slows down.&SP=60:#IMG('f_din_pii.GIF'DXmm=45.6:DYmm=-22:#IMG)")
          .Ask("The time and the distance until it stops up the incline.")
          .Close() +
      kGravityData;
  ctx.ProbSolution = InclineAnswers(f, a, kit::Decimals(t, 3) + " s", kit::Decimals(d, 2) + " m");
}

void PushedUp(ProblemContext& ctx) {
  const double m = Draw(3, 50, 1), mu = Draw(15, 35, 1) / 100;
  double theta = Draw(25, 70, 1);
  const double at = Draw(4, 22, 1) / 2, t = Draw(3, 15, 1);
  OverrideAngle(theta);
  const Incline f(m, theta, mu);
  // The applied force is made a whole number of newtons from the target acceleration at. The
  // acceleration is then recomputed from that printed force, so the answers follow the statement
  // rather than at.
  const double force = Int(at * m + f.Friction + f.Parallel + 1);
  const double a = (force - f.Friction - f.Parallel) / m, v = t * a, d = t * (t * (a * 0.5));
  // The height is the vertical rise of the distance d run along the slope, d·sin θ.
  const double h = std::sin(theta * Ctx().Pi / 180) * d;
  ctx.ProbStatement =
      "<7> We have an incline at " + kit::Number(theta) + "° to the ground. A body of " + kit::Number(m) +
      "& kg is placed at its bottom and we make it go up the incline by applying a force of " + kit::Number(force) +
      "& N parallel to the incline. The coefficient of kinetic friction between the block and the incline is " +
      kit::Number(mu) + ". Determine:" +
      kit::LetteredQuestions("&LF", "& ")
          .Ask("The normal force and the friction force.")
          .Ask("The acceleration with which it goes up.&SP=60:#IMG('f_din_pii.GIF'DXmm=45.6:DYmm=-22:#IMG)")
          .Ask("The speed and the height reached after " + kit::Number(t) + "& s.")
          .Close() +
      kGravityData;
  ctx.ProbSolution = InclineAnswers(f, a, kit::Decimals(v, 2) + " m/s", kit::Decimals(h, 2) + " m");
}

void BankedCurve(ProblemContext& ctx) {
  const double pi = Ctx().Pi;
  const double mu = Draw(15, 35, 1) / 100, theta = Draw(5, 45, 1), R = Draw(200, 500, 5);
  const double angle = theta * pi / 180;
  // Without friction the greatest speed satisfies v² = g·R·tan θ. The next line adds friction: v²
  // = g·R·(sin θ + μ cos θ)/(cos θ − μ sin θ).
  const double vmax1 = CheckedSqrt(std::tan(angle) * R * 9.8);
  const double vmax2 = CheckedSqrt((std::cos(angle) * mu + std::sin(angle)) * R * 9.8 /
                                   (std::cos(angle) - std::sin(angle) * mu));
  // The speed for part b is a drawn percentage of the frictionless limit, rounded to whole m/s.
  // The angle needed for it, atan(v²/(R·g)), is converted to degrees. Example: R = 300, θ = 45
  // gives vmax1 ≈ 54.22 m/s; at 80 %, vb = 43 and the bank is ≈ 32.17°.
  const double vb = Int(Draw(60, 90, 1) * vmax1 / 100 + 0.5);
  const double bank = std::atan(vb * vb / R / 9.8) * 180 / pi;
  ctx.ProbStatement =
      "<8> A car takes a curve of " + kit::Number(R) + "& m radius with a banking angle of " + kit::Number(theta) +
      "°. Calculate:" +
      kit::LetteredQuestions("&LF", "& ")
          .Ask("The& greatest speed at which it does not skid if:&LF   " + kit::QuestionLabel("a_1") +
                   "& Friction is neglected.&LF   " + kit::QuestionLabel("a_2") + "& The coefficient of friction is " +
                   kit::Number(mu) + ".&SP=64:#IMG('f_din_peral.GIF'DXmm=45.6:DYmm=-22:#IMG)",
               " ")
          .Ask("The banking angle needed to take it at " + kit::Number(vb) + " m/s frictionless.")
          .Close() +
      kGravityData;
  // Built by hand rather than with AnswerLine because part a carries the two sub-labels a_1 and
  // a_2 before part b.
  ctx.ProbSolution = "&SP=10:" + kit::QuestionLabel("a_1", kit::LabelForm::BlankInside) + kit::Decimals(vmax1, 2) +
                     " m/s,      " + kit::QuestionLabel("a_2", kit::LabelForm::Space) + kit::Decimals(vmax2, 2) +
                     " m/s,      " + kit::QuestionLabel('b', kit::LabelForm::Space) + kit::Decimals(bank, 2) + "°.&LF";
}

}  // namespace

// Fills the shared context's statement and solution for one sub-kind. The default branch takes
// kind 8 and any other value SubKind might return.
void MixedDynamics() {
  ProblemContext& ctx = Ctx();
  switch (SubKind()) {
    case 1: TakeOffRun(ctx); break;
    case 2: BodyInLift(ctx); break;
    case 3: HangingSpring(ctx); break;
    case 4: ConicalPendulum(ctx); break;
    case 5: SlidingDown(ctx); break;
    case 6: LaunchedUp(ctx); break;
    case 7: PushedUp(ctx); break;
    default: BankedCurve(ctx); break;
  }
}

}  // namespace earlier::din

// Type 3: blocks joined by a cord over pulleys: Atwood's machine from the
// masses or from the acceleration, a block on a rough table or incline pulled
// by a hanging block, and three blocks.
#include <cmath>

#include "core/services/checked_math.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/din/din_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"

namespace earlier::din {

namespace markup = kit::markup;

using kit::AnswerLine;
using kit::LabelForm;

namespace {

// Gravity line appended after each problem's questions; its 9.8 matches the value written into
// every formula below.
const std::string kGravityData = "    " + markup::Italic("Data: g ") + "= 9&.8 m/s^2.&LF";

// The last question: the time m2 takes to fall h metres.
std::string FallTime(double h) {
  // Third question shared by the Atwood, table and incline cases.
  return "Time required for " + markup::Italic("m_2") + " to fall " + kit::Number(h) + " m.";
}

// Answer layout for the table and incline cases: acceleration and friction share the first label,
// then tension and time, in question order.
std::string PulledAnswers(double a, double fr, double tension, double t) {
  return AnswerLine(LabelForm::Space, ",      ")
      .Next(kit::Decimals(a, 2) + " m/s^2", LabelForm::BlankInside)
      .Also(kit::Decimals(fr, 2) + " N")
      .Next(kit::Decimals(tension, 2) + " N")
      .Next(kit::Decimals(t, 3) + " s")
      .Close();
}

}  // namespace

// Five connected-block problems. Each case draws masses, works the answers with g = 9.8 and writes
// the statement and solution into the context.
void ConnectedBlocks() {
  ProblemContext& ctx = Ctx();
  switch (VariantMod(5)) {
    case 0: {
      const double m1 = Draw(1, 9, 1), m2 = m1 + Draw(1, 9, 1);
      // m2 exceeds m1, so m2 descends: a = (m2 − m1)·g/(m1 + m2), and the cord tension is T =
      // m1·(g + a). m1 = 2 and m2 = 5 give a = 4.2 m/s² and T = 28 N.
      const double a = (m2 - m1) * 9.8 / (m2 + m1), tension = (a + 9.8) * m1;
      // From rest h = ½·a·t², so t = √(2h/a); h = 21 gives t ≈ 3.162 s.
      const double h = Draw(3, 40, 1), t = CheckedSqrt(2 * h / a);
      ctx.ProbStatement =
          "Below is a picture of an Atwood's Machine: two blocks attached to a frictionless, massless pulley. The "
          "blocks have masses of  " +
          markup::Italic("m_1") + "& = & " + kit::Number(m1) + "& kg  and  " + markup::Italic("m_2") + "& =& " +
          kit::Number(m2) + "& kg. Calculate:" +
          kit::LetteredQuestions("&LF", "& ")
              .Ask("Acceleration of the blocks.&SP=70:#IMG('F_DIN_ATWOOD.GIF'DXmm=19.25:DYmm=-28:#IMG)")
              .Ask("Tension in the cord.")
              .Ask(FallTime(h))
              .Close() +
          kGravityData;
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",      ")
                             .Next(kit::Decimals(a, 2) + " m/s^2", LabelForm::BlankInside)
                             .Next(kit::Decimals(tension, 2) + " N")
                             .Next(kit::Decimals(t, 3) + " s")
                             .Close();
      break;
    }
    case 1: {
      const double m1 = Draw(1, 20, 1), a = Draw(4, 14, 1) / 2;
      // Block 1 rises at a, which gives T; then m2·(g − a) = T gives m2. m1 = 4 and a = 2 give T =
      // 47.2 N and m2 ≈ 6.05 kg.
      const double tension = (a + 9.8) * m1, m2 = tension / (9.8 - a);
      // Block 1 starts from rest, so d = ½·a·t²; t = 3 gives 9 m.
      const double t = Draw(3, 12, 1), d = t * (t * a) / 2;
      ctx.ProbStatement = "We have two blocks attached to a frictionless, massless pulley. The block 1 has a mass of " +
                          markup::Italic("m_1") + "& =& " + kit::Number(m1) +
                          "& kg. If block 2 falls with an acceleration of " + kit::Number(a) + " m/s^2, find:" +
                          kit::LetteredQuestions("&LF", "& ")
                              .Ask("Mass of block 2 (" + markup::Italic("m_2") +
                                   ").&SP=70:#IMG('F_DIN_ATWOOD.GIF'DXmm=19.25:DYmm=-28:#IMG)")
                              .Ask("Tension in the cord.")
                              .Ask("Displacement of block 1 at " + kit::Number(t) + " s.")
                              .Close() +
                          kGravityData;
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",      ")
                             .Next(kit::Decimals(m2, 2) + " kg", LabelForm::BlankInside)
                             .Next(kit::Decimals(tension, 2) + " N")
                             .Next(kit::Decimals(d, 3) + " m")
                             .Close();
      break;
    }
    case 2: {
      double m1 = 0, m2 = 0, mu = 0, fr = 0, a = 0;
      kit::RedrawUntil([&] {
        m1 = Draw(1, 9, 1);
        m2 = m1 + Draw(3, 9, 1);
        mu = Draw(15, 35, 1) / 100;
        fr = mu * (m1 * 9.8);
        // The hanging weight minus table friction drives both masses. m1 = 2, m2 = 6 and μ = 0.25
        // give fr = 4.9 N and a ≈ 6.74 m/s².
        a = (m2 * 9.8 - fr) / (m2 + m1);
        // The lambda returns true only for accelerations above 1 m/s², which also keeps 2h/a
        // positive for the time.
        return a > 1;
      });
      // Tension from the table block, T = m1·a + fr: about 18.38 N in the example.
      const double tension = m1 * a + fr, h = Draw(6, 80, 2), t = CheckedSqrt(2 * h / a);
      ctx.ProbStatement = "In the drawing, the mass of the block on the table is " + markup::Italic("m_1") + "& =& " +
                          kit::Number(m1) + "& kg and that of the hanging block is " + markup::Italic("m_2") + "& =& " +
                          kit::Number(m2) + "& kg. If the coefficient of kinetic friction is " + kit::Number(mu) +
                          " and assuming the pulley to be massless, find:" +
                          kit::LetteredQuestions("&LF", "& ")
                              .Ask("Acceleration of the blocks and value of the frictional force.")
                              .Ask("Tension in the cord.&SP=65:#IMG('F_DIN_ME2M.GIF'DXmm=33.46:DYmm=-22:#IMG)")
                              .Ask(FallTime(h))
                              .Close() +
                          kGravityData;
      ctx.ProbSolution = PulledAnswers(a, fr, tension, t);
      break;
    }
    case 3: {
      double m1 = 0, m2 = 0, theta = 0, mu = 0, fr = 0, a = 0;
      kit::RedrawUntil([&] {
        m1 = Draw(1, 9, 1);
        m2 = m1 + Draw(3, 15, 1);
        theta = Draw(20, 60, 1);
        // The three coins run in turn, so a later hit overrides an earlier one. 30° wins when its
        // coin hits; otherwise 45°, then 60°, then the drawn angle.
        if (CoinAbove(0.7)) theta = 60;
        if (CoinAbove(0.7)) theta = 45;
        if (CoinAbove(0.7)) theta = 30;
        mu = Draw(15, 35, 1) / 100;
        // Degrees are converted with the context's Pi before cos and sin.
        const double angle = theta * Ctx().Pi / 180;
        fr = mu * (m1 * 9.8 * std::cos(angle));
        // The hanging weight is opposed by friction μ·m1·g·cosθ and by the slope component
        // m1·g·sinθ.
        a = (m2 * 9.8 - fr - m1 * 9.8 * std::sin(angle)) / (m2 + m1);
        return a > 1;
      });
      // Here the tension comes from the hanging block, m2·(g − a).
      const double tension = m2 * (9.8 - a), h = Draw(6, 80, 2), t = CheckedSqrt(2 * h / a);
      ctx.ProbStatement =
          "Two blocks are connected by a light string that passes over a frictionless pulley, as in the figure below. "
          "The plane is inclined at an angle of " +
          kit::Number(theta) + "°, its coefficient of kinetic friction is " + kit::Number(mu) + ", " +
          markup::Italic("m_1") + "& =& " + kit::Number(m1) + "& kg and " + markup::Italic("m_2") + "& =& " +
          kit::Number(m2) + "& kg, find:" +
          kit::LetteredQuestions("&LF", "& ")
              .Ask("Acceleration of the blocks and value of the frictional force.")
              .Ask("The tension in the string.&SP=63:#IMG('F_DIN_pis2M.GIF'DXmm=45.6:DYmm=-22:#IMG)")
              .Ask(FallTime(h))
              .Close() +
          kGravityData;
      ctx.ProbSolution = PulledAnswers(a, fr, tension, t);
      break;
    }
    default: {
      double m1 = 0, m2 = 0, m3 = 0, mu = 0, fr = 0, a = 0;
      kit::RedrawUntil([&] {
        m1 = Draw(1, 9, 1);
        m2 = Draw(2, 9, 1);
        // m3 outweighs m1 and m2 together, so m3 descends, lifting m1 and dragging m2 across the
        // table.
        m3 = m2 + m1 + Draw(3, 9, 1);
        mu = Draw(15, 35, 1) / 100;
        // Only the table block m2 feels friction.
        fr = mu * (m2 * 9.8);
        // m1 = 2, m2 = 4, m3 = 10 and μ = 0.25 give fr = 9.8 N and a = 68.6/16 ≈ 4.29 m/s².
        a = (m3 * 9.8 - fr - m1 * 9.8) / (m3 + (m1 + m2));
        return a > 1;
      });
      // t1 is the tension in the cord on the rising m1, m1·(g + a) ≈ 28.18 N. t3 is the tension in
      // the cord on the falling m3, m3·(g − a) ≈ 55.13 N in the example.
      const double t1 = m1 * (a + 9.8), t3 = m3 * (9.8 - a);
      ctx.ProbStatement =
          "Three blocks are connected on the table as shown in the figure below. The table is rough and has a "
          "coefficient of kinetic friction of " +
          kit::Number(mu) + ". The blocks have masses of  " + markup::Italic("m_1") + "& = & " + kit::Number(m1) +
          "& kg,  " + markup::Italic("m_2") + "& =& " + kit::Number(m2) + "& kg, and " + markup::Italic("m_3") +
          "& =& " + kit::Number(m3) + "& kg. If the pulleys are frictionless, determine:" +
          kit::LetteredQuestions("&LF", "& ")
              .Ask("Value of the frictional force.")
              .Ask("Acceleration of the blocks.&SP=57:#IMG('F_DIN_ME3M.GIF'DXmm=42.93:DYmm=-22:#IMG)")
              .Ask("The tensions in the two cords.")
              .Close() +
          kGravityData;
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",      ")
                             .Next(kit::Decimals(fr, 2) + " N", LabelForm::BlankInside)
                             .Next(kit::Decimals(a, 2) + " m/s^2")
                             .Next(kit::Decimals(t1, 2) + " N")
                             .Also(kit::Decimals(t3, 2) + " N")
                             .Close();
      break;
    }
  }
}

}  // namespace earlier::din

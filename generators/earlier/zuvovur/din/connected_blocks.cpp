// Type 3: blocks joined by a cord over pulleys: Atwood's machine from the
// masses or from the acceleration, a block on a rough table or incline pulled
// by a hanging block, and three blocks.
#include <cmath>

#include "core/services/checked_math.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/din/din_routines.h"
#include "generators/kit/redraw.h"

namespace earlier::din {

namespace {

const char* const kGravityData = "    &+IData: g &-I= 9&.8 m/s^2.&LF";

std::string Hundredths(double x) { return RoundedMarkup(x, -3); }
std::string Thousandths(double x) { return RoundedMarkup(x, -4); }

std::string FallTime(double h) { return "&+Bc)&-B& Time required for &+Im_2&-I to fall " + N(h) + " m.&LF"; }

std::string PulledAnswers(double a, double fr, double tension, double t) {
  return "&SP=10:&+Ba) &-B" + Hundredths(a) + " m/s^2,      " + Hundredths(fr) + " N,      &+Bb)&-B " +
         Hundredths(tension) + " N,      &+Bc)&-B " + Thousandths(t) + " s.&LF";
}

}  // namespace

void ConnectedBlocks() {
  ProblemContext& ctx = Ctx();
  switch (VariantMod(5)) {
    case 0: {
      const double m1 = Draw(1, 9, 1), m2 = m1 + Draw(1, 9, 1);
      const double a = (m2 - m1) * 9.8 / (m2 + m1), tension = (a + 9.8) * m1;
      const double h = Draw(3, 40, 1), t = CheckedSqrt(2 * h / a);
      ctx.ProbStatement = "Below is a picture of an Atwood's Machine: two blocks attached to a frictionless, massless "
                          "pulley. The blocks have masses of  &+Im_1&-I& = & " + N(m1) +
                          "& kg  and  &+Im_2&-I& =& " + N(m2) + "& kg. Calculate:&LF" +
                          "&+Ba)&-B& Acceleration of the blocks.&SP=70:#IMG('F_DIN_ATWOOD.GIF'DXmm=19.25:DYmm=-28:#IMG)&LF" +
                          "&+Bb)&-B& Tension in the cord.&LF" + FallTime(h) + kGravityData;
      ctx.ProbSolution = "&SP=10:&+Ba) &-B" + Hundredths(a) + " m/s^2,      &+Bb)&-B " + Hundredths(tension) +
                         " N,      &+Bc)&-B " + Thousandths(t) + " s.&LF";
      break;
    }
    case 1: {
      const double m1 = Draw(1, 20, 1), a = Draw(4, 14, 1) / 2;
      const double tension = (a + 9.8) * m1, m2 = tension / (9.8 - a);
      const double t = Draw(3, 12, 1), d = t * (t * a) / 2;
      ctx.ProbStatement = "We have two blocks attached to a frictionless, massless pulley. The block 1 has a mass of "
                          "&+Im_1&-I& =& " + N(m1) + "& kg. If block 2 falls with an acceleration of " + N(a) +
                          " m/s^2, find:&LF" +
                          "&+Ba)&-B& Mass of block 2 (&+Im_2&-I).&SP=70:#IMG('F_DIN_ATWOOD.GIF'DXmm=19.25:DYmm=-28:#IMG)&LF" +
                          "&+Bb)&-B& Tension in the cord.&LF" + "&+Bc)&-B& Displacement of block 1 at " + N(t) +
                          " s.&LF" + kGravityData;
      ctx.ProbSolution = "&SP=10:&+Ba) &-B" + Hundredths(m2) + " kg,      &+Bb)&-B " + Hundredths(tension) +
                         " N,      &+Bc)&-B " + Thousandths(d) + " m.&LF";
      break;
    }
    case 2: {
      double m1 = 0, m2 = 0, mu = 0, fr = 0, a = 0;
      kit::RedrawUntil([&] {
        m1 = Draw(1, 9, 1);
        m2 = m1 + Draw(3, 9, 1);
        mu = Draw(15, 35, 1) / 100;
        fr = mu * (m1 * 9.8);
        a = (m2 * 9.8 - fr) / (m2 + m1);
        return a > 1;
      });
      const double tension = m1 * a + fr, h = Draw(6, 80, 2), t = CheckedSqrt(2 * h / a);
      ctx.ProbStatement = "In the drawing, the mass of the block on the table is &+Im_1&-I& =& " + N(m1) +
                          "& kg and that of the hanging block is &+Im_2&-I& =& " + N(m2) +
                          "& kg. If the coefficient of kinetic friction is " + N(mu) +
                          " and assuming the pulley to be massless, find:&LF" +
                          "&+Ba)&-B& Acceleration of the blocks and value of the frictional force.&LF" +
                          "&+Bb)&-B& Tension in the cord.&SP=65:#IMG('F_DIN_ME2M.GIF'DXmm=33.46:DYmm=-22:#IMG)&LF" +
                          FallTime(h) + kGravityData;
      ctx.ProbSolution = PulledAnswers(a, fr, tension, t);
      break;
    }
    case 3: {
      double m1 = 0, m2 = 0, theta = 0, mu = 0, fr = 0, a = 0;
      kit::RedrawUntil([&] {
        m1 = Draw(1, 9, 1);
        m2 = m1 + Draw(3, 15, 1);
        theta = Draw(20, 60, 1);
        if (CoinAbove(0.7)) theta = 60;
        if (CoinAbove(0.7)) theta = 45;
        if (CoinAbove(0.7)) theta = 30;
        mu = Draw(15, 35, 1) / 100;
        const double angle = theta * Ctx().Pi / 180;
        fr = mu * (m1 * 9.8 * std::cos(angle));
        a = (m2 * 9.8 - fr - m1 * 9.8 * std::sin(angle)) / (m2 + m1);
        return a > 1;
      });
      const double tension = m2 * (9.8 - a), h = Draw(6, 80, 2), t = CheckedSqrt(2 * h / a);
      ctx.ProbStatement = "Two blocks are connected by a light string that passes over a frictionless pulley, as in "
                          "the figure below. The plane is inclined at an angle of " + N(theta) +
                          "°, its coefficient of kinetic friction is " + N(mu) + ", &+Im_1&-I& =& " + N(m1) +
                          "& kg and &+Im_2&-I& =& " + N(m2) + "& kg, find:&LF" +
                          "&+Ba)&-B& Acceleration of the blocks and value of the frictional force.&LF" +
                          "&+Bb)&-B& The tension in the string.&SP=63:#IMG('F_DIN_pis2M.GIF'DXmm=45.6:DYmm=-22:#IMG)&LF" +
                          FallTime(h) + kGravityData;
      ctx.ProbSolution = PulledAnswers(a, fr, tension, t);
      break;
    }
    default: {
      double m1 = 0, m2 = 0, m3 = 0, mu = 0, fr = 0, a = 0;
      kit::RedrawUntil([&] {
        m1 = Draw(1, 9, 1);
        m2 = Draw(2, 9, 1);
        m3 = m2 + m1 + Draw(3, 9, 1);
        mu = Draw(15, 35, 1) / 100;
        fr = mu * (m2 * 9.8);
        a = (m3 * 9.8 - fr - m1 * 9.8) / (m3 + (m1 + m2));
        return a > 1;
      });
      const double t1 = m1 * (a + 9.8), t3 = m3 * (9.8 - a);
      ctx.ProbStatement = "Three blocks are connected on the table as shown in the figure below. The table is rough "
                          "and has a coefficient of kinetic friction of " + N(mu) +
                          ". The blocks have masses of  &+Im_1&-I& = & " + N(m1) + "& kg,  &+Im_2&-I& =& " + N(m2) +
                          "& kg, and &+Im_3&-I& =& " + N(m3) + "& kg. If the pulleys are frictionless, determine:&LF" +
                          "&+Ba)&-B& Value of the frictional force.&LF" +
                          "&+Bb)&-B& Acceleration of the blocks.&SP=57:#IMG('F_DIN_ME3M.GIF'DXmm=42.93:DYmm=-22:#IMG)&LF" +
                          "&+Bc)&-B& The tensions in the two cords.&LF" + kGravityData;
      ctx.ProbSolution = "&SP=10:&+Ba) &-B" + Hundredths(fr) + " N,      &+Bb)&-B " + Hundredths(a) +
                         " m/s^2,      &+Bc)&-B " + Hundredths(t1) + " N,      " + Hundredths(t3) + " N.&LF";
      break;
    }
  }
}

}  // namespace earlier::din

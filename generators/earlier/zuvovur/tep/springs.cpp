// Type 10, springs: Hooke's law and elastic energy, stones launched and
// dropped, masses released, crates and boxes stopped or held by a spring.
// Deformations are drawn and printed in centimetres.
#include <cmath>

#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/tep/tep_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"

namespace earlier::tep {

using kit::AnswerLine;
using kit::LabelForm;
using kit::LineOpening;

namespace {

// Gravitational acceleration in m/s², used for the stone's height in case 0, the fall in case 3
// and the box's weight in case 6.
constexpr double g = 9.8;

// As their uses below show, Art gives the article that opens a sentence and art the one inside a
// sentence, each matched by ArticleForNumber to the number that follows.
std::string Art(double x) { return ArticleForNumber(x, true); }
std::string art(double x) { return ArticleForNumber(x, false); }

// A stiff spring, or on a coin a softer one.
double DrawSpringConstant() {
  // A winning coin replaces the stiff draw of 1000 to 2500 N/m with one of 200 to 1000 N/m, both
  // in steps of 10.
  double k = Draw(1000, 2500, 10);
  if (CoinAbove(0.5)) k = Draw(200, 1000, 10);
  return k;
}

// 0.1 to 2 kg in tenths, or on a coin 2 to 15 whole kilograms.
double DrawMass() {
  // Whole numbers 1 to 20 divided by 10 give 0.1 to 2.0 kg; a winning coin overwrites this with 2
  // to 15 kg.
  double m = Draw(1, 20, 1) / 10;
  if (CoinAbove(0.5)) m = Draw(2, 15, 1);
  return m;
}

// The speed a spring of constant k compressed x cm gives a mass m.
double ReleaseSpeed(double k, double m, double x) { return std::sqrt(x * (x * k) / 10000 / m); }

// A stock picture at the end of a line, its size in mm as the markup reads it.
std::string Picture(const char* column, const char* name, const char* size) {
  // Joins column, file name and size into one &SP markup string; the size argument already carries
  // its own separators, such as DXmm=40:DYmm=-14.4.
  return std::string("&SP=") + column + ":#IMG('" + name + "'" + size + ":#IMG)";
}

}  // namespace

// Picks one of ten spring problems by VariantMod(10) and writes its statement and solution into
// the shared problem context. Compressions are drawn in centimetres, so every energy formula
// squares x/100 or divides x squared by 10000 to work in metres. Answers are printed to 3 figures.
void SpringEnergy() {
  ProblemContext& ctx = Ctx();
  // Built once because cases 2 and 4 both insert this horizontal-spring picture in the middle of
  // their question, just before a line break.
  const std::string kHorizontal = Picture("65", "F_TPE_RES_HL.GIF", "DXmm=40:DYmm=-14.4");
  // Shared by all cases and captured by reference by drawRelease, which fills all four for cases
  // 4, 7 and the default.
  double k = 0, m = 0, x = 0, v = 0;
  // Spring, mass and a compression of `from` to `to` cm, until the speed
  // at release exceeds `least`.
  const auto drawRelease = [&](double from, double to, double least) {
    // Energy balance ½k(x/100)² = ½mv² gives v = sqrt(k·x²/10000/m). For k = 1000, m = 1 and x =
    // 10 cm that is sqrt(10) ≈ 3.16 m/s, which passes a least speed of 1 or 2.
    kit::RedrawUntil([&] {
      k = DrawSpringConstant();
      m = DrawMass();
      x = Draw(from, to, 1);
      v = ReleaseSpeed(k, m, x);
      return v > least;
    });
  };
  switch (VariantMod(10)) {
    case 0: {
      double e = 0, h = 0;
      // k, m and x are redrawn together until the stone climbs more than 1.5 m.
      kit::RedrawUntil([&] {
        k = DrawSpringConstant();
        m = DrawMass();
        x = Draw(10, 60, 1);
        // The elastic energy ½k(x/100)² is set equal to the stone's potential energy mgh, giving h
        // = E/(mg). For k = 1000, x = 20 and m = 1 this gives 20 J and 2.04 m.
        e = (x / 100) * (x / 100) * (k * 0.5);
        h = e / m / g;
        return h > 1.5;
      });
      ctx.ProbStatement = "A compression spring is sitting on the ground pointing upwards. Its spring constant is " +
                          kit::Number(k) + "& N/m. If we launch " + art(m) + kit::Number(m) +
                          "& kg stone straight up using&LFthe spring and we compress the spring " + kit::Number(x) +
                          "& cm:" + Picture("74", "F_TPE_RES_MU.GIF", "DXmm=25:DYmm=-21.25") +
                          kit::LetteredQuestions("&LF", " ")
                              .Ask("What is the potential energy of the spring?")
                              .Ask("How high will the stone go?")
                              .Close();
      // Two answers in the order asked: the energy in joules, then the height in metres.
      ctx.ProbSolution = AnswerLine(LabelForm::Space, "     ")
                             .Next(kit::Figures(e, 3) + " J")
                             .Next(kit::Figures(h, 3) + " m", LabelForm::FixedSpace)
                             .Close();
      break;
    }
    case 1: {
      // No redraw: any spring constant and any stretch of 10 to 60 cm is accepted, since no mass
      // enters.
      k = DrawSpringConstant();
      x = Draw(10, 60, 1);
      ctx.ProbStatement = "A spring with a spring constant of " + kit::Number(k) + "& N/m is pulled a distance of " +
                          kit::Number(x) + "& cm from its relaxed position." +
                          kit::LetteredQuestions("&LF     ", "& ")
                              .Ask("Calculate the force in the spring.")
                              .Ask("What is the potential energy of the spring?")
                              .Close();
      // Force is k·x/100 and energy ½k(x/100)². For k = 500 and x = 30 cm that is 150 N and 22.5
      // J.
      ctx.ProbSolution = AnswerLine(LabelForm::Space, "    ")
                             .Next(kit::Figures(x * k / 100, 3) + " N")
                             .Next(kit::Figures((x / 100) * (x / 100) * (k * 0.5), 3) + " J", LabelForm::FixedSpace)
                             .Close();
      break;
    }
    case 2: {
      double s = 0, c = 0;
      kit::RedrawUntil([&] {
        k = DrawSpringConstant();
        m = DrawMass();
        s = Draw(10, 50, 1);
        // c is drawn as s plus 10 to 40 cm, so the compression always exceeds the later stretch
        // and c² − s² stays positive.
        c = s + Draw(10, 40, 1);
        // Energy stored at compression c equals the energy left at stretch s plus ½mv², so v =
        // sqrt(k(c² − s²)/10000/m). With s = 20, c = 40, k = 1000 and m = 1 that is sqrt(120) ≈
        // 10.95 m/s, kept since it exceeds 2 m/s.
        v = std::sqrt((c * c - s * s) * k / 10000 / m);
        return v > 2;
      });
      ctx.ProbStatement = "A horizontal spring whose spring constant is " + kit::Number(k) +
                          "& N/m is lying on a frictionless surface. One end of the spring is attached to a wall, and "
                          "the other end is connected to an object of mass " +
                          kit::Number(m) + "& kg. The spring is then compressed by " + kit::Number(c) +
                          "& cm and released from rest.&LF" +
                          "What is the speed of the object at the instant when the spring" + kHorizontal + "&LF" +
                          "is stretched by " + kit::Number(s) + "& cm relative to its unstrained length?&LF";
      ctx.ProbSolution =
          AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(kit::Figures(v, 3) + " m/s").Close();
      break;
    }
    case 3: {
      double d = 0;
      kit::RedrawUntil([&] {
        // This case uses its own ranges: 100 to 250 N/m, replaced on a coin by 250 to 1200 N/m,
        // and a mass of 0.1 to 20 kg in tenths.
        k = Draw(100, 250, 10);
        if (CoinAbove(0.5)) k = Draw(250, 1200, 10);
        m = Draw(1, 200, 1) / 10;
        // At the lowest point the lost potential energy mgd equals the spring's ½kd², so d =
        // 2mg/k. m = 5 and k = 500 give 0.196 m, inside the accepted 0.1 to 1.5 m.
        d = m * 2 * g / k;
        return d > 0.1 && d < 1.5;
      });
      ctx.ProbStatement = Art(m) + kit::Number(m) +
                          "& kg stone is attached to a vertical spring with a spring constant of " + kit::Number(k) +
                          "& N/m. The stone is supported initially so that the spring is neither stretched nor "
                          "compressed and then released from rest. How far does the stone fall before being brought "
                          "to rest instantaneously by the spring?&LF";
      ctx.ProbSolution =
          AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(kit::Figures(d, 3) + " m").Close();
      break;
    }
    case 4:
      // Stretch of 4 to 50 cm with an equilibrium speed above 1 m/s. The answer is that release
      // speed, since all the elastic energy has become kinetic.
      drawRelease(4, 50, 1);
      ctx.ProbStatement = Art(m) + kit::Number(m) +
                          "& kg object is attached to a spring and is oscillating horizontally on a "
                          "frictionless table. The spring is initially stretched by " +
                          kit::Number(x) + "& cm and then released from rest.&LF" + "If the spring constant is " +
                          kit::Number(k) + "& N/m, how fast is the object" + kHorizontal + "&LF" +
                          "moving when it reaches the equilibrium position of the spring?&LF";
      ctx.ProbSolution =
          AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(kit::Figures(v, 3) + " m/s").Close();
      break;
    case 5: {
      double u = 0;
      kit::RedrawUntil([&] {
        k = DrawSpringConstant();
        // Whole masses of 1 to 20 kg here instead of DrawMass, and a speed of 3 to 20 m/s.
        m = Draw(1, 20, 1);
        u = Draw(3, 20, 1);
        // All the kinetic energy ends up stored in the spring, so x = u·sqrt(m/k), times 100 for
        // cm. m = 4, u = 10 and k = 1600 give 50 cm, within the kept 5 to 100 cm.
        x = std::sqrt(u * (u * m) / k) * 100;
        return x > 5 && x < 100;
      });
      ctx.ProbStatement = Art(m) + kit::Number(m) + "& kg crate moving at " + kit::Number(u) +
                          "& m/s collides with a spring whose spring constant is " + kit::Number(k) + "& N/m.&LF" +
                          "At the instant the crate is motionless, what is the largest amount&LF" +
                          "that the spring could be compressed? Assume no friction." +
                          Picture("65", "F_TPE_RES_HFSR.GIF", "DXmm=40:DYmm=-14.4") + "&LF&LF";
      ctx.ProbSolution =
          AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(kit::Figures(x, 3) + " cm").Close();
      break;
    }
    case 6: {
      double e = 0;
      kit::RedrawUntil([&] {
        x = Draw(2, 50, 1);
        e = Draw(10, 200, 5);
        // Solved backwards: from E = ½k(x/100)² the constant is 2E/x²·10000, and the box's weight
        // balances the spring force, so m = k·x/100/g. x = 20 cm and E = 20 J give k = 1000 N/m
        // and m ≈ 20.4 kg.
        k = e * 2 / (x * x) * 10000;
        m = x * k / 100 / g;
        // Rejects constants outside 10 to 2000 N/m and boxes of 0.5 kg or less. For example, x =
        // 10 and E = 50 give k = 10000, so that draw is repeated.
        return k > 10 && k < 2000 && m > 0.5;
      });
      ctx.ProbStatement = "A box rests on a vertical spring. The spring is compressed by " + kit::Number(x) +
                          "& cm by the box and has " + kit::Number(e) + "& J of elastic potential energy." +
                          kit::LetteredQuestions("&LF     ", "& ")
                              .Ask("Calculate the spring constant.")
                              .Ask("Calculate the mass of the box.")
                              .Close();
      ctx.ProbSolution = AnswerLine(LabelForm::Space, "    ")
                             .Next(kit::Figures(k, 3) + " N/m")
                             .Next(kit::Figures(m, 3) + " kg", LabelForm::FixedSpace)
                             .Close();
      break;
    }
    case 7:
      // Same draw as case 4. The block's greatest speed is the release speed, reached when the
      // spring is fully relaxed.
      drawRelease(4, 50, 1);
      ctx.ProbStatement = "A spring whose spring constant is " + kit::Number(k) + "& N/m is compressed " +
                          kit::Number(x) + "& cm. What is the maximum speed it can give to " + art(m) + kit::Number(m) +
                          "& kg block?&LF";
      ctx.ProbSolution =
          AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(kit::Figures(v, 3) + " m/s").Close();
      break;
    case 8: {
      double e = 0;
      kit::RedrawUntil([&] {
        k = DrawSpringConstant();
        e = Draw(10, 200, 5);
        // From E = ½k(x/100)², x = sqrt(2E/k)·100 cm. k = 1000 and E = 20 give 20 cm, within the
        // kept 5 to 100 cm.
        x = std::sqrt(e * 2 / k) * 100;
        return x > 5 && x < 100;
      });
      ctx.ProbStatement = "A spring has a spring constant of " + kit::Number(k) +
                          "& N/m. How far must it be stretched for its elastic potential energy to be " +
                          kit::Number(e) + "& J?&LF";
      ctx.ProbSolution =
          AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(kit::Figures(x, 3) + " cm").Close();
      break;
    }
    // Takes every value the cases above do not list. The object's speed before meeting the spring
    // equals the release speed, with compressions of 10 to 50 cm and speeds above 2 m/s.
    default:
      drawRelease(10, 50, 2);
      ctx.ProbStatement = Art(m) + kit::Number(m) +
                          "& kg object slides on a horizontal, frictionless surface until it "
                          "encounters a spring whose spring constant is " +
                          kit::Number(k) + "& N/m. The object compresses the spring by " + kit::Number(x) +
                          "& cm before turning around and sliding in the opposite direction. "
                          "Calculate the initial velocity of the object.&LF";
      ctx.ProbSolution =
          AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(kit::Figures(v, 3) + " m/s").Close();
      break;
  }
}

}  // namespace earlier::tep

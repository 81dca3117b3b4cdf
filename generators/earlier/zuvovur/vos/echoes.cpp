// Type 6: wavelength, frequency and speed with distance and time, echoes from
// a cliff and between two mountains, a ship's sonar, a shoal of fish between
// two ships, and the rock dropped into a well.
#include <cmath>

#include "generators/common/earlier/physics_values.h"
#include "generators/common/well_echo.h"
#include "generators/earlier/zuvovur/vos/vos_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"
#include "generators/kit/redraw.h"
#include "generators/kit/unit_prefix.h"

namespace earlier::vos {

void SoundAndEchoes() {
  // Variants are numbered 1 to 8, and each statement is tagged with its number in angle brackets.
  const int k = VariantMod(8) + 1;
  ProblemContext& ctx = Ctx();
  // Variants 1 to 3 share one draw of speed, frequency, wavelength, time and distance, and each
  // hides a different pair.
  if (k <= 3) {
    const double v = Draw(300, 1900, 5);
    // 150 to 900 Hz, replaced on a coin by 900 to 5000 Hz in steps of 10.
    double f = Draw(150, 900, 1);
    if (CoinAbove(0.5)) f = Draw(900, 5000, 10);
    const double lambda = v / f;
    // Wavelengths up to 1 m are printed in cm and longer ones in m, to 4 figures. For example, v =
    // 340 m/s and f = 680 Hz give 0.5 m, shown in cm.
    const kit::Printed printedLambda(lambda <= 1 ? kit::InUnit(lambda, -2, "& cm") : kit::InUnit(lambda, 0, "& m"), 4);
    const std::string& lambdaText = printedLambda.Text;
    // On a coin the speed is shown in km/h (times 3.6) rather than m/s; the answers still work
    // from v in m/s.
    const std::string speedText = CoinAbove(0.6) ? kit::Figures(v * 3.6, 4) + "& km/h" : kit::Figures(v, 4) + "& m/s";
    // Variants 1 and 2 fix a time of 2 to 12 s and derive the distance. Variant 3 reverses this,
    // drawing 200 m to 90 km and deriving the time.
    double t = Draw(2, 12, 1), d = v * t;
    if (k == 3) {
      d = Draw(200, 2000, 5);
      if (CoinAbove(0.5)) d = Draw(2000, 90000, 10);
      t = d / v;
    }
    // Distances above 5000 m are printed in km.
    const auto distance = [](double metres) {
      return metres > 5000 ? kit::Figures(metres / 1000, 4) + "& km" : kit::Figures(metres, 4) + "& m";
    };
    const std::string distanceText = distance(d);
    if (k == 1) {
      ctx.ProbStatement =
          "<1> A sound wave with a wavelength of " + lambdaText + " travels through a medium with a speed of " +
          speedText + ". Calculate:" +
          kit::LetteredQuestions()
              .Ask("Its frequency.")
              .Ask("The distance the sound will cover in this medium in a time of " + kit::Figures(t, 4) + " s.")
              .Close();
      // The frequency divides v by the printed wavelength's value, so the answer matches the
      // rounded wavelength the student reads.
      ctx.ProbSolution = kAnswers.Start().Next(kit::Figures(v / printedLambda.Value, 4) + " Hz").Next(distanceText).Close();
    } else if (k == 2) {
      ctx.ProbStatement =
          "<2> A sound travels through a medium with a wavelength of " + lambdaText + " and a frequency of " +
          kit::Figures(f, 4) + "& Hz. Determine:" +
          kit::LetteredQuestions()
              .Ask("The speed of propagation.")
              .Ask("The distance the sound covers in this medium in a time of " + kit::Figures(t, 4) + " s.")
              .Close();
      // Speed is λf from the printed wavelength, and the distance comes from that speed over t
      // rather than from the drawn d.
      const double speed = printedLambda.Value * f;
      ctx.ProbSolution = kAnswers.Start().Next(kit::Figures(speed, 4) + " m/s").Next(distance(speed * t)).Close();
    } else {
      ctx.ProbStatement = "<3> We have a sound wave of " + kit::Figures(f, 4) +
                          "& Hz frequency that travels through a medium with a speed of " + speedText + ". Find:" +
                          kit::LetteredQuestions()
                              .Ask("The wavelength.")
                              .Ask("The time needed to cover a distance of " + distanceText + ".")
                              .Close();
      // Answers with the wavelength exactly as printed in the statement, then the derived time.
      ctx.ProbSolution = kAnswers.Start().Next(lambdaText).Next(kit::Figures(t, 4) + " s").Close();
    }
    return;
  }
  switch (k) {
    case 4: {
      // The echo covers the distance twice, so d = vt/2; 340 m/s and 3 s give 510 m.
      const double v = Draw(330, 345, 1), t = Draw(21, 120, 1) / 10, d = v * t / 2;
      ctx.ProbStatement = "<4> A person shouts toward a distant cliff and hears the echo after " + kit::Figures(t, 4) +
                          "& s. The speed of sound in the air being " + kit::Figures(v, 4) +
                          "& m/s, calculate the distance from the person to the cliff.&LF";
      ctx.ProbSolution = kAnswers.Single(kit::Figures(d, 4) + " m");
      break;
    }
    case 5: {
      // t2 is the time of the second echo counted from the shout, drawn as t1 plus 2.1 to 9 s. The
      // statement prints only the gap t2 − t1.
      const double v = Draw(330, 345, 1), t1 = Draw(21, 120, 1) / 10, t2 = Draw(21, 90, 1) / 10 + t1;
      // The nearer mountain is at vt1/2 and the farther at vt2/2, so their separation is v(t1 +
      // t2)/2. v = 340, t1 = 2 and t2 = 5 give 340 m and 1190 m.
      const double d = v * t1 / 2, D = (t2 + t1) * v / 2;
      ctx.ProbStatement = "<5> A person standing between two mountains shouts and hears the first echo after " +
                          kit::Figures(t1, 4) + " seconds and the next echo " + kit::Figures(t2 - t1, 4) +
                          " seconds after the first. If the speed of the sound is " + kit::Figures(v, 4) +
                          "& m/s, determine:" +
                          kit::LetteredQuestions()
                              .Ask("The distance from the person to the nearer mountain.")
                              .Ask("The distance between the two mountains.")
                              .Close();
      ctx.ProbSolution = kAnswers.Start().Next(kit::Figures(d, 4) + " m").Next(kit::Figures(D, 4) + " m").Close();
      break;
    }
    case 6: {
      const double v = Draw(1490, 1600, 1), d = Draw(21, 2000, 1);
      // Round-trip time 2d/v, printed to 4 figures. The depth answer uses this printed time, so it
      // matches what the statement shows.
      const kit::Printed t((d + d) / v, 4);
      ctx.ProbStatement = "<6> A ship's sonar sends a sound pulse toward the sea floor and receives the echo after " +
                          t.Text + "& s. If the speed of the sound in sea water is " + kit::Figures(v, 4) +
                          "& m/s, find the distance from the floor to the surface.&LF";
      ctx.ProbSolution = kAnswers.Single(kit::Figures(v * t.Value / 2, 4) + " m");
      break;
    }
    case 7: {
      double v = 0, x1 = 0, x2 = 0, h = 0, t1 = 0, t2 = 0;
      kit::RedrawUntil([&] {
        v = Draw(1490, 1600, 1);
        x1 = Draw(200, 2000, 5);
        x2 = Draw(200, 2000, 5);
        h = Draw(50, 500, 1);
        t1 = 2 * std::sqrt(h * h + x1 * x1) / v;
        t2 = 2 * std::sqrt(h * h + x2 * x2) / v;
        // Keeps the shoal's depth at least one fifth of each ship's horizontal distance, redrawing
        // otherwise.
        return h / x1 >= 0.2 && h / x2 >= 0.2;
      });
      const kit::Printed echo1(t1, 4), echo2(t2, 4);
      ctx.ProbStatement =
          "<7> A shoal of fish is submerged at some depth in the sea between two ships " + kit::Figures(x1 + x2, 4) +
          "& m apart. The sonar of the first ship sends a sound pulse toward the shoal and receives the echo after " +
          echo1.Text + "& s. The sonar of the second ship does the same and receives its echo " + echo2.Text +
          "& s after sending it. The speed of sound in sea water being " + kit::Figures(v, 4) + "& m/s, calculate:" +
          kit::LetteredQuestions()
              .Ask("The depth of the shoal.")
              .Ask("The distance the first ship must sail to be right above the shoal.")
              .Close();
      // From the printed echo times: the paths r1, r2 to the shoal and the
      // ships' distance X give x1 = (X^2 + r1^2 - r2^2) / 2X and h^2 = r1^2 - x1^2.
      const double r1 = v * echo1.Value / 2, r2 = v * echo2.Value / 2, apart = x1 + x2;
      // Horizontal distance from the first ship to the point above the shoal. X = 1000, r1 = 600
      // and r2 = 800 give 360 m, and a depth of sqrt(600² − 360²) = 480 m.
      const double under = (apart * apart + r1 * r1 - r2 * r2) / (2 * apart);
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(std::sqrt(r1 * r1 - under * under), 4) + " m")
                             .Next(kit::Figures(under, 4) + " m")
                             .Close();
      break;
    }
    default:
      // Variant 8 lets the common well-echo problem fill the context, then only prefixes its tag
      // to the statement; the solution stays as that routine set it.
      common::WellEchoProblemEnglish();
      ctx.ProbStatement = "<8> " + ctx.ProbStatement;
      break;
  }
}

}  // namespace earlier::vos

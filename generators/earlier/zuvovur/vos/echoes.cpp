// Type 6: wavelength, frequency and speed with distance and time, echoes from
// a cliff and between two mountains, a ship's sonar, a shoal of fish between
// two ships, and the rock dropped into a well.
#include <cmath>

#include "generators/common/earlier/physics_values.h"
#include "generators/common/well_echo.h"
#include "generators/earlier/zuvovur/vos/vos_routines.h"
#include "generators/kit/redraw.h"

namespace earlier::vos {

void SoundAndEchoes() {
  const int k = VariantMod(8) + 1;
  ProblemContext& ctx = Ctx();
  if (k <= 3) {
    const double v = Draw(300, 1900, 5);
    double f = Draw(150, 900, 1);
    if (CoinAbove(0.5)) f = Draw(900, 5000, 10);
    const double lambda = v / f;
    const std::string lambdaText = lambda <= 1 ? Sig4(lambda * 100) + "& cm" : Sig4(lambda) + "& m";
    const std::string speedText = CoinAbove(0.6) ? Sig4(v * 3.6) + "& km/h" : Sig4(v) + "& m/s";
    double t = Draw(2, 12, 1), d = v * t;
    if (k == 3) {
      d = Draw(200, 2000, 5);
      if (CoinAbove(0.5)) d = Draw(2000, 90000, 10);
      t = d / v;
    }
    const std::string distanceText = d > 5000 ? Sig4(d / 1000) + "& km" : Sig4(d) + "& m";
    if (k == 1) {
      ctx.ProbStatement = "<1> A sound wave with a wavelength of " + lambdaText +
                          " travels through a medium with a speed of " + speedText + ". Calculate:&LF" +
                          "    &+Ba)&-B Its frequency.&LF" +
                          "    &+Bb)&-B The distance the sound will cover in this medium in a time of " + Sig4(t) +
                          " s.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(f) + " Hz,    &+Bb)&-B " + distanceText + ".&LF";
    } else if (k == 2) {
      ctx.ProbStatement = "<2> A sound travels through a medium with a wavelength of " + lambdaText +
                          " and a frequency of " + Sig4(f) + "& Hz. Determine:&LF" +
                          "    &+Ba)&-B The speed of propagation.&LF" +
                          "    &+Bb)&-B The distance the sound covers in this medium in a time of " + Sig4(t) +
                          " s.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(v) + " m/s,    &+Bb)&-B " + distanceText + ".&LF";
    } else {
      ctx.ProbStatement = "<3> We have a sound wave of " + Sig4(f) +
                          "& Hz frequency that travels through a medium with a speed of " + speedText +
                          ". Find:&LF" + "    &+Ba)&-B The wavelength.&LF" +
                          "    &+Bb)&-B The time needed to cover a distance of " + distanceText + ".&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + lambdaText + ",    &+Bb)&-B " + Sig4(t) + " s.&LF";
    }
    return;
  }
  switch (k) {
    case 4: {
      const double v = Draw(330, 345, 1), t = Draw(21, 120, 1) / 10, d = v * t / 2;
      ctx.ProbStatement = "<4> A person shouts toward a distant cliff and hears the echo after " + Sig4(t) +
                          "& s. The speed of sound in the air being " + Sig4(v) +
                          "& m/s, calculate the distance from the person to the cliff.&LF";
      ctx.ProbSolution = "&SP=10: " + Sig4(d) + " m.&LF";
      break;
    }
    case 5: {
      const double v = Draw(330, 345, 1), t1 = Draw(21, 120, 1) / 10, t2 = Draw(21, 90, 1) / 10 + t1;
      const double d = v * t1 / 2, D = (t2 + t1) * v / 2;
      ctx.ProbStatement = "<5> A person standing between two mountains shouts and hears the first echo after " +
                          Sig4(t1) + " seconds and the next echo " + Sig4(t2 - t1) +
                          " seconds after the first. If the speed of the sound is " + Sig4(v) + "& m/s, determine:&LF" +
                          "    &+Ba)&-B The distance from the person to the nearer mountain.&LF" +
                          "    &+Bb)&-B The distance between the two mountains.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(d) + " m,    &+Bb)&-B " + Sig4(D) + " m.&LF";
      break;
    }
    case 6: {
      const double v = Draw(1490, 1600, 1), d = Draw(21, 2000, 1), t = (d + d) / v;
      ctx.ProbStatement = "<6> A ship's sonar sends a sound pulse toward the sea floor and receives the echo after " +
                          Sig4(t) + "& s. If the speed of the sound in sea water is " + Sig4(v) +
                          "& m/s, find the distance from the floor to the surface.&LF";
      ctx.ProbSolution = "&SP=10: " + Sig4(d) + " m.&LF";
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
        return h / x1 >= 0.2 && h / x2 >= 0.2;
      });
      ctx.ProbStatement = "<7> A shoal of fish is submerged at some depth in the sea between two ships " +
                          Sig4(x1 + x2) + "& m apart. " +
                          "The sonar of the first ship sends a sound pulse toward the shoal and receives the echo "
                          "after " + Sig4(t1) + "& s. " +
                          "The sonar of the second ship does the same and receives its echo " + Sig4(t2) +
                          "& s after sending it. " + "The speed of sound in sea water being " + Sig4(v) +
                          "& m/s, calculate:&LF" + "    &+Ba)&-B The depth of the shoal.&LF" +
                          "    &+Bb)&-B The distance the first ship must sail to be right above the shoal.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(h) + " m,    &+Bb)&-B " + Sig4(x1) + " m.&LF";
      break;
    }
    default:
      common::WellEchoProblemEnglish();
      ctx.ProbStatement = "<8> " + ctx.ProbStatement;
      break;
  }
}

}  // namespace earlier::vos

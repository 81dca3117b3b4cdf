// Type 12, electromagnetic induction: a rod moving across a field, a coil in
// a field that swings between two values, the currents a field B(t) induces
// in a coil at two instants, and the peak emf of a coil turning in a field.
#include <cmath>
#include <string>
#include <utility>

#include "core/generation/problem_context.h"
#include "core/services/polynomial_markup.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/ele/ele_routines.h"

namespace ele {

using namespace kit;

void ElectromagneticInduction() {
  // Pi is taken from the problem context, as the answers use it.
  const double pi = Ctx().Pi;
  double b = 0, l = 0, v = 0, b0 = 0, b1 = 0, d = 0, n = 0, t = 0, k2 = 0, resistance = 0, t0 = 0, t1 = 0;
  double f = 0, s = 0;
  std::string key, law, answer;
  // d is a diameter in cm: 10 cm gives π × 0.1² / 4 ≈ 0.00785 m².
  const auto coilArea = [&] { return pi * (d / 100) * (d / 100) / 4; };
  switch (VariantSubKind(4)) {
    case 0: {
      key = "Mag_in_LTV90>FEM";
      b = Draw(2, 90) / 10;
      l = Draw(20, 90, 5);
      v = Draw(2, 100);
      // The rod length is in cm, hence the /100: 2.5 T, 40 cm and 10 m/s give 10 V.
      answer = Figures(l * b / 100 * v, 4) + " V";
      break;
    }
    case 1: {
      key = "Mag_in_NdB0B1T>FEM";
      // The field either reverses from −B to +B, or, when b1 is set to 0, falls to or rises from
      // zero; the swap chooses the direction.
      b0 = -Draw(2, 60) / 10;
      b1 = -b0;
      if (DrawAbove(0.6)) b1 = 0;
      if (DrawAbove(0.5)) std::swap(b0, b1);
      d = Draw(3, 18);
      n = 10 * Draw(3, 100);
      t = Draw(5, 90);  // ms
      // Faraday's law with the minus sign kept, and the time converted from ms to s.
      answer = Figures(-n * coilArea() * (b1 - b0) / (t / 1000), 4) + " V";
      break;
    }
    case 2: {
      key = "Mag_in_NdB(t)T0T1_Res>I0I1";
      double i0 = 0, i1 = 0;
      RedrawUntil([&] {
        // Either k2 is negative and b positive, or both signs are flipped.
        k2 = -Draw(1, 9);
        b = Draw(1, 40);  // k1
        if (DrawAbove(0.6)) {
          k2 = -k2;
          b = -b;
        }
        law = markup::Italic("B(t)") + "& =& " + PolynomialMarkup(0, 0, k2, b, 0, markup::Italic("t"));
        d = Draw(3, 18);
        n = 10 * Draw(3, 100);
        resistance = Draw(3, 60) / 10;
        t0 = Draw(2, 10);
        if (DrawAbove(0.5)) t0 = 0;
        t1 = t0 + Draw(1, 5);
        // The currents use dB/dt = 2·k2·t + b at each instant, times the turns and the area,
        // divided by the coil's resistance.
        i0 = -n * coilArea() * (2 * k2 * t0 + b) / resistance;
        i1 = -n * coilArea() * (2 * k2 * t1 + b) / resistance;
        // Redraw until neither current exceeds 25 A in size.
        return std::fabs(i0) <= 25 && std::fabs(i1) <= 25;
      });
      answer = Figures(i0, 4) + " A,   " + Figures(i1, 4) + " A";
      break;
    }
    default: {
      key = "Mag_in_NfBS>FemMax";
      n = 10 * Draw(3, 100);
      f = Draw(25, 200, 5);
      // The second override wins, so 60 Hz can replace 50 Hz.
      if (DrawAbove(0.7)) f = 50;
      if (DrawAbove(0.7)) f = 60;
      b = Draw(2, 90) / 10;
      s = Draw(30, 200, 10);
      // The peak emf is N·B·S·2πf with S in cm² turned into m²: 100 turns, 1 T, 100 cm² and 50 Hz
      // give about 314 V.
      const double emf = b * n * s / 10000 * 2 * pi * f;
      // Below 10 kV the emf is rounded to whole volts, otherwise written in kV; law carries this
      // text both to the B(T) placeholder and to the answer.
      law = emf < 10000 ? Number(std::floor(emf + 0.5)) + " V" : Figures(emf / 1000, 3) + " kV";
      answer = law;
      break;
    }
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("RES", Figures(resistance, 4) + "& &Omega")
                          .SetNumber("SUP_CM2", s, "& cm^2")
                          .SetNumber("F", f, "& Hz")
                          .SetNumber("T0", t0, "& s")
                          .SetNumber("T1", t1, "& s")
                          .SetNumber("LCM", l, "& cm")
                          .SetNumber("DCM", d, "& cm")
                          .SetNumberWithArticle("UAAN_DCM", d, true, "& cm")
                          .SetNumber("TMS", t, "& ms")
                          .Set("B", Figures(b, 4) + "& T")
                          .Set("B(T)", law)
                          .Set("B0", Figures(b0, 4) + "& T")
                          .Set("B1", Figures(b1, 4) + "& T")
                          .SetTextWithArticle("AAN_B", b, false, Figures(b, 4) + "& T")
                          .SetNumberWithArticle("UAAN_N", n, true)
                          .SetNumber("N", n)
                          .Set("VEL", Figures(v, 4) + "& m/s")
                          .Apply(GetTextFIS(key));
  ctx.ProbSolution = AnswerLine().Unlabelled(answer).Close("&LF");
}

}  // namespace ele

// Type 4: a harmonic wave y(x, t) = A sin(2πft − kx) travelling along x, five
// sub-kinds by the variant. The wave number is written as a multiple of π
// whenever the wavelength allows it; a numeric one is kept one time in ten.
//
// The wavelength is a whole number of tenths of a metre and the two points are
// whole tenths of a wavelength apart, so the exactness tests are made on whole
// numbers and the phase difference is always a multiple of π/5.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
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

int DrawWhole(int from, int to, int step) { return static_cast<int>(RandomInRange(from, to, step, true)); }

const std::string kX = markup::Italic("x");

}  // namespace

// The term k·x of a wavelength of `tenths` tenths of a metre, as a multiple of
// π when 2/λ has at most three decimals or λ/2 is whole; "" when it is not.
std::string ExactWaveNumberText(int tenths) {
  const double halfWavelength = tenths / 20.0;
  if (20000 % tenths == 0) {  // 2000/λ whole: q = 2/λ = 20/tenths
    if (tenths < 20) return Number(20.0 / tenths) + "& &pi& " + kX;
    if (tenths > 20) return "&pi& " + kX + "& /& " + Number(halfWavelength);
    return "&pi& " + kX;
  }
  if (tenths % 20 == 0) return "&pi& " + kX + "& /& " + Number(halfWavelength);
  return "";
}

void WaveEquation() {
  const auto kind = VariantSubKind(5);
  double amplitude = 0, f = 0, wavelength = 0, v = 0, x0 = 0, x1 = 0;
  double writtenWavelength = 0;  // the wavelength the equation's wave number gives
  std::string wavelengthText, waveNumber, phaseDifference;
  RedrawUntil([&] {
    amplitude = RandomInRange(10, 500, 5, true) / 200;
    f = RandomInRange(20, 900, 5, true);
    const int tenths = DrawWhole(10, 900, 10) / 10;
    wavelength = tenths / 10.0;
    v = f * wavelength;
    wavelengthText = wavelength > 1 ? Number(wavelength) + "& m" : Number(tenths * 10) + "& cm";
    waveNumber = ExactWaveNumberText(tenths);
    writtenWavelength = wavelength;
    bool accepted = true;
    if (waveNumber.empty()) {
      const Printed k(2 * Ctx().Pi / wavelength, 5);
      waveNumber = k.Text + "& " + kX;
      writtenWavelength = 2 * Ctx().Pi / k.Value;
      accepted = !DrawAbove(0.1);
    }
    const int start = DrawWhole(10, 100, 10) / 10, apart = DrawWhole(10, 100, 10) / 10;
    x0 = start * tenths / 100.0;
    x1 = apart * tenths / 100.0 + x0;
    // Δ = 2(x1 − x0)/λ = apart/5, in units of π.
    phaseDifference = apart == 5 ? "&pi rad" : Figures(apart / 5.0, 4) + "& &pi rad";
    return accepted;
  });
  const double vmax = 2 * amplitude * Ctx().Pi * f, period = 1 / f;
  // The equation with 2f written as `twoF` and the term k·x as `kx`.
  const auto law = [&](const std::string& twoF, const std::string& kx) {
    return markup::Italic("y(x,& t)") + "& =& " + Number(amplitude) + "& &sen& (" + twoF + "& &pi& " +
           markup::Italic("t") + "& -& " + kx + ")";
  };
  const auto equation = [&](const std::string& kx) { return law(Number(2 * f), kx); };
  const std::string wave = equation(waveNumber);

  static const char* const kKeys[] = {"MOndu_A_F_L>T_V_YXT", "MOndu_YXT>L_F_V_DF", "MOndu_A_V_L>T_F_YXT",
                                      "MOndu_YXT>V_L_F_T_VMAX", "MOndu_A_F_V>L_T_YXT"};
  // The answers are worked from the givens as printed: a speed of five
  // figures is printed to four, and a wave number that is not a multiple of π
  // to five.
  const double printedSpeed = Printed(v, 4).Value;
  const bool speedRounded = std::abs(printedSpeed - v) > 1e-9 * v;
  AnswerLine line(LabelForm::Space, "  ");
  switch (kind) {
    case 0:
      line.Next(Figures(v, 4) + " m/s,").Next(Figures(period, 4) + " s,").Next(wave);
      break;
    case 1:
      line.Next(Figures(writtenWavelength, 4) + " m,")
          .Next(Number(f) + " Hz,")
          .Next(Figures(f * writtenWavelength, 4) + " m/s,")
          .Next(phaseDifference);
      break;
    case 2: {
      // The frequency from the printed speed and wavelength, and the period
      // and the law from it. Where the speed was rounded the frequency is no
      // longer whole: it is written to four figures and the law's 2f to five.
      const double worked = printedSpeed / wavelength;
      const std::string frequency = speedRounded ? Figures(worked, 4) : Number(f);
      const std::string answerWave = speedRounded ? law(Figures(2 * worked, 5), waveNumber) : wave;
      line.Next(frequency + " Hz,").Next(Figures(1 / worked, 4) + " s,").Next(answerWave);
      break;
    }
    case 3:
      line.Next(Figures(f * writtenWavelength, 4) + " m/s,")
          .Next(Figures(writtenWavelength, 4) + " m,")
          .Next(Number(f) + " Hz,")
          .Next(Figures(period, 4) + " s,")
          .Next(Figures(vmax, 4) + " m/s");
      break;
    default: {
      // The wavelength from the printed speed; where that was rounded, the
      // equation's wave number follows from it and is written as a number.
      const double worked = printedSpeed / f;
      const std::string answerWave = speedRounded ? equation(Figures(2 * Ctx().Pi / worked, 5) + "& " + kX) : wave;
      line.Next(Figures(worked, 4) + " m,").Next(Figures(period, 4) + " s,").Next(answerWave);
      break;
    }
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("A", amplitude, "& m")
                          .Set("X0", Figures(x0, 4) + "& m")
                          .Set("X1", Figures(x1, 4) + "& m")
                          .Set("V", Figures(v, 4) + "& m/s")
                          .SetNumber("F", f, "& Hz")
                          .Set("L", wavelengthText)
                          .Set("YXT", wave)
                          .Apply(GetTextFIS(kKeys[kind]));
  ctx.ProbSolution = line.Close(".&LF");
}

}  // namespace vos

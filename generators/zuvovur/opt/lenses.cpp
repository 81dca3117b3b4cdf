// Type 4: image formation by a thin lens, the lensmaker's equation and two
// lenses in contact, twelve sub-kinds by the variant.
//
// Internal (Cartesian) convention: light travels towards positive positions,
// a real object has s < 0, a converging lens f' > 0 and a real image s' > 0.
#include <cmath>
#include <string>
#include <utility>

#include "core/generation/notation.h"
#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/opt/opt_routines.h"

namespace opt {

using namespace kit;

namespace {

double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }

// The power of a thin lens in dioptres from its index and radii in cm.
double LensmakerPower(double n, double r1, double r2) { return (n - 1) * 100 * (1 / r1 - 1 / r2); }

}  // namespace

// Draws every value in the internal convention. When imageFromLaw is set, it derives the image
// from the thin-lens law. The Notation sign factors are applied only to the answers; the statement
// receives magnitudes.
void Lenses() {
  // Sign settings: object, image, radius (not used here), focus.
  const auto& sign = Notation().OpticsSignLens;
  const double objectSign = sign[1], imageSign = sign[2], focusSign = sign[4];

  const auto kind = static_cast<LensKind>(VariantSubKind(12));
  double s = 0, f = 0, image = 0, m = 0, y = 0, imageHeight = 0, power = 0;
  double n = 0, r1 = 0, r2 = 0, f1 = 0, f2 = 0;
  // Set by the kinds that give the object and the focus; the shared block after the switch then
  // computes the image, m and imageHeight.
  bool imageFromLaw = false;
  std::string key;

  const auto drawObject = [&] {
    // The object is real, so s is negative (20 to 200 cm); its height is 3 to 50 mm.
    s = -Draw(20, 200, 2);
    y = Draw(3, 50, 1);
  };
  // The object kept at least 4 cm from the front focus.
  const auto offFocus = [&] { return std::abs(s + f) >= 4; };
  const auto fromMagnification = [&] {
    // From m = s'/s and 1/s' - 1/s = 1/f, s' = (1 - m)·f. For example, f = 20 and m = -0.5 give s'
    // = 30 and s = -60.
    image = (1 - m) * f;
    s = image / m;
  };

  switch (kind) {
    case LensKind::ConvergingFromPower:
      key = "Opt_len_converg_P_S_Y>FP_SP_YP_timag";
      RedrawUntil([&] {
        // Powers from 0.8 to 5 D; 2.5 D gives f = 40 cm.
        power = Draw(80, 500, 5) / 100;
        f = 100 / power;
        drawObject();
        return offFocus();
      });
      imageFromLaw = true;
      break;
    case LensKind::ConvergingFromMagnification:
      key = "Opt_len_conve_FP_AL(-1_0)>Sp_s";
      f = Draw(20, 200, 2);
      m = -Draw(10, 90, 1) / 100;
      fromMagnification();
      break;
    case LensKind::ConvergingImage:
      key = "Opt_Len_conv_FP_Y_S>SP_YP_tip";
      RedrawUntil([&] {
        f = Draw(20, 200, 2);
        drawObject();
        return offFocus();
      });
      imageFromLaw = true;
      break;
    case LensKind::Biconcave:
    case LensKind::Biconvex: {
      const bool convex = kind == LensKind::Biconvex;
      key = convex ? "Opt_Len_Biconv_R1R2_n_Y_s>FP_SP_YP" : "Opt_Len_Biccav_R1R2_n_Y_s>FP_SP_YP";
      RedrawUntil([&] {
        n = Draw(120, 210, 1) / 100;
        if (convex) {
          r1 = Draw(4, 55, 1);
          r2 = -Draw(4, 55, 1);
          // When DrawAbove(0.6) holds, the lens is made symmetric with r2 = -r1; the biconcave
          // branch does the same with r1 = -r2.
          if (DrawAbove(0.6)) r2 = -r1;
        } else {
          r1 = -Draw(4, 55, 1);
          r2 = Draw(4, 55, 1);
          if (DrawAbove(0.6)) r1 = -r2;
        }
        drawObject();
        power = LensmakerPower(n, r1, r2);
        f = 100 / power;
        // A biconcave lens has f < 0, and s < 0, so s + f ≤ -20; the focus test is needed only for
        // the biconvex lens.
        return !convex || offFocus();
      });
      imageFromLaw = true;
      break;
    }
    case LensKind::DivergingFromMagnification:
      key = "Opt_Len_div_FP_AL(0_1)>SP_S";
      f = -Draw(20, 200, 2);
      // A diverging lens gives an upright, reduced, virtual image: f = -30 and m = 0.5 give s' =
      // -15 and s = -30.
      m = Draw(10, 90, 1) / 100;
      fromMagnification();
      break;
    case LensKind::ObjectAtFocus:
      key = "Opt_Len_conv_SP_oo";
      f = Draw(20, 400, 2);
      // The object is placed at the front focus; the thin-lens law is skipped, and the answer is
      // the image-at-infinity text.
      s = -f;
      break;
    case LensKind::DivergingFromPower:
      key = "Opt_Len_div_P_S_Y>FP_SP_YP";
      power = -Draw(80, 500, 5) / 100;
      f = 100 / power;
      drawObject();
      imageFromLaw = true;
      break;
    case LensKind::ConvergingMagnifiedVirtual:
      key = "Opt_Len_conv_FP_AL(1_oo)>SP_S";
      f = Draw(20, 200, 2);
      // m from 1.2 to 5 means an upright, magnified virtual image with the object inside the
      // focus: f = 20 and m = 2 give s' = -20 and s = -10.
      m = Draw(12, 50, 1) / 10;
      fromMagnification();
      break;
    case LensKind::DivergingImage:
      key = "Opt_Len_div_FP_S_Y>SP_YP";
      f = -Draw(20, 200, 2);
      drawObject();
      imageFromLaw = true;
      break;
    case LensKind::ConvergingFromImageAndMagnification:
      key = "Opt_Len_conv_SP_AL(1_oo)>FP_S_P";
      image = -Draw(20, 200, 2);
      m = Draw(12, 50, 1) / 10;
      // f = s'/(1 - m). For example, s' = -60 and m = 3 give f = 30 and s = -20.
      f = CheckedDiv(image, 1 - m);
      s = image / m;
      break;
    case LensKind::LensesInContact:
      RedrawUntil([&] {
        f1 = Draw(20, 200, 5);
        if (DrawAbove(0.5)) f1 = -f1;
        f2 = Draw(20, 200, 5);
        if (DrawAbove(0.5)) f2 = -f2;
        // The focal lengths must differ in size by more than 10 cm. Powers add: f1 = 50 and f2 =
        // -25 give 2 - 4 = -2 D.
        return std::abs(std::abs(f1) - std::abs(f2)) > 10;
      });
      // The text of a mixed pair names the converging lens first; the power
      // does not depend on the order.
      if (f1 < 0 && f2 > 0) std::swap(f1, f2);
      power = 100 / f1 + 100 / f2;
      key = f1 > 0 && f2 > 0   ? "Opt_2Lentes_conv_conv"
            : f1 < 0 && f2 < 0 ? "Opt_2Lentes_dive_dive"
                               : "Opt_2Lentes_conv_dive";
      break;
  }
  if (imageFromLaw) {
    // s' = f·s/(s + f) from the lens law. For example, f = 20 and s = -60 give s' = 30 and m =
    // -0.5, so y = 10 gives -5 mm.
    image = CheckedDiv(f * s, s + f);
    m = image / s;
    imageHeight = y * m;
  }

  const auto cm = [](double x) { return Figures(x, 4) + " cm"; };
  const std::string dioptres = " " + GetTextFIS("Dioptrias");
  AnswerLine line(LabelForm::FixedSpace, "    ");
  // In this convention image > 0 marks a real image, which is what ImageDescription's first
  // argument expects.
  const auto imageAnswers = [&] {
    line.Next(cm(image * imageSign) + ",")
        .Next(Figures(imageHeight, 3) + " mm, " + ImageDescription(image > 0, m));
  };
  std::string solution;
  switch (kind) {
    case LensKind::ConvergingFromPower:
    case LensKind::DivergingFromPower:
      line.Next(cm(f * focusSign) + ",");
      imageAnswers();
      break;
    case LensKind::ConvergingImage:
    case LensKind::DivergingImage:
      imageAnswers();
      break;
    case LensKind::Biconcave:
    case LensKind::Biconvex:
      line.Next(cm(f * focusSign) + ", " + GetTextFIS(kind == LensKind::Biconvex ? "Lent_conver" : "Lent_diverg") +
                ",");
      imageAnswers();
      break;
    case LensKind::ConvergingFromMagnification:
    case LensKind::DivergingFromMagnification:
    case LensKind::ConvergingMagnifiedVirtual:
      line.Next(cm(s * objectSign) + ",").Next(cm(image * imageSign));
      break;
    case LensKind::ConvergingFromImageAndMagnification:
      // The power in dioptres is 100/f with f in cm.
      line.Next(cm(f * focusSign) + ",  " + Figures(100 / f * focusSign, 3) + dioptres + ",")
          .Next(cm(s * objectSign));
      break;
    case LensKind::ObjectAtFocus:
      solution = AnswerLine().Unlabelled(GetTextFIS("Img_Lente_en_infinito")).Close();
      break;
    case LensKind::LensesInContact:
      solution = AnswerLine().Unlabelled(Figures(power * focusSign, 3) + dioptres).Close();
      break;
  }

  ProblemContext& ctx = Ctx();
  // Placeholders take magnitudes, so the statement reads the same under any sign setting; only the
  // solution applies the signs.
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("P", Figures(power, 3))
                          .SetNumber("ABSFP", std::abs(f), "& cm")
                          .SetNumber("ABSFP1", std::abs(f1), "& cm")
                          .SetNumber("ABSFP2", std::abs(f2), "& cm")
                          .SetNumber("ABSS", std::abs(s), "& cm")
                          .SetNumber("ABSSP", std::abs(image), "& cm")
                          .Set("AL", Figures(m, 3))
                          .SetNumber("ABSR1", std::abs(r1), "& cm")
                          .SetNumber("ABSR2", std::abs(r2), "& cm")
                          .SetNumber("Y", y, "& mm")
                          .Set("N", Figures(n, 3))
                          .Apply(GetTextFIS(key));
  // Only ObjectAtFocus and LensesInContact fill solution; every other kind closes the labelled
  // line.
  ctx.ProbSolution = solution.empty() ? line.Close(".&LF") : solution;
}

}  // namespace opt

// Type 3: image formation by a spherical mirror, ten sub-kinds by the variant,
// and the image phrase that the lens problems share.
//
// Internal convention: lengths are negative on the side the light comes from,
// so a real object has s < 0, a concave mirror R < 0 and a real image s' < 0.
#include <cmath>
#include <string>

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

// A magnification within 0.1 of +1 or -1 would print the same-size phrase
// with a rounded value: such draws are made again.
bool NearUnitMagnification(double m) { return std::abs(std::abs(m) - 1) < 0.1; }

}  // namespace

// The phrase is real or virtual, then larger, same size or smaller by |m|, then upright for m > 0
// or inverted for m < 0; m = 0 adds no orientation. Lenses pass image > 0 as real, and mirrors
// pass image < 0.
std::string ImageDescription(bool isReal, double m) {
  std::string text = GetTextFIS(isReal ? "Img_Real" : "Img_Virtual") + ", ";
  const double size = std::abs(m);
  if (size > 1) text += GetTextFIS("Img_Mayor") + " ";
  else if (size == 1) text += GetTextFIS("Img_MismoTam") + " ";
  else text += GetTextFIS("Img_Menor") + " ";
  if (m > 0) text += GetTextFIS("Img_yDerecha");
  else if (m < 0) text += GetTextFIS("Img_eInvertida");
  return text;
}

// Draws values in the internal convention and builds the labelled answers inside each case. The
// Notation sign factors scale only the answers. The ObjectAtFocus case leaves the line empty and
// answers with the image-at-infinity text.
void Mirrors() {
  // Sign settings: object, image, focus, radius.
  const auto& sign = Notation().OpticsSignMirror;
  const double objectSign = sign[1], imageSign = sign[2], focusSign = sign[3], radiusSign = sign[4];

  const auto kind = static_cast<MirrorKind>(VariantSubKind(10));
  double s = 0, r = 0, f = 0, image = 0, m = 0, y = 0, imageHeight = 0;
  std::string statement;
  AnswerLine line(LabelForm::FixedSpace, "    ");
  const auto cm = [](double x, int figures) { return Figures(x, figures) + " cm"; };

  switch (kind) {
    case MirrorKind::MirrorFromMagnifiedVirtual:
    case MirrorKind::MirrorFromConvex:
    case MirrorKind::MirrorFromReducedReal:
    case MirrorKind::MirrorFromMagnifiedReal: {
      s = -Draw(20, 200, 5);
      if (kind == MirrorKind::MirrorFromMagnifiedVirtual) m = Draw(12, 35, 1) / 10;
      else if (kind == MirrorKind::MirrorFromConvex) m = Draw(10, 90, 1) / 100;
      else if (kind == MirrorKind::MirrorFromReducedReal) m = -Draw(10, 90, 1) / 100;
      else m = -Draw(12, 35, 1) / 10;
      // From m = -s'/s and 1/s' + 1/s = 2/r, r = 2ms/(m - 1). For example, s = -30 and m = 2 give
      // r = -120 (concave), f = -60 and s' = 60.
      r = CheckedDiv(2 * m * s, m - 1);
      f = r / 2;
      image = CheckedDiv(r * s, 2 * s - r);
      statement = GetTextFIS("Espe_S_AL>R_SP_FP_1") + " " + GetTextFIS("Espe_S_AL>R_SP_FP_2");
      line.Next(cm(r * radiusSign, 4) + ", " + GetTextFIS(r < 0 ? "Espej_Concavo" : "Espej_Convexo") + ", ")
          .Next(cm(f * focusSign, 4) + ",")
          .Next(cm(image * imageSign, 3));
      break;
    }
    case MirrorKind::ConcaveRealImage:
    case MirrorKind::ConvexImage:
    case MirrorKind::ConcaveInsideFocus: {
      RedrawUntil([&] {
        if (kind == MirrorKind::ConcaveRealImage) {
          r = -Draw(20, 200, 2);
          f = r / 2;
          // The object lies 20 to 200 cm beyond the focus, so the image is real.
          s = f - Draw(20, 200, 5);  // beyond the focus
        } else if (kind == MirrorKind::ConvexImage) {
          r = Draw(20, 200, 2);
          f = r / 2;
          s = -Draw(20, 200, 5);
        } else {
          r = -Draw(20, 400, 2);
          f = r / 2;
          s = -Draw(20, 200, 5);
          // 2s - r = 2(s - f), so the first test rejects objects within 0.5 cm of the focus.
          if (std::abs(2 * s - r) < 1 || s < f) return false;  // at or beyond the focus
        }
        y = Draw(3, 50, 1);
        image = CheckedDiv(r * s, 2 * s - r);
        // For example, r = -40 and s = -60 give s' = -30 and m = -0.5, so y = 10 gives -5 mm.
        imageHeight = -image * y / s;
        m = -image / s;
        return !NearUnitMagnification(m);
      });
      statement = GetTextFIS(kind == MirrorKind::ConcaveRealImage ? "Espe_ccv_R_Y_S(sp_menor_Fp)>fp_sp_yp"
                             : kind == MirrorKind::ConvexImage    ? "Espe_cvx_R_Y_S(s<fp)>fp_sp_yp"
                                                                  : "Espe_ccv_R_Y_S(fp<s<0)>fp_sp_yp");
      line.Next(cm(f * focusSign, 4) + ",")
          .Next(cm(image * imageSign, 4) + ",")
          .Next(Figures(imageHeight, 3) + " mm, " + ImageDescription(image < 0, m));
      break;
    }
    case MirrorKind::ConvexFromMagnification:
    case MirrorKind::ConcaveFromMagnification: {
      if (kind == MirrorKind::ConvexFromMagnification) {
        r = Draw(20, 400, 2);
        f = r / 2;
        m = Draw(10, 90, 1) / 100;
      } else {
        r = -Draw(20, 400, 2);
        f = r / 2;
        m = -Draw(10, 90, 1) / 100;
        // Starts from a reduced real image. Either later draw may replace it, and the second
        // replaces the first when both hold.
        if (DrawAbove(0.6)) m = -Draw(12, 35, 1) / 10;
        if (DrawAbove(0.6)) m = Draw(12, 35, 1) / 10;
      }
      // s = (m - 1)·f/m. For example, f = -20 and m = -0.5 give s = -60 and s' = -30.
      s = (m - 1) * f / m;
      image = -m * s;
      statement = GetTextFIS(kind == MirrorKind::ConvexFromMagnification ? "Espe_cvx_R_AL(0<AL<1)>fp_sp_yp"
                                                                         : "Espe_ccv_R_AL_(AL>1_or_AL<0)<fp_sp_yp");
      line.Next(cm(f * focusSign, 4) + ",").Next(cm(s * objectSign, 4) + ",").Next(cm(image * imageSign, 4));
      break;
    }
    case MirrorKind::ObjectAtFocus:
      r = -Draw(20, 400, 2);
      f = r / 2;
      // Placing the object at the focus leaves m, y and the line at zero or empty; the answer is
      // the image-at-infinity text.
      s = f;
      statement = GetTextFIS("Espe_ccv_R_Y_S_(s=fp)>sp=oo");
      break;
  }

  ProblemContext& ctx = Ctx();
  // The statement receives magnitudes, so only the answers carry the sign settings.
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("ABSS", std::abs(s), "& cm")
                          .Set("AL", Figures(m, 3))
                          .SetNumber("ABSR", std::abs(r), "& cm")
                          .SetNumber("Y", y, "& mm")
                          .Apply(statement);
  ctx.ProbSolution = kind == MirrorKind::ObjectAtFocus
                         ? AnswerLine().Unlabelled(GetTextFIS("Img_Espej_en_infinito")).Close()
                         : line.Close(".&LF");
}

}  // namespace opt

// Type 4, thin lenses. Internally positions are measured from the lens in the
// direction the light travels: a real object has s < 0, a converging lens
// f > 0, a real image s' > 0. Each printed result is its internal value times
// the factor the teacher set for its kind of length.
#include <cmath>

#include "core/generation/notation.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/opt/opt_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"

namespace earlier::opt {

using kit::AnswerLine;
using kit::LabelForm;

namespace {

// The questions, on the line of the statement's lead-in ("Calculate:").
const std::string kItemsH = kit::LetteredQuestions(" ", "& ")
                                .Ask("Focal length of the lens.")
                                .Ask("Image location.")
                                .Ask("Image height and its description (real/virtual, upright/inverted).")
                                .Close();
// Like kItemsH, but it also asks whether the lens converges or diverges. It is used where f comes
// from the radii or the power.
const std::string kItemsQ = kit::LetteredQuestions(" ", "& ")
                                .Ask("Focal length. Is the lens converging or diverging?")
                                .Ask("Image location.")
                                .Ask("Image height and its description (real/virtual, upright/inverted).")
                                .Close();
// Used by the magnification variants, where only the two positions are asked.
const std::string kItemsL = kit::LetteredQuestions(" ", "& ").Ask("Object location.").Ask("Image location.").Close();
const std::string kItemsImage = kit::LetteredQuestions(" ", "& ")
                                    .Ask("Image location.")
                                    .Ask("Image height and its description (real/virtual, upright/inverted).")
                                    .Close();

// Object and image of a lens: the image step of the thin-lens equation.
struct Lens {
  // f, s and y are set by the caller, with s negative for a real object and y in mm. image, m and
  // height stay 0 until FormImage runs.
  double f, s, y, image = 0, m = 0, height = 0;
  // From 1/s' − 1/s = 1/f, s' = f·s/(s+f) and m = s'/s. With f = 20 and s = −30, s' = 60 and m =
  // −2, giving a real, inverted image. s = −f divides by zero, so callers with real objects and
  // converging lenses redraw until |s+f| ≥ 4.
  void FormImage() {
    image = f * s / (s + f);
    m = image / s;
    height = y * m;
  }
  // The image counts as real when it lies past the lens (image > 0). m carries the orientation and
  // size.
  std::string Words() const { return ImageWords(image > 0, m); }
};

// Radii are in cm, and the factor 100 turns 1/cm into diopters, so callers take f = 100/power in
// cm. With n = 1.5, r1 = 20 and r2 = −20, the power is 0.5·100·0.1 = 5 D, so f = 20 cm.
double LensMakerPower(double n, double r1, double r2) { return (n - 1) * 100 * (1 / r1 - 1 / r2); }

}  // namespace

void ThinLenses() {
  // Only entries 1, 2 and 4 of the sign table are read. They scale printed object, image and focal
  // lengths respectively.
  const auto& sign = Notation().OpticsSignLens;
  const double objectSign = sign[1], imageSign = sign[2], focusSign = sign[4];
  ProblemContext& ctx = Ctx();
  const auto cm = [](double x) { return kit::Figures(x, 4) + " cm"; };
  const auto answersL = [&](double s, double image) {
    return AnswerLine(LabelForm::FixedSpace, ",    ").Next(cm(s * objectSign)).Next(cm(image * imageSign)).Close();
  };
  const auto heightAndWords = [&](const Lens& l) { return kit::Figures(l.height, 3) + " mm, " + l.Words(); };
  // The distance is printed as a magnitude. significant chooses three-figure rounding instead of
  // the plain number.
  const auto placed = [](const Lens& l, bool significant) {
    return "An object has a height of " + kit::Number(l.y) + "& mm and is placed in front of the lens at distance " +
           (significant ? kit::Figures(std::fabs(l.s), 3) : kit::Number(std::fabs(l.s))) + "& cm. ";
  };

  switch (VariantMod(12)) {
    case 0: {
      double p = 0;
      Lens l{};
      // The power runs from 0.80 to 5.00 D in steps of 0.05, so f = 100/p cm. The object is
      // redrawn until it is at least 4 cm from the focal point.
      kit::RedrawUntil([&] {
        p = Draw(80, 500, 5) / 100;
        l = Lens{100 / p, -Draw(20, 200, 2), Draw(3, 50, 1)};
        return std::fabs(l.s + l.f) >= 4;
      });
      l.FormImage();
      ctx.ProbStatement = "A converging lens has a power of " + kit::Figures(p * focusSign, 3) + " diopters. " +
                          placed(l, true) + "Calculate:" + kItemsH;
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",    ")
                             .Next(cm(l.f * focusSign))
                             .Next(cm(l.image * imageSign))
                             .Next(heightAndWords(l))
                             .Close();
      break;
    }
    case 1: {
      // A negative m between −0.1 and −0.9 means a real, inverted image. From m = s'/s and the
      // lens equation, s' = (1−m)·f and s = s'/m. With f = 20 and m = −0.5, s' = 30 and s = −60.
      const double f = Draw(20, 200, 2), m = -Draw(10, 90, 1) / 100, image = (1 - m) * f;
      ctx.ProbStatement = "A converging lens has a focal length of " + kit::Number(f) +
                          "& cm and its lateral magnification is " + kit::Figures(m, 3) + ". Determine:" + kItemsL;
      ctx.ProbSolution = answersL(image / m, image);
      break;
    }
    case 2: {
      Lens l{};
      kit::RedrawUntil([&] {
        l.f = Draw(20, 200, 2);
        l.s = -Draw(20, 200, 2);
        l.y = Draw(3, 50, 1);
        return std::fabs(l.s + l.f) >= 4;
      });
      l.FormImage();
      ctx.ProbStatement = "A converging lens has a focal length of " + kit::Number(l.f) + "& cm. " + placed(l, false) +
                          "Find:" + kItemsImage;
      ctx.ProbSolution =
          AnswerLine(LabelForm::FixedSpace, ",    ").Next(cm(l.image * imageSign)).Next(heightAndWords(l)).Close();
      break;
    }
    case 3: {
      // A negative r1 and positive r2 give a negative power, so f < 0. With s and f both negative,
      // s+f never reaches 0, so no redraw is needed.
      const double n = Draw(120, 210, 1) / 100;
      double r1 = -Draw(4, 55, 1);
      const double r2 = Draw(4, 55, 1);
      if (CoinAbove(0.6)) r1 = -r2;
      Lens l{0, -Draw(20, 200, 2), Draw(3, 50, 1)};
      l.f = 100 / LensMakerPower(n, r1, r2);
      l.FormImage();
      ctx.ProbStatement = "For the two faces of a biconcave lens the magnitudes of the radii of curvature are " +
                          kit::Number(std::fabs(r1)) + "& cm and " + kit::Number(std::fabs(r2)) +
                          "& cm. The glass has index of refraction " + kit::Figures(n, 3) + ". " + placed(l, true) +
                          "Calculate:" + kItemsQ;
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",  ")
                             .Next(cm(l.f * focusSign) + ", diverging")
                             .Next(cm(l.image * imageSign))
                             .Next(heightAndWords(l))
                             .Close();
      break;
    }
    case 4: {
      // A diverging lens with m between 0.1 and 0.9 gives s' = (1−m)·f, which is negative: a
      // virtual, upright, reduced image.
      const double f = -Draw(20, 200, 2), m = Draw(10, 90, 1) / 100, image = (1 - m) * f;
      ctx.ProbStatement = "A diverging lens has a focal length of " + kit::Number(std::fabs(f)) +
                          "& cm. If its lateral magnification is " + kit::Figures(m, 3) + ", determine:" + kItemsL;
      ctx.ProbSolution = answersL(image / m, image);
      break;
    }
    case 5: {
      // The object sits at the focal point, where s+f = 0, so the answer is a fixed sentence
      // rather than a number.
      const double f = Draw(20, 400, 2);
      ctx.ProbStatement = "A converging lens has a focal length of " + kit::Number(f) +
                          "& cm. Find out the image location if the object position is " + kit::Number(f) +
                          "& cm in front of the lens.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled("The image is located infinitely far away from the lens").Close();
      break;
    }
    case 6: {
      // A negative power makes f negative. As in case 3, s+f cannot vanish.
      const double p = -Draw(80, 500, 5) / 100;
      Lens l{100 / p, -Draw(20, 200, 2), Draw(3, 50, 1)};
      l.FormImage();
      ctx.ProbStatement = "An object has a height of " + kit::Number(l.y) +
                          "& mm and is placed in front of a diverging lens at distance " +
                          kit::Figures(std::fabs(l.s), 3) + "& cm. If the power of the lens is " +
                          kit::Figures(p * focusSign, 3) + " diopters, calculate:" + kItemsH;
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",  ")
                             .Next(cm(l.f * focusSign))
                             .Next(cm(l.image * imageSign))
                             .Next(heightAndWords(l))
                             .Close();
      break;
    }
    case 7: {
      // An m between 1.2 and 5.0 makes s' = (1−m)·f negative, a virtual, magnified image. With f =
      // 20 and m = 2, s' = −20 and s = −10, so the object is inside the focal length.
      const double f = Draw(20, 200, 2), m = Draw(12, 50, 1) / 10, image = (1 - m) * f;
      ctx.ProbStatement = "A converging lens has a focal length of " + kit::Number(f) +
                          "& cm and a lateral magnification of " + kit::Figures(m, 3) + ". Determine:" + kItemsL;
      ctx.ProbSolution = answersL(image / m, image);
      break;
    }
    case 8: {
      // Both f and s are negative, so the image step is never singular here.
      Lens l{-Draw(20, 200, 2), -Draw(20, 200, 2), Draw(3, 50, 1)};
      l.FormImage();
      ctx.ProbStatement = "A diverging lens has a focal length of " + kit::Number(std::fabs(l.f)) + "& cm. " +
                          placed(l, false) + "Find out:" + kItemsImage;
      ctx.ProbSolution =
          AnswerLine(LabelForm::FixedSpace, ",  ").Next(cm(l.image * imageSign)).Next(heightAndWords(l)).Close();
      break;
    }
    case 9: {
      double n = 0, r1 = 0, r2 = 0;
      Lens l{};
      // A positive r1 and negative r2 make the power positive. This gives a converging lens, so
      // the object distance is redrawn away from f.
      kit::RedrawUntil([&] {
        n = Draw(120, 210, 1) / 100;
        r1 = Draw(4, 55, 1);
        r2 = -Draw(4, 55, 1);
        if (CoinAbove(0.6)) r2 = -r1;
        l.s = -Draw(20, 200, 2);
        l.y = Draw(3, 50, 1);
        l.f = 100 / LensMakerPower(n, r1, r2);
        return std::fabs(l.s + l.f) >= 4;
      });
      l.FormImage();
      ctx.ProbStatement = "The magnitudes of the radii of curvature are " + kit::Number(std::fabs(r1)) + "& cm and " +
                          kit::Number(std::fabs(r2)) +
                          "& cm for the two faces of a biconvex lens. The glass has index of "
                          "refraction " +
                          kit::Figures(n, 3) + ". " + placed(l, true) + "Calculate:" + kItemsQ;
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",  ")
                             .Next(cm(l.f * focusSign) + ", converging")
                             .Next(cm(l.image * imageSign))
                             .Next(heightAndWords(l))
                             .Close();
      break;
    }
    case 10: {
      // The lens equation is solved backwards from a virtual image and its magnification. With
      // image = −30 and m = 2, f = 30 cm and s = −15 cm, and the power is 100/f diopters.
      const double image = -Draw(20, 200, 2), m = Draw(12, 50, 1) / 10, f = image / (1 - m), s = image / m;
      ctx.ProbStatement = "A converging lens has a lateral magnification of " + kit::Figures(m, 3) +
                          " when an object forms a virtual image at distance " + kit::Figures(std::fabs(image), 3) +
                          "& cm of the lens. Determine:" +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("Focal length of the lens and its power.")
                              .Ask("Object location.")
                              .Close();
      ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",    ")
                             .Next(cm(f * focusSign) + ",  " + kit::Figures(100 / f * focusSign, 3) + " diopters")
                             .Next(cm(s * objectSign))
                             .Close();
      break;
    }
    default: {
      double f1 = 0, f2 = 0;
      // The focal lengths are multiples of 5 with random signs. They are redrawn until their
      // magnitudes differ by more than 10 cm.
      kit::RedrawUntil([&] {
        f1 = Draw(20, 200, 5);
        if (CoinAbove(0.5)) f1 = -f1;
        f2 = Draw(20, 200, 5);
        if (CoinAbove(0.5)) f2 = -f2;
        return std::fabs(std::fabs(f1) - std::fabs(f2)) > 10;
      });
      const auto kind = [](double f) { return f > 0 ? "converging" : "diverging"; };
      // "another" is used only when both lenses are of the same kind, which is when f1·f2 > 0.
      ctx.ProbStatement = std::string("We have a system of two lenses: A ") + kind(f1) + " lens of " +
                          kit::Figures(std::fabs(f1), 4) + "& cm of focal length and " +
                          (f1 * f2 > 0 ? "another " : "a ") + kind(f2) + " lens of " + kit::Figures(std::fabs(f2), 4) +
                          "& cm of focal length. Find out the overall power of the system.&LF";
      // The overall power is the sum of the two powers, 100/f each with f in cm.
      ctx.ProbSolution =
          AnswerLine().Unlabelled(kit::Figures((100 / f1 + 100 / f2) * focusSign, 3) + " diopters").Close();
      break;
    }
  }
}

}  // namespace earlier::opt

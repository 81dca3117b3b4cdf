// Type 4, thin lenses. Internally positions are measured from the lens in the
// direction the light travels: a real object has s < 0, a converging lens
// f > 0, a real image s' > 0. Each printed result is its internal value times
// the factor the teacher set for its kind of length.
#include <cmath>

#include "core/generation/notation.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/opt/opt_routines.h"
#include "generators/kit/redraw.h"

namespace earlier::opt {

namespace {

std::string Sig3(double x) { return SignificantMarkup(x, 3); }

const char* const kItemsH =
    "&+Ba)&-B& Focal length of the lens. &+Bb)&-B& Image location. &+Bc)&-B& Image height and its description "
    "(real/virtual, upright/inverted).&LF";
const char* const kItemsQ =
    "&+Ba)&-B& Focal length. Is the lens converging or diverging? &+Bb)&-B& Image location. &+Bc)&-B& Image height "
    "and its description (real/virtual, upright/inverted).&LF";
const char* const kItemsL = "&+Ba)&-B& Object location. &+Bb)&-B& Image location.&LF";
const char* const kItemsImage =
    "&+Ba)&-B& Image location. &+Bb)&-B& Image height and its description (real/virtual, upright/inverted).&LF";

// Object and image of a lens: the image step of the thin-lens equation.
struct Lens {
  double f, s, y, image = 0, m = 0, height = 0;
  void FormImage() {
    image = f * s / (s + f);
    m = image / s;
    height = y * m;
  }
  std::string Words() const { return ImageWords(image > 0, m); }
};

double LensMakerPower(double n, double r1, double r2) { return (n - 1) * 100 * (1 / r1 - 1 / r2); }

}  // namespace

void ThinLenses() {
  const auto& sign = Notation().OpticsSignLens;
  const double objectSign = sign[1], imageSign = sign[2], focusSign = sign[4];
  ProblemContext& ctx = Ctx();
  const auto cm = [](double x) { return Sig4(x) + " cm"; };
  const auto answersL = [&](double s, double image) {
    return "&SP=10:&+Ba)&-B& " + cm(s * objectSign) + ",    &+Bb)&-B& " + cm(image * imageSign) + ".&LF";
  };
  const auto heightAndWords = [&](const Lens& l) { return Sig3(l.height) + " mm, " + l.Words() + ".&LF"; };
  const auto placed = [](const Lens& l, bool significant) {
    return "An object has a height of " + N(l.y) + "& mm and is placed in front of the lens at distance " +
           (significant ? Sig3(std::fabs(l.s)) : N(std::fabs(l.s))) + "& cm. ";
  };

  switch (VariantMod(12)) {
    case 0: {
      double p = 0;
      Lens l{};
      kit::RedrawUntil([&] {
        p = Draw(80, 500, 5) / 100;
        l = Lens{100 / p, -Draw(20, 200, 2), Draw(3, 50, 1)};
        return std::fabs(l.s + l.f) >= 4;
      });
      l.FormImage();
      ctx.ProbStatement = "A converging lens has a power of " + Sig3(p * focusSign) + " diopters. " + placed(l, true) +
                          "Calculate: " + kItemsH;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + cm(l.f * focusSign) + ",    &+Bb)&-B& " + cm(l.image * imageSign) +
                         ",    &+Bc)&-B& " + heightAndWords(l);
      break;
    }
    case 1: {
      const double f = Draw(20, 200, 2), m = -Draw(10, 90, 1) / 100, image = (1 - m) * f;
      ctx.ProbStatement = "A converging lens has a focal length of " + N(f) + "& cm and its lateral magnification is " +
                          Sig3(m) + ". Determine: " + kItemsL;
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
      ctx.ProbStatement = "A converging lens has a focal length of " + N(l.f) + "& cm. " + placed(l, false) + "Find: " +
                          kItemsImage;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + cm(l.image * imageSign) + ",    &+Bb)&-B& " + heightAndWords(l);
      break;
    }
    case 3: {
      const double n = Draw(120, 210, 1) / 100;
      double r1 = -Draw(4, 55, 1);
      const double r2 = Draw(4, 55, 1);
      if (CoinAbove(0.6)) r1 = -r2;
      Lens l{0, -Draw(20, 200, 2), Draw(3, 50, 1)};
      l.f = 100 / LensMakerPower(n, r1, r2);
      l.FormImage();
      ctx.ProbStatement = "For the two faces of a biconcave lens the magnitudes of the radii of curvature are " +
                          N(std::fabs(r1)) + "& cm and " + N(std::fabs(r2)) + "& cm. The glass has index of refraction " +
                          Sig3(n) + ". " + placed(l, true) + "Calculate: " + kItemsQ;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + cm(l.f * focusSign) + ", diverging,  &+Bb)&-B& " +
                         cm(l.image * imageSign) + ",  &+Bc)&-B& " + heightAndWords(l);
      break;
    }
    case 4: {
      const double f = -Draw(20, 200, 2), m = Draw(10, 90, 1) / 100, image = (1 - m) * f;
      ctx.ProbStatement = "A diverging lens has a focal length of " + N(std::fabs(f)) +
                          "& cm. If its lateral magnification is " + Sig3(m) + ", determine: " + kItemsL;
      ctx.ProbSolution = answersL(image / m, image);
      break;
    }
    case 5: {
      const double f = Draw(20, 400, 2);
      ctx.ProbStatement = "A converging lens has a focal length of " + N(f) +
                          "& cm. Find out the image location if the object position is " + N(f) +
                          "& cm in front of the lens.&LF";
      ctx.ProbSolution = "&SP=10:The image is located infinitely far away from the lens.&LF";
      break;
    }
    case 6: {
      const double p = -Draw(80, 500, 5) / 100;
      Lens l{100 / p, -Draw(20, 200, 2), Draw(3, 50, 1)};
      l.FormImage();
      ctx.ProbStatement = "An object has a height of " + N(l.y) +
                          "& mm and is placed in front of a diverging lens at distance " + Sig3(std::fabs(l.s)) +
                          "& cm. If the power of the lens is " + Sig3(p * focusSign) + " diopters, calculate: " +
                          kItemsH;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + cm(l.f * focusSign) + ",  &+Bb)&-B& " + cm(l.image * imageSign) +
                         ",  &+Bc)&-B& " + heightAndWords(l);
      break;
    }
    case 7: {
      const double f = Draw(20, 200, 2), m = Draw(12, 50, 1) / 10, image = (1 - m) * f;
      ctx.ProbStatement = "A converging lens has a focal length of " + N(f) + "& cm and a lateral magnification of " +
                          Sig3(m) + ". Determine: " + kItemsL;
      ctx.ProbSolution = answersL(image / m, image);
      break;
    }
    case 8: {
      Lens l{-Draw(20, 200, 2), -Draw(20, 200, 2), Draw(3, 50, 1)};
      l.FormImage();
      ctx.ProbStatement = "A diverging lens has a focal length of " + N(std::fabs(l.f)) + "& cm. " + placed(l, false) +
                          "Find out: " + kItemsImage;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + cm(l.image * imageSign) + ",  &+Bb)&-B& " + heightAndWords(l);
      break;
    }
    case 9: {
      double n = 0, r1 = 0, r2 = 0;
      Lens l{};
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
      ctx.ProbStatement = "The magnitudes of the radii of curvature are " + N(std::fabs(r1)) + "& cm and " +
                          N(std::fabs(r2)) + "& cm for the two faces of a biconvex lens. The glass has index of "
                          "refraction " + Sig3(n) + ". " + placed(l, true) + "Calculate: " + kItemsQ;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + cm(l.f * focusSign) + ", converging,  &+Bb)&-B& " +
                         cm(l.image * imageSign) + ",  &+Bc)&-B& " + heightAndWords(l);
      break;
    }
    case 10: {
      const double image = -Draw(20, 200, 2), m = Draw(12, 50, 1) / 10, f = image / (1 - m), s = image / m;
      ctx.ProbStatement = "A converging lens has a lateral magnification of " + Sig3(m) +
                          " when an object forms a virtual image at distance " + Sig3(std::fabs(image)) +
                          "& cm of the lens. Determine: &+Ba)&-B& Focal length of the lens and its power. "
                          "&+Bb)&-B& Object location.&LF";
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + cm(f * focusSign) + ",  " + Sig3(100 / f * focusSign) +
                         " diopters,    &+Bb)&-B& " + cm(s * objectSign) + ".&LF";
      break;
    }
    default: {
      double f1 = 0, f2 = 0;
      kit::RedrawUntil([&] {
        f1 = Draw(20, 200, 5);
        if (CoinAbove(0.5)) f1 = -f1;
        f2 = Draw(20, 200, 5);
        if (CoinAbove(0.5)) f2 = -f2;
        return std::fabs(std::fabs(f1) - std::fabs(f2)) > 10;
      });
      const auto kind = [](double f) { return f > 0 ? "converging" : "diverging"; };
      ctx.ProbStatement = std::string("We have a system of two lenses: A ") + kind(f1) + " lens of " +
                          Sig4(std::fabs(f1)) + "& cm of focal length and " + (f1 * f2 > 0 ? "another " : "a ") +
                          kind(f2) + " lens of " + Sig4(std::fabs(f2)) +
                          "& cm of focal length. Find out the overall power of the system.&LF";
      ctx.ProbSolution = "&SP=10:" + Sig3((100 / f1 + 100 / f2) * focusSign) + " diopters.&LF";
      break;
    }
  }
}

}  // namespace earlier::opt

// Studies of exponential and logarithmic functions: (x - a) e^(x - b),
// ln(a x - a r), e^(a x), b^(k x) and the logarithm to a whole base.
#include <cmath>
#include <limits>

#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/common/function_studies/function_studies.h"
#include "generators/common/function_studies/study_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/redraw.h"

namespace common::function_studies {

namespace {

using kit::DrawAbove;


// x + k, in brackets unless k is 0.
std::string LinearFactor(double k) {
  // The brackets are needed because the factor is written directly before the exponential with no
  // sign between them; a bare x needs none.
  const std::string text = PM(0, 0, 0, 1, k);
  return k != 0 ? "(" + text + ")" : text;
}

// "e" to the whole power k, or its reciprocal as a fraction, times the
// coefficient c: c e^k for k > 0, c/e^|k| for k < 0, c for k = 0.
std::string TimesPowerOfE(double c, double k, const std::string& negativeNumerator,
                          const std::string& positivePrefix) {
  // The coefficient c is read only when k is 0, and then the caller's texts are unused. An
  // exponent of 1 is not written, so k = -2 with "-1 " gives -1 over e^2, and k = -1 gives -1 over
  // e.
  if (k < 0) return markup::Fraction(negativeNumerator, markup::Italic("e") + (k != -1 ? "^" + Number(-k) : ""));
  if (k > 0) return positivePrefix + markup::Italic("e") + (k != 1 ? "^" + Number(k) : "");
  return Number(c);
}

}  // namespace

// ---- (x - a) e^(x - b) --------------------------------------------------------------

namespace {

// The y range -m..3m of (x - a) e^(x - b) and its step.
void LinearTimesExpHeight(const LinearTimesExp& f, double& m, double& step) {
  // The minimum of (x - a) e^(x - b) lies at x = a - 1 with the value -e^(a - b - 1), so M is how
  // deep it goes. m is M rounded to the nearest multiple of step, plus one step, which keeps the
  // minimum at least half a step above -m. With step 0.5 and M = 1.0, m = 0.5 + 2 × 0.5 = 1.5.
  const double M = std::exp(f.a - f.b - 1);
  step = LadderStep(M, 50, 0.1);
  m = step + std::floor(M / step + 0.5) * step;
}

}  // namespace

LinearTimesExp DrawLinearTimesExp() {
  LinearTimesExp f;
  kit::RedrawUntil([&] {
    f.a = Whole(-9, 9, false);
    if (DrawAbove(0.9)) f.a = 0;
    f.b = Whole(-9, 9, true);
    if (DrawAbove(0.9)) f.b = 0;
    double m = 0, step = 0;
    LinearTimesExpHeight(f, m, step);
    // The lambda accepts a draw when the inflection exponent a - b - 2 lies within -3..3 and the
    // window top 3m is at most 99. It also requires the y-intercept's size, |a| e^(-b) = |f(0)|,
    // to stay below 3m.
    return std::fabs(f.a - f.b - 2) <= 3 && 3 * m <= 99 && std::fabs(f.a) * std::exp(-f.b) < 3 * m;
  });
  return f;
}

GraphWindow WindowOf(const LinearTimesExp& f) {
  double m = 0, step = 0;
  LinearTimesExpHeight(f, m, step);
  GraphWindow w;
  // The window reaches from a - 5 to a + 2, so it covers the inflection at a - 2 and the minimum
  // at a - 1. When a - 5 is at least 0, it starts at -1 so the y axis shows: a = 7 gives -1..9.
  w.XMin = f.a - 5 >= 0 ? -1 : f.a - 5;
  w.XMax = f.a + 2;
  w.YMin = -m, w.YMax = 3 * m, w.YStep = step;
  return w;
}

StudyPieces Study(const LinearTimesExp& f, const StudyFlags& flags) {
  const double a = f.a, b = f.b;
  const std::string L = LinearFactor(-a), X = PM(0, 0, 0, 1, -b);
  std::string F0;
  // F0 is f(0) = -a e^(-b): b > 0 gives -a over e^b, b < 0 gives -a e^|b|, and either exponent is
  // dropped when it is 1. For a = 2 and b = -1 it is -2e.
  if (a == 0)
    F0 = "0";
  else if (b > 0)
    F0 = markup::Fraction(Number(-a), markup::Italic("e") + (b != 1 ? "^" + Number(b) : ""));
  else if (b < 0)
    F0 = Number(-a) + markup::Italic("e") + (b != -1 ? "^" + Number(-b) : "");
  else
    F0 = Number(-a);
  // FMIN is f(a - 1) = -e^(a - b - 1) and FINF is f(a - 2) = -2e^(a - b - 2). For a = 1 and b = 3,
  // FMIN is -1 over e^3.
  const std::string FMIN = TimesPowerOfE(-1, a - b - 1, "-1 ", "-");
  const std::string FINF = TimesPowerOfE(-2, a - b - 2, "-2 ", "-2");

  StudyPieces p;
  p.Function = kFx + L + "_ " + markup::Exp("_ " + X);
  WriteStudyStatement(p.Function);
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) { g.Sweep([&](double x) { return (x - a) * std::exp(x - b); }); });

  p.HorizontalAsymptotes = AsymptoteWithPosition("&SP=10:" + T("AH") + ": " + markup::Italic("y") + " = 0",
                                                 flags.AsymptotePosition, "fx_debajo-oo", "");
  // f' = (x - a + 1) e^(x - b) changes sign only at a - 1, and f'' = (x - a + 2) e^(x - b) only at
  // a - 2. These give the intervals here and in the concavity line.
  p.Monotonicity = "&SP=10:" + T("DecrecienteEn") + " &(-&oo, " + Number(a - 1) + "&).  " + T("CrecienteEn") + " &(" +
                   Number(a - 1) + ", +&oo&).&LF";
  p.Extrema = "&SP=10:" + T("MinimoAbs") + " " + markup::Brackets(Number(a - 1) + ", " + FMIN) + ".&LF";
  p.Concavity = "&SP=10:" + T("ConcavaAbajoEn") + " &(-&oo, " + Number(a - 2) + "&).  " + T("ConcavaArribaEn") + " &(" +
                Number(a - 2) + ", +&oo&).&LF";
  p.Inflection = "&SP=10:" + T("PtoInflex") + ": " + markup::Brackets(Number(a - 2) + " ,  " + FINF) + ".&LF";

  Append("&SP=10:" + DerivativeHeading(1) + LinearFactor(1 - a) + "_ " + markup::Exp("_ " + X) + "      " +
         DerivativeHeading(2) + LinearFactor(2 - a) + "_ " + markup::Exp("_ " + X) + "&LF");
  // The range starts, closed, at the minimum value FMIN.
  Append("&SP=10:" + T("Dominio") + " " + markup::Italic("f") + " = &real.   " + T("Recorrido") + " " +
         markup::Italic("f") + " = " + markup::Brackets(FMIN + " ,  +&oo", "[&)") + ".   " + T("NoSimetria") + ".&LF");
  Append("&SP=10:" + T("CorteOX") + ": (" + Number(a) + ", 0).  " + T("CorteOY") + ": " + markup::Brackets("0, " + F0) +
         ".&LF");
  // The pieces kept in p are appended as they are, so the returned pieces match the solution text.
  Append(p.HorizontalAsymptotes);
  Append("&SP=10:" + T("SignoFX") + ": " + T("NegativaEn") + " &(-&oo, " + Number(a) + "&).   " + T("PositivaEn") +
         " &(" + Number(a) + ", +&oo&).&LF");
  Append(p.Monotonicity + p.Extrema + p.Concavity + p.Inflection);
  return p;
}

// ---- ln(a x - a r) -------------------------------------------------------------------

NaturalLogarithm DrawNaturalLogarithm() {
  NaturalLogarithm f;
  DrawSlopeAndPoint(f.a, f.r);
  return f;
}

GraphWindow WindowOf(const NaturalLogarithm& f) {
  GraphWindow w;
  DefinedSideRange(f.a, f.r, w);
  w.YMin = -5, w.YMax = 4;
  return w;
}

StudyPieces Study(const NaturalLogarithm& f, const StudyFlags& flags) {
  // c = -a r makes the argument a(x - r), so the asymptote is at x = r. Z = (1 - c)/a is where a x
  // + c = 1 and f is 0.
  const double a = f.a, r = f.r, c = -a * r;
  const std::string R = Number(r), C = Number(c), L = PM(0, 0, 0, a, c), Z = FractionMarkup(1 - c, a, false);
  const double g = c == 0 ? std::fabs(a) : std::fabs(RealGcd(a, c));
  double p1 = a / g, q = c / g;
  if (p1 < 0) p1 = -p1, q = -q;
  const std::string K = PM(0, 0, 0, p1, q);
  // The square in f'' needs brackets unless K is the bare x (p1 = 1, q = 0).
  const std::string Kb = q == 0 && p1 == 1 ? K : "(" + K + ")";

  StudyPieces p;
  // The argument is bracketed unless it is a positive multiple of x alone.
  p.Function = kFx + "ln_ " + (c != 0 || a < 0 ? "(" + L + ")" : L);
  WriteStudyStatement(p.Function);
  StartSolution(flags, WindowOf(f), [&](StudyGraph& gr) {
    // The lambda returns NaN outside the domain a x + c > 0. Within r ± 0.5, Pass samples at the
    // finer step 0.01, where the curve drops towards -infinity.
    const auto y = [&](double x) { return a * x + c > 0 ? std::log(a * x + c) : kNaN; };
    gr.LogarithmAsymptote(r);
    gr.Sweep(y);
    gr.Pass(y, r - 0.5, r + 0.5, 0.01);
  });

  // The flag is a < 0 because then the domain lies left of r rather than right.
  p.VerticalAsymptotes =
      "&SP=10:" + T("AV") + ":  " + markup::Italic("x") + " = " + R + ";  " + LimitFrom(R, a < 0) + "-&oo.&LF";
  // On the domain a x + c > 0, so f' has the sign of a, and f'' = -a²/(a x + c)² is negative
  // throughout.
  p.Monotonicity = a > 0 ? "&SP=10:" + T("CrecienteEn") + " &(" + R + ", +&oo&).&LF"
                         : "&SP=10:" + T("DecrecienteEn") + " &(-&oo, " + R + "&).&LF";
  p.Concavity = "&SP=10:" + T("ConcavaAbajoEn") + " " +
                (a > 0 ? "&(" + R + ", +&oo&).&LF" : "&(-&oo, " + R + "&).&LF");

  Append("&SP=10:" + DerivativeHeading(1) + markup::Fraction(Number(p1), K) + "       " + DerivativeHeading(2) +
         markup::Fraction(Number(-p1 * p1) + "  ", Kb + "^2") + "&LF");
  Append("&SP=10:" + T("Dominio") +
         (a > 0 ? " " + markup::Italic("f") + " = &(" + R + ", +&oo&).&LF"
                : " " + markup::Italic("f") + " = &(-&oo, " + R + "&).&LF"));
  Append("&SP=10:" + T("Recorrido") + " " + markup::Italic("f") + " = &real.&LF");
  Append("&SP=10:" + T("NoSimetria") + ".&LF");
  Append("&SP=10:" + T("CorteOX") + ": " + markup::Brackets(Z + ", 0") + ".&LF");
  // x = 0 lies in the domain only when c > 0, where f(0) = ln c; c = 1 gives 0.
  if (c <= 0)
    Append("&SP=10:" + T("NoCortaOY") + ".&LF");
  else if (c == 1)
    Append("&SP=10:" + T("CorteOY") + ": (0, 0).&LF");
  else
    Append("&SP=10:" + T("CorteOY") + ": (0, ln_ " + C + ").&LF");
  Append(p.VerticalAsymptotes);
  // For a > 0, f is negative between r and Z, where 0 < a x + c < 1. For a < 0 the same holds with
  // the sides mirrored.
  if (a > 0)
    Append("&SP=10:" + T("SignoFX") + ": " + T("NegativaEn") + " " + markup::Brackets(R + " ,  " + Z, "&(&)") + ".  " +
           T("PositivaEn") + " " + markup::Brackets(Z + " ,  +&oo", "&(&)") + "&LF");
  else
    Append("&SP=10:" + T("SignoFX") + ": " + T("PositivaEn") + " " + markup::Brackets("-&oo ,  " + Z, "&(&)") + ".  " +
           T("NegativaEn") + " " + markup::Brackets(Z + " ,  " + R, "&(&)") + "&LF");
  Append(p.Monotonicity + "&SP=10:" + T("NoExtremos") + ".&LF");
  Append(p.Concavity + "&SP=10:" + T("NoInflexion") + ".&LF");
  return p;
}

// ---- e^(a x) and b^(k x) ---------------------------------------------------------------

namespace {

// The lines e^(a x) and b^(k x) share after their derivatives; `rising` is
// the sign of the exponent.
void ExponentialLines(StudyPieces& p, bool rising, bool position) {
  // The function tends to 0 on the side where its exponent falls: towards -infinity when rising,
  // and towards +infinity otherwise.
  p.HorizontalAsymptotes = AsymptoteWithPosition("&SP=10:" + T("AH") + ": " + markup::Italic("y") + " = 0", position,
                                                 rising ? "fx_encima-oo" : "", rising ? "" : "fx_encima+oo");
  p.Monotonicity = "&SP=10:" + T(rising ? "CrecienteEn" : "DecrecienteEn") + " &real.&LF";
  p.Concavity = "&SP=10:" + T("ConcavaArribaEn") + " &real.&LF";
  Append("&SP=10:" + T("Dominio") + " " + markup::Italic("f") + " = &real.   " + T("Recorrido") + " " +
         markup::Italic("f") + " = &(0, +&oo&).   " + T("NoSimetria") + ".&LF");
  // Both exponentials are positive, so there is no x-intercept, and at x = 0 the exponent is 0,
  // giving 1.
  Append("&SP=10:" + T("NoCortaOX") + ".  " + T("CorteOY") + ": (0, 1).&LF");
  Append(p.HorizontalAsymptotes);
  Append("&SP=10:" + T("SignoFX") + ": " + T("PositivaEn") + " &real.&LF");
  Append(p.Monotonicity + "&SP=10:" + T("NoExtremos") + ".&LF");
  Append(p.Concavity + "&SP=10:" + T("NoInflexion") + ".&LF");
}

}  // namespace

NaturalExponential DrawNaturalExponential() {
  NaturalExponential f;
  f.a = Whole(-3, 3, true);
  if (DrawAbove(0.5)) f.a = std::fabs(f.a);
  return f;
}

GraphWindow WindowOf(const NaturalExponential& f) {
  GraphWindow w;
  if (std::fabs(f.a) == 1)
    w.XMin = -4, w.XMax = 4, w.YMin = -1, w.YMax = 16, w.YStep = 1;
  else
    w.XMin = -3, w.XMax = 3, w.YMin = -2, w.YMax = 32, w.YStep = 2;
  return w;
}

StudyPieces Study(const NaturalExponential& f, const StudyFlags& flags) {
  const double a = f.a;
  const std::string P = PM(0, 0, 0, a, 0);
  // f' = a e^(a x) and f'' = a² e^(a x), with a coefficient of 1 left out. For a = -2, C1 is "-2"
  // and C2 is "4"; for a = -1, C1 is only "-" and C2 is empty.
  const std::string C1 = std::string(a < 0 ? "-" : "") + (std::fabs(a) != 1 ? Number(std::fabs(a)) + "_ " : "");
  const std::string C2 = a * a != 1 ? Number(a * a) + "_ " : "";
  StudyPieces p;
  p.Function = kFx + " " + markup::Exp("_ " + P);
  WriteStudyStatement(p.Function);
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) { g.Sweep([&](double x) { return std::exp(a * x); }, 0.1); });
  Append("&SP=10:" + DerivativeHeading(1) + C1 + markup::Exp("_ " + P) + "      " + DerivativeHeading(2) + C2 +
         markup::Exp("_ " + P) + "&LF");
  ExponentialLines(p, a > 0, flags.AsymptotePosition);
  return p;
}

ExponentialBase DrawExponentialBase() {
  ExponentialBase f;
  f.k = DrawAbove(0.7) ? -1 : 1;
  f.b = Whole(2, 4, true);
  f.s = DrawAbove(0.6) ? -1 : 1;
  if (DrawAbove(0.7) && f.k == -1) f.s = 1;
  if (DrawAbove(0.7) && f.s == -1) f.k = 1;
  return f;
}

GraphWindow WindowOf(const ExponentialBase& f) {
  GraphWindow w;
  w.XMin = -4, w.XMax = 4, w.YMin = -2, w.YMax = 32, w.YStep = 2;
  if (f.b == 2) w.YMin = -1, w.YMax = 16, w.YStep = 1;
  if (f.b == 4) w.XMin = -3, w.XMax = 3;
  return w;
}

StudyPieces Study(const ExponentialBase& f, const StudyFlags& flags) {
  const double b = f.b, k = f.k, s = f.s;
  const std::string Nb = Number(b), Pk = PM(0, 0, 0, k, 0);
  StudyPieces p;
  // With s = -1 the base is written 1/b and the exponent -k x, and (1/b)^(-k x) = b^(k x). Either
  // form equals the function swept below.
  p.Function = kFx + " " + markup::Power((s == 1 ? Nb : "(1/" + Nb + ")"), PM(0, 0, 0, s * k, 0));
  WriteStudyStatement(p.Function);
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) { g.Sweep([&](double x) { return std::pow(b, k * x); }, 0.1); });
  // d/dx b^(k x) = k b^(k x) ln b. Since k is ±1, only its sign is written, and the second
  // derivative has k² = 1.
  Append("&SP=10:" + DerivativeHeading(1) + std::string(k < 0 ? "-" : "") + markup::Power(Nb, Pk) + "_ ln_ " + Nb +
         "      " + DerivativeHeading(2) + markup::Power(Nb, Pk) + "_ ln^2_ " + Nb + "&LF");
  // ln b is positive for b ≥ 2, so the function rises exactly when k > 0.
  ExponentialLines(p, k > 0, flags.AsymptotePosition);
  return p;
}

// ---- log_b x --------------------------------------------------------------------------

LogarithmBase DrawLogarithmBase() {
  LogarithmBase f;
  f.b = Whole(2, 5, true);
  if (DrawAbove(0.75)) f.b = 2;
  return f;
}

GraphWindow WindowOf(const LogarithmBase& f) {
  GraphWindow w;
  // For b = 5 the x range reaches 26, which takes in x = 25, where the logarithm is 2.
  w.XMin = -1, w.XMax = f.b == 5 ? 26 : 17;
  w.YMin = -5, w.YMax = f.b == 2 ? 5 : 3;
  return w;
}

StudyPieces Study(const LogarithmBase& f, const StudyFlags& flags) {
  const double b = f.b;
  const std::string Nb = Number(b);
  StudyPieces p;
  p.Function = kFx + "log_ _" + Nb + "_ " + markup::Italic("x");
  WriteStudyStatement(p.Function);
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) {
    // The logarithm to base b is taken as ln x / ln b, with NaN for x ≤ 0. Pass samples 0..0.3 at
    // step 0.005, next to the asymptote x = 0.
    const auto y = [&](double x) { return x > 0 ? std::log(x) / std::log(b) : kNaN; };
    g.Sweep(y);
    g.Pass(y, 0, 0.3, 0.005);
  });
  p.VerticalAsymptotes =
      "&SP=10:" + T("AV") + ":  " + markup::Italic("x") + " = 0;  " + LimitFrom("0", false) + "-&oo.&LF";
  p.Monotonicity = "&SP=10:" + T("CrecienteEn") + " &(0, +&oo&).&LF";
  p.Concavity = "&SP=10:" + T("ConcavaAbajoEn") + " &(0, +&oo&).&LF";
  // f' = 1/(x ln b) and f'' = -1/(x² ln b). The second is negative for every x > 0, which gives
  // the concavity line.
  Append("&SP=10:" + DerivativeHeading(1) + markup::Fraction("1", markup::Italic("x") + "_ ln_ " + Nb) +
         "       " + DerivativeHeading(2) + markup::Fraction("-1 ", markup::Italic("x") + "^2_ ln_ " + Nb) + "&LF");
  Append("&SP=10:" + T("Dominio") + " " + markup::Italic("f") + " = &(0, +&oo&).  " + T("Recorrido") + " " +
         markup::Italic("f") + " = &real.  " + T("NoSimetria") + ".&LF");
  Append("&SP=10:" + T("CorteOX") + ": (1, 0).  " + T("NoCortaOY") + ".&LF");
  Append(p.VerticalAsymptotes);
  // Both intervals with the interval codes at their open ends.
  Append("&SP=10:" + T("SignoFX") + ": " + T("NegativaEn") + " &(0, 1&).  " + T("PositivaEn") + " &(1, +&oo&).&LF");
  Append(p.Monotonicity + "&SP=10:" + T("NoExtremos") + ".&LF");
  Append(p.Concavity + "&SP=10:" + T("NoInflexion") + ".&LF");
  return p;
}

}  // namespace common::function_studies

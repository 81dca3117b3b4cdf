/*
 * Writes plane equations term by term and builds the line forms on top of them. Joiners keep the
 * first written term free of a spaced operator, while later terms get " + " or " - ". Each writer
 * switches the joiners only after a term it actually writes, so zero terms leave them untouched.
 * The general and explicit forms come from normals and intercepts derived from the point and
 * direction. A 3D line in those forms is a system of two planes through the point.
 */
#include "core/services/line_plane_markup.h"

#include <cmath>
#include <vector>

#include "core/services/checked_math.h"
#include "core/services/fraction_markup.h"
#include "core/services/markup_text.h"
#include "core/services/number_markup.h"
#include "core/services/number_text.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"

namespace {

const char* const kX = "&+Ix&-I";
const char* const kY = "&+Iy&-I";
const char* const kZ = "&+Iz&-I";

// Before the first term, plus is empty and minus a bare "-"; Switch turns both into spaced
// operators.
struct Joiners {
  std::string plus, minus = "-";
  void Switch() { plus = " + ", minus = " - "; }
};

// A caller's text for a term: a leading "-" becomes the minus joiner.
std::string SignedText(const std::string& text, const Joiners& j) {
  if (!text.empty() && text[0] == '-') return j.minus + text.substr(1);
  return j.plus + text;
}

// A coefficient term: the joiner for its sign, the magnitude unless 1 before a
// letter, the letter. A constant (no letter) always shows its magnitude.
std::string CoefficientTerm(double value, const char* letter, const Joiners& j) {
  // -1 before x gives "-x", but a constant 1 keeps its "1" because its letter is empty.
  const bool bare = std::fabs(value) == 1 && *letter != '\0';
  return (value < 0 ? j.minus : j.plus) + (bare ? "" : NumberMarkup(std::fabs(value))) + letter;
}

std::string System(const std::vector<std::string>& rows) {
  std::string text = "#NES({X#RWS(L";
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string n = WholeNumberText(static_cast<std::int64_t>(i) + 1);
    text += "#RW" + n + "(" + rows[i] + "#RW" + n + ")";
  }
  return text + "#RWS)#NES)";
}

std::string Plane(double a, double b, double c, double d) {
  return PlaneEquationMarkup(a, b, c, d, true, "", "", "", "", false);
}

// The reduced coefficients are also left in out, so the caller can compare two planes.
std::string ReducedPlane(double a, double b, double c, double d, double (&out)[4]) {
  ReduceCoefficients4(a, b, c, d, out[0], out[1], out[2], out[3]);
  return Plane(out[0], out[1], out[2], out[3]);
}

// One row x = x0 + vx t of the parametric form.
std::string ParametricRow(double start, double direction, const std::string& parameter) {
  return LinearBinomialMarkup(1, direction, start, 1, parameter, 1, false);
}

// (v - v0) / dv, always as a fraction.
std::string ContinuousPart(double start, double direction, const char* letter) {
  return LinearBinomialMarkup(1, 1, -start, direction, letter, -1, true);
}

}  // namespace

std::string PlaneEquationMarkup(double a, double b, double c, double d, bool zeroForm, const std::string& textX,
                                const std::string& textY, const std::string& textZ, const std::string& textD,
                                bool reduce) {
  // Reduction only applies when no text stands in for a coefficient, since a text value cannot be
  // divided.
  if (textX.empty() && textY.empty() && textZ.empty() && textD.empty() && reduce)
    ReduceCoefficients4(a, b, c, d, a, b, c, d);
  Joiners j;
  std::string text;
  // The x text is always the first term, so it goes in without a joiner.
  if (!textX.empty()) {
    text += textX + kX;
    j.Switch();
  } else if (a != 0) {
    text += CoefficientTerm(a, kX, j);
    j.Switch();
  }
  const std::pair<const std::string*, std::pair<double, const char*>> others[2] = {{&textY, {b, kY}},
                                                                                   {&textZ, {c, kZ}}};
  for (const auto& [termText, term] : others) {
    if (!termText->empty()) {
      text += SignedText(*termText, j) + term.second;
      j.Switch();
    } else if (term.first != 0) {
      text += CoefficientTerm(term.first, term.second, j);
      j.Switch();
    }
  }
  // In zero form the constant joins the left side and is left out when 0; otherwise the right side
  // is d, or its text as given.
  if (zeroForm) {
    if (!textD.empty()) text += SignedText(textD, j);
    else if (d != 0) text += CoefficientTerm(d, "", j);
    text += " = 0";
  } else {
    text += " = " + (!textD.empty() ? textD : NumberMarkup(d));
  }
  // Spaces become hard spaces, and any plain "." left in caller texts becomes the decimal-mark
  // code.
  return DecimalCodes(HardSpaces(text));
}

std::string LineEquationMarkup(double a, double b, double d, bool zeroForm, const std::string& textX,
                               const std::string& textY, const std::string& textD, bool reduce) {
  return PlaneEquationMarkup(a, b, 0, d, zeroForm, textX, textY, "", textD, reduce);
}

std::string Line2DEquationsMarkup(double x0, double y0, double vx, double vy, int mode,
                                  const std::string& parameter) {
  // The explicit form divides by vx, so a vertical line falls back to the general form.
  if (mode == 4 && vx == 0) mode = 3;
  switch (mode) {
    case 0:
      return "(&+Ix,& y&-I)& =& (" + NumberMarkup(x0) + "&,& " + NumberMarkup(y0) + ")& +& " + parameter + "& (" +
             StandardNumberText(vx) + "&,& " + StandardNumberText(vy) + ")";
    case 1:
      return "#NES({X#RWS(L#RW1(&+Ix&-I& =& " + ParametricRow(x0, vx, parameter) +
             "#RW1)#RW2(&+Iy&-I& =& " + ParametricRow(y0, vy, parameter) + "#RW2)#RWS)#NES)";
    case 2:
      return ContinuousPart(x0, vx, kX) + "& =& " + ContinuousPart(y0, vy, kY);
    case 3:
      // The normal is (vy, -vx), with the constant chosen so the point fits: point (1, 2) and
      // direction (3, 4) give 4x - 3y + 2 = 0.
      return PlaneEquationMarkup(vy, -vx, 0, y0 * vx - x0 * vy, true, "", "", "", "", true);
    case 4: {
      // The line is y = (vy/vx) x + (y0 vx - x0 vy)/vx, each fraction reduced with the sign on its
      // numerator: point (1, 2) and direction (3, 4) give slope 4/3 and intercept 2/3.
      double slopeNum = vy, slopeDen = vx;
      const double g = RealGcd(slopeNum, slopeDen);
      slopeNum = CheckedDiv(slopeNum, g), slopeDen = CheckedDiv(slopeDen, g);
      if (slopeDen < 0) slopeNum = -slopeNum, slopeDen = -slopeDen;
      double interceptNum = y0 * vx - x0 * vy, interceptDen = vx;
      const double h = RealGcd(interceptNum, interceptDen);
      interceptNum = CheckedDiv(interceptNum, h), interceptDen = CheckedDiv(interceptDen, h);
      if (interceptDen < 0) interceptNum = -interceptNum, interceptDen = -interceptDen;

      // This uses the same joiner rule as Joiners: with no slope term the intercept stands alone,
      // and with neither term the right side is "0".
      std::string right, plus, minus = "-";
      if (slopeNum != 0) {
        right = LinearBinomialMarkup(1, slopeNum, 0, slopeDen, kX, -1, false);
        plus = " + ", minus = " - ";
      }
      if (interceptNum != 0)
        right += (interceptNum < 0 ? minus : plus) + FractionMarkup(std::fabs(interceptNum), interceptDen, false);
      if (right.empty()) right = "0";
      return "&+Iy&-I& =& " + right;
    }
    default:
      return "";
  }
}

std::string Line3DEquationsMarkup(double x0, double y0, double z0, double vx, double vy, double vz, int mode,
                                  const std::string& parameter) {
  if (mode == 4 && (vx == 0 || vy == 0 || vz == 0)) mode = 3;
  switch (mode) {
    case 0:
      return "(&+Ix,& y,& z&-I)& =& (" + NumberMarkup(x0) + "&,& " + NumberMarkup(y0) + "&,& " + NumberMarkup(z0) +
             ")& +& " + parameter + "& (" + StandardNumberText(vx) + "&,& " + StandardNumberText(vy) + "&,& " +
             StandardNumberText(vz) + ")";
    case 1:
      return "#NES({X#RWS(L#RW1(&+Ix&-I& =& " + ParametricRow(x0, vx, parameter) +
             "#RW1)#RW2(&+Iy&-I& =& " + ParametricRow(y0, vy, parameter) + "#RW2)#RW3(&+Iz&-I& =& " +
             ParametricRow(z0, vz, parameter) + "#RW3)#RWS)#NES)";
    case 2:
      return ContinuousPart(x0, vx, kX) + "& =& " + ContinuousPart(y0, vy, kY) + "& =& " +
             ContinuousPart(z0, vz, kZ);
    case 3: {
      std::vector<std::string> rows;
      // Three planes pass through the point: one without x (first listed), one without y and one
      // without z. Planes tied to a zero direction component come first, then the first two fill
      // up to two rows: direction (0, 0, 1) gives y - y0 = 0 and x - x0 = 0.
      const auto take = [&](bool when, double a, double b, double c, double d) {
        if (when && rows.size() < 2) rows.push_back(Plane(a, b, c, d));
      };
      take(vx == 0, 0, vz, -vy, z0 * vy - y0 * vz);
      take(vy == 0, vz, 0, -vx, z0 * vx - vz * x0);
      take(vz == 0, vy, -vx, 0, y0 * vx - vy * x0);
      take(vx != 0, 0, vz, -vy, z0 * vy - y0 * vz);
      take(vy != 0, vz, 0, -vx, z0 * vx - vz * x0);
      return System(rows);
    }
    case 4: {
      double first[4], second[4];
      // Each plane is the sum of two mode 3 planes: the no-y plane added to the no-x plane, then
      // the no-y plane added to the no-z plane.
      const std::string firstText =
          ReducedPlane(vz, vz, -(vx + vy), z0 * vy - y0 * vz + z0 * vx - x0 * vz, first);
      std::string secondText =
          ReducedPlane(vy + vz, -vx, -vx, y0 * vx - vy * x0 + z0 * vx - x0 * vz, second);
      // When the second plane's x, y and z coefficients equal the first's after reduction, the
      // no-x and no-z planes are added instead.
      if (second[0] == first[0] && second[1] == first[1] && second[2] == first[2])
        secondText = ReducedPlane(vy, vz - vx, -vy, z0 * vy - y0 * vz + y0 * vx - vy * x0, second);
      return System({firstText, secondText});
    }
    default:
      return "";
  }
}

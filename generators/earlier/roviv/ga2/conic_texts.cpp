/*
 * Builds labelled point markup and reduced stacked fractions for the curve writers. It also routes
 * each drawn conic to its writer by type: 6 and 9 to ellipses, 7 and 10 to hyperbolas, and any
 * other type to parabolas.
 */
#include "generators/earlier/roviv/ga2/conic_texts.h"

#include "core/services/fraction_markup.h"
#include "generators/kit/markup.h"

namespace earlier::ga2 {

// Both coordinates are written through Plain between parentheses, with the separator markup
// between them.
std::string PointText(double x, double y) { return "(" + Plain(x) + "&,& & " + Plain(y) + ")"; }

std::string Focus(double x, double y) { return kit::markup::Italic("F") + PointText(x, y); }

std::string OtherFocus(double x, double y) { return kit::markup::Italic("F_ '_ ") + PointText(x, y); }

std::string Vertex(double x, double y) { return kit::markup::Italic("V") + PointText(x, y); }

std::string Stacked(double numerator, double denominator) { return FractionMarkup(numerator, denominator, false); }

ProblemTexts ConicTexts(const ConicDraw& d) {
  switch (d.Type) {
    case 6:
    case 9:
      return EllipseTexts(d);
    case 7:
    case 10:
      return HyperbolaTexts(d);
    default:
      return ParabolaTexts(d);
  }
}

}  // namespace earlier::ga2

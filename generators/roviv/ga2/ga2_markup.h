// Markup and draws shared by the plane geometry problems: points, parameter
// letters, whole-length tests.
#pragma once

#include <string>
#include "generators/kit/markup.h"

namespace ga2 {

// A point or vector of the plane with whole coordinates.
struct Pt {
  double x = 0, y = 0;
};

inline double Dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }

// The parameter names of the vector and parametric forms of two lines.
inline const std::string kLambda = kit::markup::Italic("&lambda");
inline const std::string kT = kit::markup::Italic("t");

// A whole number from minimum to maximum (zero allowed), and one that is never 0.
double Whole(double minimum, double maximum);
double NonZero(double minimum, double maximum);

// "(x,  y)" with the coordinates as number markup.
std::string Coordinates(double x, double y);
// A named point: the italic capital then its coordinates, "A(1, 2)".
std::string NamedPoint(const std::string& name, double x, double y);

// An italic parameter letter drawn from the alphabet.
std::string ParameterLetter(const std::string& alphabet);
// Another letter of the alphabet, different from the one given.
std::string OtherParameterLetter(const std::string& alphabet, const std::string& taken);

// The squared length of (x, y) is a perfect square.
bool WholeLength(double x, double y);
// The length of (x, y) as a whole number (its integer square root).
double LengthFloor(double x, double y);

// The text wrapped in stretchy parentheses when it holds a built-up fraction,
// in plain ones otherwise.
std::string VectorBrackets(const std::string& text);

// The angle of two whole-number vectors in degrees, minutes and seconds
// (the acute angle of their lines when asked): exactly 0 or 180 degrees when
// they are parallel, where the rounded cosine would leave a few millionths of
// a second.
std::string AngleMarkup(Pt v, Pt w, bool acute);

// "&SP=10:" + text + "&LF".
std::string SolutionLine(const std::string& text);

}  // namespace ga2

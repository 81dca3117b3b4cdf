// Equations of planes and straight lines as markup.
#pragma once

#include <string>

// a x + b y + c z + d = 0 (zeroForm) or a x + b y + c z = d. A non-empty text
// stands in for its coefficient; with no texts, reduce divides by the common
// divisor and makes the first coefficient positive.
std::string PlaneEquationMarkup(double a, double b, double c, double d, bool zeroForm, const std::string& textX,
                                const std::string& textY, const std::string& textZ, const std::string& textD,
                                bool reduce);

// The two-variable form of PlaneEquationMarkup: a x + b y + d = 0.
std::string LineEquationMarkup(double a, double b, double d, bool zeroForm, const std::string& textX,
                               const std::string& textY, const std::string& textD, bool reduce);

// The line through (x0, y0) with direction (vx, vy); mode 0 vector, 1
// parametric, 2 continuous, 3 general, 4 explicit equation; other modes "".
std::string Line2DEquationsMarkup(double x0, double y0, double vx, double vy, int mode,
                                  const std::string& parameter);

// The line through (x0, y0, z0) with direction (vx, vy, vz); modes as in the
// plane, with 3 and 4 two planes that meet in the line.
std::string Line3DEquationsMarkup(double x0, double y0, double z0, double vx, double vy, double vz, int mode,
                                  const std::string& parameter);

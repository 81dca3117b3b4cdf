// Random values on a grid and the rounding steps the number services share.
// Each clears Ctx().ServiceError when it starts and sets it to 1 on failure.
#pragma once

// A value between minimum and maximum on a grid of the given step, or uniform
// when the step is 0 or below a millionth of the range; never 0 when nonZero
// is set. Gives up after 100,000 rejected draws (ServiceError 1, result 0).
double RandomInRange(double minimum, double maximum, double step, bool nonZero);

// x made exactly whole when it lies within 5e-8 of a whole number.
double SnapToInteger(double x);

// x rounded to a multiple of 10^(e+1), halves towards plus infinity
// (RoundAtExponent(3.14159, -3) is 3.14). The rounding works on the number's
// 15-digit decimal value, so a decimal half such as 2.675 rounds up as written
// rather than down as its nearest double would; a rounding to fewer than 12
// figures starts from the value taken to 12 figures, so that the noise
// arithmetic leaves in the last digits (6.6124999999999945 for 5 * 1.15^2)
// does not turn a half down. 0 with ServiceError 1 when the scale overflows.
double RoundAtExponent(double x, double e);

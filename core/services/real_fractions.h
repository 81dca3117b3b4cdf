// The parts of a real number and its nearest simple fraction.
#pragma once

// (|x| - Int(|x|)) with the sign of x: -2.75 gives -0.75. 0 for |x| > 10^15.
// Clears ServiceError; a value that is not finite gives 0 and ServiceError 1.
double FractionalPart(double x);

// A fraction n/d equal to x within 10^-6, reduced, with the sign on n and
// d > 0; x over 1 when |x| lies outside 10^-4 to 10^6 or no such fraction is
// found. Clears ServiceError; on a failure of a service it calls it returns
// with n and d as they stand.
void ApproximateFraction(double x, double& n, double& d);

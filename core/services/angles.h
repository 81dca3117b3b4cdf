// Angles: the arc cosine and degrees-minutes-seconds text.
#pragma once

#include <string>

// Arc cosine in radians, 0 to Pi; 0 for |x| > 1. A value that is not a
// number throws GeneratorFailure.
double ArcCos(double x);

// An angle in degrees as markup: "45°" for a whole angle, otherwise degrees,
// minutes and seconds to hundredths ("10° 7' 24&.24\""); above 10^14 in size the
// plain number markup. A value that is not finite throws GeneratorFailure.
std::string DegreesToDms(double a);

// An amount in seconds of arc (or of time) as degrees, minutes and seconds
// ("1°& 1'& 1\""); minutes and seconds only when not zero, a "-" before a
// negative amount.
std::string WriteAngleDms(double seconds);

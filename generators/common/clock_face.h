// The clock exercises' shared pieces: an analogue clock face drawn for a time,
// and the time said in English words.
#pragma once

#include <string>

namespace common {

// Draws a clock face on the figure canvas showing hour:minute (hour 0 stands
// for twelve; the hour hand moves on with the minutes), saves it as a JPEG
// figure and returns the picture's file name for the caller's "#IMG(" markup.
// A negative hour draws the face without hands, for the student to draw them.
std::string ClockFigure(double hour, double minute);

// "It's a quarter past three", "It's twelve o'clock", "It's twenty to one":
// hour 0 to 11 (0 is twelve), minute a multiple of 5 from 0 to 55. A time
// whose words are not in the tables (a negative hour, hour 12 at twenty to,
// minute 65) is a GeneratorFailure; a negative minute says "It's " alone.
std::string WriteTimeInEnglish(double hour, double minute);

}  // namespace common

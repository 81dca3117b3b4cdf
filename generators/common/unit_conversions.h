// Lettered lists of conversions from one unit into another: times (weeks to
// seconds), temperatures (degrees Celsius, degrees Fahrenheit, kelvins) and
// imperial lengths and masses to and from metric units, each item a given
// quantity with an underlined blank for the answer. The wording is the maths
// texts' whichever module calls them.
#pragma once

namespace common {

// Which temperature scales a list uses.
enum class TemperatureScales { CelsiusFahrenheit, WithKelvin };

void ConvTime();
void ConvTemperature(TemperatureScales scales);
void ConvImperialLength();
void ConvImperialMass();

}  // namespace common

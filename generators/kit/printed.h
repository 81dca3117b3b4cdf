// A given as the statement prints it: its text with n significant figures, and
// the value that text shows. Answers are worked from Value, so that a reader
// who works from the numbers on the page gets the printed answers to their
// last figure.
//
//   const kit::Printed current(kit::InUnit(i, -3, "& mA"), 3);   // 0.0123456 A
//   current.Text     "12&.3& mA"
//   current.Value    0.0123 (A)
#pragma once

#include <string>

#include "generators/kit/unit_prefix.h"

namespace kit {

struct Printed {
  // x with n significant figures: Text is Figures(x, n), Value the number it
  // shows (halves away from 0, as Figures rounds them).
  Printed(double x, int figures);
  // A value in its unit (UnitPrefixChooser::Choose, or InUnit for a unit the
  // type fixes): its n figures followed by the unit, and the value they show
  // back in the base unit.
  Printed(const ScaledValue& scaled, int figures);
  // A given printed another way (to decimals, in a unit that is not a power of
  // ten of its base unit): its text and the value that text shows.
  Printed(std::string text, double value);

  std::string Text;
  double Value;
};

}  // namespace kit

// Angles in sexagesimal measure: the angle A of a pictured figure, and the
// complement and supplement of an angle.
#pragma once

#include <string>

#include "generators/kit/exercise_list.h"

namespace nrp {

// The statement and solution of a figure problem of form 1..5 with the angles
// A, B and C in seconds of arc (C unused by forms 3 and 5).
struct AngleFigureProblem {
  std::string Statement;
  std::string Solution;
};
AngleFigureProblem AngleFigure(int form, double A, double B, double C);

// The stock picture of a form: its file name and its box in millimetres.
struct AngleFigurePicture {
  const char* Name;
  double WidthMm;
  double HeightMm;
};
AngleFigurePicture AngleFigurePictureOf(int form);

// The complement and supplement item of an angle in seconds of arc.
kit::ListItem ComplementSupplementItem(double A);

}  // namespace nrp

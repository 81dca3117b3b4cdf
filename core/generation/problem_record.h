// One problem of a collection, and the 16-character problem code built from it.
#pragma once

#include <string>

struct ProblemRecord {
  std::string ModuleName;
  int TypeNumber = 0;
  int SerialNumber = 0;
  int GroupSize = 1;
  int GroupIndex = 1;
  int ItemCount = 0;
  int VariantNumber = 0;
  std::string Statement;
  std::string Solution;
};

// The numbers of a problem code: what the generator entries read.
struct ProblemCodeFields {
  int Type = 0;        // characters 1-3
  int Serial = 0;      // 4-6
  int Variant = 0;     // 7-10
  int ItemCount = 0;   // 11-12
  int GroupSize = 0;   // 13-14
  int GroupIndex = 0;  // 15-16
};

// The code's numbers of a record, each as its fixed-width field holds it:
// digits of the magnitude cut from the left to the width (a serial number of
// 1234 is held as 234), so that a problem generates alike before and after
// its collection is saved and opened again.
ProblemCodeFields CodeFieldsOf(const ProblemRecord& record);

// The code's text: TypeNumber (3), SerialNumber (3), VariantNumber (4),
// ItemCount (2), GroupSize (2), GroupIndex (2), each with zeros in front and cut
// from the left to its width.
std::string ProblemCodeText(const ProblemCodeFields& code);
std::string BuildProblemCode(const ProblemRecord& record);

// Reads a problem code's text (a stored record, a command-line argument): the
// value of each field is the decimal number its text begins with, 0 when it
// holds none; a shorter text reads as zeros where it has no characters.
ProblemCodeFields ReadProblemCode(const std::string& code);

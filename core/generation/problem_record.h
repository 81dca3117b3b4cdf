// One problem of a collection, and the 16-character problem code built from it.
#pragma once

#include <cstdint>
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

// TypeNumber (3), SerialNumber (3), VariantNumber (4), ItemCount (2), GroupSize (2),
// GroupIndex (2), each with zeros in front and cut from the left to its width.
std::string BuildProblemCode(const ProblemRecord& record);

// The fields of a problem code as the generator entries read them.
struct ProblemCodeFields {
  std::string Type;  // characters 1-3, as they stand
  std::int32_t Serial = 0;
  std::int32_t Variant = 0;
  std::int32_t ItemCount = 0;
  double GroupSize = 0;
  double GroupIndex = 0;
  std::int32_t TypeNumber = 0;
};
ProblemCodeFields ReadProblemCode(const std::string& code);

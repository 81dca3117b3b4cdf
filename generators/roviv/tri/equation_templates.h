// The fixed table of trigonometric equations in one angle x and their
// solutions in 0° <= x < 360°, and how a stored template becomes markup.
#pragma once

#include <string>
#include <vector>

namespace tri {

// A template in the table's notation: "S", "C", "T" the sine, cosine and
// tangent; "@" the angle x, "2@" twice it; "^2" before "@" squares the
// function; "#RAD(2#RAD)" the root of 2. Solutions in degrees, increasing.
struct EquationTemplate {
  std::string Template;
  std::vector<int> Solutions;
};

// The 138 rows (row r at index r - 1).
const std::vector<EquationTemplate>& EquationTable();

// A stored template written as markup.
std::string EquationMarkup(const std::string& stored);

// "0°,  90°,  180°".
std::string SolutionListMarkup(const std::vector<int>& degrees);

}  // namespace tri

// The pieces every older geometry problem is written with: given values in
// plain digits, answers to five significant figures, the lettered item lines
// of a statement and the style of the lettered answers of a solution.
#pragma once

#include <string>
#include <vector>

#include "generators/kit/answer_line.h"

namespace earlier {

// What a routine leaves in ProbStatement and ProbSolution.
struct ProblemTexts {
  std::string Statement;
  std::string Solution;
};
// Writes both into the problem context.
void WriteProblem(const ProblemTexts& texts);

// Degrees to radians and back, with the program's value of pi.
double Radians(double degrees);
double Degrees(double radians);

// A given value as plain digits ("47.5"), no markup number codes.
std::string Plain(double v);
// An answer rounded to five significant figures, in markup ("13&.748").
std::string Five(double v);
// A stock picture of the img folder and its box in millimetres (a negative
// height hangs it below its line).
struct StockBox {
  const char* Name;
  double Width, Height;
};
// Its picture construct after the column stop "&SP=column:".
std::string PictureAt(int column, const StockBox& picture);

// A number text with its unit: " cm", " cm^2", " cm^3".
std::string Length(const std::string& number);
std::string Area(const std::string& number);
std::string Volume(const std::string& number);
// The lettered item lines a), b), c) ... of a statement, each ended by "&LF";
// the picture follows the question of item `pictureItem` (0 for a; -1 none).
std::string ItemLines(const std::vector<std::string>& questions, int pictureItem = -1,
                      const std::string& picture = "");
// "&SP=10: a)  ..;    b)  ...&LF": the lettered answers, each with its unit,
// as kItemAnswers.Line({...}) writes them.
extern const kit::AnswerStyle kItemAnswers;

}  // namespace earlier

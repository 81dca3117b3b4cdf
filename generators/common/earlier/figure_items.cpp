#include "generators/common/earlier/figure_items.h"

#include "core/generation/problem_context.h"
#include "core/services/number_text.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"

namespace earlier {

void WriteProblem(const ProblemTexts& texts) {
  Ctx().ProbStatement = texts.Statement;
  Ctx().ProbSolution = texts.Solution;
}

double Radians(double degrees) { return degrees * Ctx().Pi / 180; }

double Degrees(double radians) { return radians * 180 / Ctx().Pi; }

std::string Plain(double v) { return StandardNumberText(v); }

std::string Five(double v) { return kit::Figures(v, 5); }

std::string ItemStart(char letter) { return "&SP=5:" + AnswerLabel(letter); }

std::string AnswerLabel(char letter) { return std::string("&+B") + letter + ")&-B  "; }

std::string PictureAt(int column, const StockBox& picture) {
  return "&SP=" + std::to_string(column) + ":" + kit::markup::Picture(picture.Name, picture.Width, picture.Height);
}

std::string Length(const std::string& number) { return number + " cm"; }
std::string Area(const std::string& number) { return number + " cm^2"; }
std::string Volume(const std::string& number) { return number + " cm^3"; }

std::string ItemLines(const std::vector<std::string>& questions, int pictureItem, const std::string& picture) {
  std::string s;
  for (size_t i = 0; i < questions.size(); ++i)
    s += ItemStart(static_cast<char>('a' + i)) + questions[i] + (static_cast<int>(i) == pictureItem ? picture : "") +
         "&LF";
  return s;
}

std::string LetteredAnswers(const std::vector<std::string>& answers) {
  // The labels here keep two blanks after the bold letter: the kit's plain label and one more.
  kit::AnswerLine line(kit::LabelForm::Space, ";    ", kit::LineOpening::Spaced);
  for (const std::string& answer : answers) line.Next(" " + answer);
  return line.Close();
}

}  // namespace earlier

/*
 * Thin helpers over the problem context and the kit. WriteProblem sets both texts, the number
 * helpers format through StandardNumberText and kit::Figures, and ItemLines gathers questions into
 * kit::LetteredQuestions.
 */
#include "generators/common/earlier/figure_items.h"

#include "core/generation/problem_context.h"
#include "core/services/number_text.h"
#include "generators/kit/lettered_questions.h"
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

std::string PictureAt(int column, const StockBox& picture) {
  // Column 5, for example, gives "&SP=5:" before the picture markup.
  return "&SP=" + std::to_string(column) + ":" + kit::markup::Picture(picture.Name, picture.Width, picture.Height);
}

std::string Length(const std::string& number) { return number + " cm"; }
std::string Area(const std::string& number) { return number + " cm^2"; }
std::string Volume(const std::string& number) { return number + " cm^3"; }

std::string ItemLines(const std::vector<std::string>& questions, int pictureItem, const std::string& picture) {
  kit::LetteredQuestions lines("&SP=5:", "  ");
  for (size_t i = 0; i < questions.size(); ++i)
    lines.Ask(questions[i] + (static_cast<int>(i) == pictureItem ? picture : "") + "&LF");
  return lines.Close("");
}

const kit::AnswerStyle kItemAnswers{kit::LabelForm::TwoSpaces, ";    ", kit::LineOpening::Spaced};

}  // namespace earlier

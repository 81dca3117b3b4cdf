// Older problems whose statement prints a given rounded answer from that given
// as printed: a reader who works the numbers on the page gets the printed
// answers. Each problem is re-created as a teacher meets it (the older routine
// answers a type whose newer routine misses its short title, or a type the
// newer module leaves to it), its givens read back from the statement and its
// answers worked again here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <regex>
#include <string>
#include <vector>

#include "generators/registry.h"
#include "platform/program_env.h"
#include "tests/generators/common/answer_numbers.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/test_support.h"

namespace {

using gen_test::AnswerNumbers;
using gen_test::ExpectToPrintedFigures;
using gen_test::NumberValue;

const double kRoot2 = std::sqrt(2.0), kRoot3 = std::sqrt(3.0);
constexpr double g = 9.8;

// x with n significant figures, halves away from 0.
double ToFigures(double x, int n) {
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(x))) + 1 - n);
  return std::round(x / unit) * unit;
}

struct Printed {
  std::string Statement, Solution, Where;
  // The number printed right before `unit` ("13&.278& cm", "1&.092&E+06& J").
  double Before(const std::string& unit) const {
    const std::regex number(R"((-?\d+(?:&\.\d+)?(?:&E[-+]?\d+)?))" + unit);
    std::smatch m;
    if (!std::regex_search(Statement, m, number)) {
      ADD_FAILURE() << "no number before \"" << unit << "\" in " << Where;
      return 1;
    }
    return NumberValue(m[1].str());
  }
  std::vector<double> Answers(size_t count) const {
    const std::vector<double> a = AnswerNumbers(Solution);
    EXPECT_EQ(a.size(), count) << Where;
    return a.size() == count ? a : std::vector<double>(count, 1);
  }
};

// An answer printed as a whole number is the whole number nearest to the value
// worked from the printed givens.
void ExpectWholeOf(double printed, double worked, const std::string& where) {
  EXPECT_LE(std::fabs(printed - worked), 0.5 + 1e-9)
      << where << std::setprecision(12) << "\n  printed " << printed << ", worked from the printed givens " << worked;
}

// Checks one problem; true when the given's rounding moves the answer away
// from the one worked from the drawn values (the problems that once differed).
using Check = std::function<bool(const Printed&)>;

struct Case {
  const char* Name;
  const char* Module;
  int Type, Variant;
  // The text file and the short title a program folder lacks, so that the
  // older routine answers; none for a type the newer module leaves to it.
  const char* TextFile;
  const char* MissingTitle;
  int Seeds;
  // Of those seeds, at least this many must print a rounding that moves an answer.
  int LeastMoved;
  Check Answers;
};

const Case kCases[] = {
    {"regular octagon from its side and apothem", "ANEU_MATE_GDE", 3, 6, "ENG_MGE_MAT.lmo", "S_GDE_3", 120, 10,
     [](const Printed& p) {
       const double side = p.Before("& cm length and"), apothem = p.Before("& cm length. Calculate");
       const std::vector<double> a = p.Answers(2);
       EXPECT_EQ(a[0], 8 * side) << p.Where;
       // Half the perimeter times the apothem.
       ExpectToPrintedFigures(a[1], 4 * side * apothem, 5, p.Where);
       return ToFigures(4 * side * apothem, 5) != ToFigures(2 * side * side / (kRoot2 - 1), 5);
     }},
    {"equilateral triangle from its area", "ANEU_MATE_GDE", 8, 6, "", "", 120, 10,
     [](const Printed& p) {
       const double area = p.Before("& cm\\^2"), altitude = std::sqrt(area * kRoot3);
       const std::vector<double> a = p.Answers(2);
       ExpectToPrintedFigures(a[0], altitude, 5, p.Where);
       // The side, whole, from the altitude as printed.
       ExpectWholeOf(a[1], 2 * a[0] / kRoot3, p.Where);
       return ToFigures(altitude, 5) != ToFigures(a[1] * kRoot3 / 2, 5);
     }},
    {"speed from the kinetic energy", "ANEU_FISI_TEP", 4, 1, "ENG_MGE_FIS.lmo", "S_TEP_4", 100, 0,
     [](const Printed& p) {
       ExpectWholeOf(p.Answers(1)[0], std::sqrt(2 * p.Before("& J") / p.Before("& kg")), p.Where);
       return false;
     }},
    {"mass from the kinetic energy", "ANEU_FISI_TEP", 4, 2, "ENG_MGE_FIS.lmo", "S_TEP_4", 250, 4,
     [](const Printed& p) {
       const double v = p.Before("& m/s"), mass = 2 * p.Before("& J") / (v * v), answer = p.Answers(1)[0];
       ExpectWholeOf(answer, mass, p.Where);
       // The masses are drawn on a 5 kg grid, and the rounding of the energy
       // moves the worked mass by less than 2.5 kg: off the grid, it moved.
       return answer != 5 * std::round(mass / 5);
     }},
    {"mass from the potential energy", "ANEU_FISI_TEP", 4, 4, "ENG_MGE_FIS.lmo", "S_TEP_4", 100, 0,
     [](const Printed& p) {
       ExpectWholeOf(p.Answers(1)[0], p.Before("& J") / (g * p.Before("& m[ .]")), p.Where);
       return false;
     }},
    {"height from the potential energy", "ANEU_FISI_TEP", 4, 5, "ENG_MGE_FIS.lmo", "S_TEP_4", 100, 0,
     [](const Printed& p) {
       ExpectWholeOf(p.Answers(1)[0], p.Before("& J") / (g * p.Before("& kg")), p.Where);
       return false;
     }},
};

class EarlierAnswersAsPrintedTest : public testing_support::ProgramFolderTest {
 protected:
  void Prepare(const Case& c) {
    if (*c.MissingTitle) gen_test::WriteShippedTextsWithout(folder_, c.TextFile, c.MissingTitle);
    platform::SetProgramFolder(*c.MissingTitle ? folder_ : testing_support::BuiltProgramFolder());
    PrepareGenerators();
  }
};

TEST_F(EarlierAnswersAsPrintedTest, AnswersAreWorkedFromTheGivensAsPrinted) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Prepare(c);
    int moved = 0;
    for (int n = 0; n < c.Seeds; ++n) {
      const std::uint64_t seed = 500 + 7 * static_cast<std::uint64_t>(n);
      const gen_test::Problem made = gen_test::Generate(c.Module, c.Type, c.Variant, 1, seed);
      const Printed p{made.Statement, made.Solution,
                      std::string(c.Module) + " " + std::to_string(c.Type) + " variant " + std::to_string(c.Variant) +
                          " seed " + std::to_string(seed) + ": " + made.Statement + " | " + made.Solution};
      if (*c.MissingTitle) {
        EXPECT_EQ(made.MissedKeys.size(), 1u) << p.Where;
      }
      moved += c.Answers(p);
    }
    EXPECT_GE(moved, c.LeastMoved) << "too few problems whose printed rounding moves an answer";
  }
}

}  // namespace

/*
 * Tests rebuilding a problem's statement and solution from a module name and a problem code. The
 * fixture writes the MAT and FIS language files and sets the shared error texts. Each test
 * installs routines through ScopedRoutines. A call goes to the newer module's routine first and
 * falls back to its older twin when a text key is missing or the record starts empty. Unknown
 * modules and thrown failures come back as error markup in the statement, with "<ERROR>&LF" as the
 * solution.
 */
#include <gtest/gtest.h>

#include "core/generation/generator_failure.h"
#include "core/generation/module_entry.h"
#include "core/generation/problem_context.h"
#include "core/generation/recreate.h"
#include "core/text/generator_texts.h"
#include "core/text/shared_texts.h"
#include "platform/program_env.h"
#include "tests/test_support.h"

using testing_support::CrLf;

namespace {

class RecreateTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Write("lang/ENG_MGE_MAT.lmo",
                               CrLf({"[Asig]=Mathematics", "[S_ALG_1]=s", "[S_ALG_2]=s", "[S_NRP_44]=s",
                                     "[S_GA2_15]=s", "[S_ECU_15]=s", "[Word]=word"}));
    Write("lang/ENG_MGE_FIS.lmo", CrLf({"[Asig]=Physics", "[S_ELE_1]=s"}));
    SharedTexts().ErrInModuleText = "Error in module";
    SharedTexts().ErrNoRoutineText = "No routine for type ";
  }

  // Both texts are seeded with `before`. The failure test relies on that: a record that already
  // holds a statement keeps the newer module's failure instead of trying the older twin.
  std::pair<std::string, std::string> Recreate(const std::string& module, const std::string& code,
                                               const std::string& before = "") {
    ProblemRecord r;
    r.ModuleName = module;
    r.Statement = before;
    r.Solution = before;
    RecreateProblem(r, code, r.Statement, r.Solution);
    return {r.Statement, r.Solution};
  }

  testing_support::ScopedRoutines routines_;
};

TEST_F(RecreateTest, ProblemCodeFields) {
  ProblemRecord r;
  r.TypeNumber = 7;
  r.SerialNumber = 1234;  // cut from the left to its width
  r.VariantNumber = 42;
  r.ItemCount = 3;
  r.GroupSize = 2;
  r.GroupIndex = 1;
  // The code is the type in 3 digits, the serial in 3 (1234 keeps its last digits, 234), the
  // variant in 4, then item count, group size and group index in 2 each: 007|234|0042|03|02|01.
  EXPECT_EQ(BuildProblemCode(r), "0072340042030201");

  const ProblemCodeFields f = ReadProblemCode("0072340042030201");
  EXPECT_EQ(f.Type, "007");
  EXPECT_EQ(f.Serial, 234);
  EXPECT_EQ(f.Variant, 42);
  EXPECT_EQ(f.ItemCount, 3);
  EXPECT_EQ(f.GroupSize, 2);
  EXPECT_EQ(f.GroupIndex, 1);

  // A code too short for its fields keeps the type as written with its number, and every missing
  // field reads as 0; a type with non-digits gives TypeNumber 0.
  const ProblemCodeFields shortCode = ReadProblemCode("03");
  EXPECT_EQ(shortCode.Type, "03");
  EXPECT_EQ(shortCode.TypeNumber, 3);
  EXPECT_EQ(shortCode.Serial, 0);
  EXPECT_EQ(ReadProblemCode("x1y").TypeNumber, 0);
}

TEST_F(RecreateTest, NoRoutineStatementIsExact) {
  // GA2 type 15 has no routine; its "S_" text exists, so the newer module's statement stands.
  const auto [st, so] = Recreate("ANEU_MATE_GA2", "0150000000000101");
  // The error names the module with its underscores doubled; a newer module's name is followed by
  // ":" and an older one's is not.
  EXPECT_EQ(st, "<Error in module ANEU__MATE__GA2:. No routine for type 015>&LF");
  EXPECT_EQ(so, "&LF");
  EXPECT_TRUE(Ctx().ProbRoutineFound);

  // Type 0 and numbers above the module's count have no routine either.
  EXPECT_EQ(Recreate("ANEU_MATE_ALG", "0000000000000101").first,
            "<Error in module ATEM__MATE__ALG. No routine for type 000>&LF");
  std::string statement, solution;
  // Calling the newer module's creator directly reports type 999 as that module's own error, with
  // no fallback to ATEM.
  CreateProbNewer(*Registry().FindNewer("ANEU_MATE_ALG"), "9990000000000101", statement, solution, false);
  EXPECT_EQ(statement, "<Error in module ANEU__MATE__ALG:. No routine for type 999>&LF");
}

TEST_F(RecreateTest, NewerModuleWithItsTextsIsTheResult) {
  routines_.Install("ANEU_MATE_ALG", 1, [] {
    Ctx().ProbStatement = "Solve " + GetTextMAT("Word") + " " + Ctx().ProbType + "/" +
                          std::to_string(Ctx().ProbVariant) + "&LF";
    Ctx().ProbSolution = "x = 1&LF";
  });
  // A lower-case name, an AMGP prefix and the MATH subject all reach the same ANEU_MATE_ALG
  // routine; type "001" and variant 42 come from the code.
  const auto [st, so] = Recreate("aneu_mate_alg", "0010000042030201");
  EXPECT_EQ(st, "Solve word 001/42&LF");
  EXPECT_EQ(so, "x = 1&LF");
  EXPECT_EQ(Recreate("AMGP_MATH_ALG", "0010000042030201").first, "Solve word 001/42&LF");
  EXPECT_EQ(Recreate("AMGP_MATE_ALG", "0010000042030201").first, "Solve word 001/42&LF");
}

TEST_F(RecreateTest, FallbackToTheOlderTwin) {
  routines_.Install("ANEU_MATE_ALG", 2, [] {
    Ctx().ProbStatement = GetTextMAT("Missing key") + "newer&LF";
    Ctx().ProbSolution = "newer&LF";
  });
  // A missing text sends the call on to the older module, which has no routine.
  EXPECT_EQ(Recreate("ANEU_MATE_ALG", "0020000000000101").first,
            "<Error in module ATEM__MATE__ALG. No routine for type 002>&LF");

  // Placeholder types write nothing; ATEM_MATE_NRP has no routines.
  EXPECT_EQ(Recreate("ANEU_MATE_NRP", "0440000000000101").first,
            "<Error in module ATEM__MATE__NRP. No routine for type 044>&LF");

  routines_.InstallOlder("ATEM_MATE_ECU", 15, [] {
    Ctx().ProbStatement = "older&LF";
    Ctx().ProbSolution = "older solution&LF";
  });
  EXPECT_EQ(Recreate("ANEU_MATE_ECU", "0150000000000101"),
            (std::pair<std::string, std::string>{"older&LF", "older solution&LF"}));

  // An older routine that writes nothing leaves both texts empty.
  routines_.InstallOlder("ATEM_FISI_ELE", 1, [] {});
  // The newer routine's missing key sends the call on to the older routine, which writes nothing,
  // so its "x" never appears in the result.
  routines_.Install("ANEU_FISI_ELE", 1, [] { Ctx().ProbStatement = GetTextFIS("nope") + "x"; });
  EXPECT_EQ(Recreate("ANEU_FISI_ELE", "0010000000000101"), (std::pair<std::string, std::string>{"", ""}));
}

// The alias shows the name the module was mapped to (AMGP to ANEU, CHEM to QUIM). A leading blank
// is not trimmed, so such a module is unknown.
TEST_F(RecreateTest, UnrecognisedModules) {
  struct Case {
    std::string module, statement;
  } cases[] = {
      {"AMGP_CHEM_XYZ",
       "<ERROR: Cannot re-create the problem.>&LFRequested module=AMGP__CHEM__XYZ alias ANEU__QUIM__XYZ&LF"},
      {"ATEM_FISI_CIN",
       "<ERROR: Cannot re-create the problem.>&LFRequested module=ATEM__FISI__CIN alias ATEM__FISI__CIN&LF"},
      {" ANEU_MATE_ALG",
       "<ERROR: Cannot re-create the problem.>&LFRequested module= ANEU__MATE__ALG alias  ANEU__MATE__ALG&LF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    const auto [st, so] = Recreate(c.module, "0010000000000101");
    EXPECT_EQ(st, c.statement);
    EXPECT_EQ(so, "<ERROR>&LF");
  }
}

TEST_F(RecreateTest, FailuresBecomeErrorMarkup) {
  routines_.Install("ANEU_MATE_ALG", 1, [] {
    Ctx().ProbStatement = "half written";
    // Division by zero is reported as Number 11, and the half-written statement is replaced by the
    // error.
    throw GeneratorFailure(failure::kDivisionByZero, "Division by zero");
  });
  const auto [st, so] = Recreate("ANEU_MATE_ALG", "0010000000000101", "kept");
  // The record already held a statement and no key was missing: the failure is the result.
  EXPECT_EQ(st, "<ERROR>  Number=  11&LFError description= Division by zero &LFCommand= 0010000000000101"
                "&LFModule=ANEU__MATE__ALG alias ANEU__MATE__ALG&LF");
  EXPECT_EQ(so, "<ERROR>&LF");

  // With an empty record the older twin is tried; a failure there is the result too.
  routines_.InstallOlder("ATEM_MATE_ECU", 15, [] { throw std::out_of_range("index"); });
  routines_.Install("ANEU_MATE_ECU", 15, [] { throw GeneratorFailure(-3, "negative"); });
  const auto older = Recreate("ANEU_MATE_ECU", "0150000000000101");
  EXPECT_EQ(older.first.rfind("<ERROR>  Number= ", 0), 0u);
  EXPECT_NE(older.first.find("Error description= index &LF"), std::string::npos);
}

}  // namespace

/*
 * Checks GenerateProblem end to end. A problem code packs six numbers into fixed-width digit
 * fields, and the requested module name is mapped to a newer module that has an older twin. The
 * newer routine's result gives way to the twin's when it misses a text or short title, or when it
 * fails. Failures, unknown modules and missing routines come back inside the result as marked-up
 * statement and solution texts, with an Error value for the first two only. Each test writes
 * language files into a program folder and installs routines through ScopedRoutines before
 * generating.
 */
#include <gtest/gtest.h>

#include "core/generation/generate_problem.h"
#include "core/generation/generator_failure.h"
#include "core/generation/module_entry.h"
#include "core/generation/problem_context.h"
#include "core/text/generator_texts.h"
#include "core/text/missed_keys.h"
#include "core/text/shared_texts.h"
#include "platform/program_env.h"
#include "tests/test_support.h"

using testing_support::CrLf;

namespace {

class GenerateProblemTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The MAT file holds short titles (S_ keys) only for ALG 1 and 2, NRP 44, GA2 15 and ECU 15;
    // ECU 23 lacks one, which the fallback test relies on.
    Write("lang/ENG_MGE_MAT.lmo", CrLf({"[Asig]=Mathematics", "[S_ALG_1]=s", "[S_ALG_2]=s", "[S_NRP_44]=s",
                                        "[S_GA2_15]=s", "[S_ECU_15]=s", "[Word]=word"}));
    Write("lang/ENG_MGE_FIS.lmo", CrLf({"[Asig]=Physics", "[S_ELE_1]=s"}));
    // The expected error statements below begin with these two texts.
    SharedTexts().ErrInModuleText = "Error in module";
    SharedTexts().ErrNoRoutineText = "No routine for type ";
  }

  // Takes the code as text and reads it into fields before generating.
  static GeneratedProblem Generate(const std::string& module, const std::string& code) {
    return GenerateProblem(module, ReadProblemCode(code));
  }
  static std::pair<std::string, std::string> Texts(const GeneratedProblem& p) { return {p.Statement, p.Solution}; }

  testing_support::ScopedRoutines routines_;
};

TEST_F(GenerateProblemTest, ProblemCodeFields) {
  // A record's numbers as the code holds them: the digits of the magnitude cut
  // from the left to the field's width.
  struct Case {
    int type, serial, variant, items, groupSize, groupIndex;
    const char* code;
    ProblemCodeFields held;
  } cases[] = {
      {7, 1234, 42, 3, 2, 1, "0072340042030201", {7, 234, 42, 3, 2, 1}},
      {142, 899, 9498, 26, 1, 1, "1428999498260101", {142, 899, 9498, 26, 1, 1}},
      {-5, 0, 12345, 100, 150, 120, "0050002345005020", {5, 0, 2345, 0, 50, 20}},
  };
  // Fields are 3, 3, 4, 2, 2 and 2 digits. In the third case -5 keeps 005, 12345 becomes 2345, 100
  // becomes 00, 150 becomes 50 and 120 becomes 20.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ProblemRecord r;
    r.TypeNumber = c.type;
    r.SerialNumber = c.serial;
    r.VariantNumber = c.variant;
    r.ItemCount = c.items;
    r.GroupSize = c.groupSize;
    r.GroupIndex = c.groupIndex;
    EXPECT_EQ(BuildProblemCode(r), c.code);
    // CodeFieldsOf gives the numbers as the code would hold them, without building the text.
    const ProblemCodeFields f = CodeFieldsOf(r);
    EXPECT_EQ(std::vector<int>({f.Type, f.Serial, f.Variant, f.ItemCount, f.GroupSize, f.GroupIndex}),
              std::vector<int>({c.held.Type, c.held.Serial, c.held.Variant, c.held.ItemCount, c.held.GroupSize,
                                c.held.GroupIndex}));
    const ProblemCodeFields read = ReadProblemCode(c.code);
    EXPECT_EQ(std::vector<int>({read.Type, read.Serial, read.Variant, read.ItemCount, read.GroupSize,
                                read.GroupIndex}),
              std::vector<int>({c.held.Type, c.held.Serial, c.held.Variant, c.held.ItemCount, c.held.GroupSize,
                                c.held.GroupIndex}));
  }

  // A short code fills the type field from its digits and leaves the other fields 0;
  // ProblemCodeText writes them back padded to 16 digits.
  const ProblemCodeFields shortCode = ReadProblemCode("03");
  EXPECT_EQ(shortCode.Type, 3);
  EXPECT_EQ(shortCode.Serial, 0);
  EXPECT_EQ(shortCode.GroupIndex, 0);
  // A code with characters other than digits yields type 0.
  EXPECT_EQ(ReadProblemCode("x1y").Type, 0);
  EXPECT_EQ(ProblemCodeText(ReadProblemCode("03")), "0030000000000000");
}

TEST_F(GenerateProblemTest, NoRoutineStatementIsExact) {
  // GA2 type 15 has no routine; its "S_" text exists, so the newer module's statement stands.
  const GeneratedProblem p = Generate("ANEU_MATE_GA2", "0150000000000101");
  // Module names in messages have each underscore doubled; this newer-module message ends the name
  // with a colon.
  EXPECT_EQ(p.Statement, "<Error in module ANEU__MATE__GA2:. No routine for type 015>&LF");
  EXPECT_EQ(p.Solution, "&LF");
  EXPECT_TRUE(p.RoutineFound);
  EXPECT_FALSE(p.Error) << "a type without a routine is a normal answer";

  // Type 0 and numbers above the module's count have no routine either.
  EXPECT_EQ(Generate("ANEU_MATE_ALG", "0000000000000101").Statement,
            "<Error in module ATEM__MATE__ALG. No routine for type 000>&LF");
  // Calling CreateProbNewer directly gives the newer module's message, while through Generate type
  // 0 ended at the older twin's message, which has no colon.
  const EntryResult direct = CreateProbNewer(*Registry().FindNewer("ANEU_MATE_ALG"), ReadProblemCode("9990000000000101"));
  EXPECT_EQ(direct.Statement, "<Error in module ANEU__MATE__ALG:. No routine for type 999>&LF");
}

TEST_F(GenerateProblemTest, NewerModuleWithItsTextsIsTheResult) {
  // The routine reads its inputs from Ctx(): ProbType is the three-digit type text and ProbVariant
  // the variant number.
  routines_.Install("ANEU_MATE_ALG", 1, [] {
    Ctx().ProbStatement = "Solve " + GetTextMAT("Word") + " " + Ctx().ProbType + "/" +
                          std::to_string(Ctx().ProbVariant) + "&LF";
    Ctx().ProbSolution = "x = 1&LF";
  });
  // Module names match regardless of case, and the AMGP names below lead to the same newer
  // routine.
  const GeneratedProblem p = Generate("aneu_mate_alg", "0010000042030201");
  EXPECT_EQ(p.Statement, "Solve word 001/42&LF");
  EXPECT_EQ(p.Solution, "x = 1&LF");
  EXPECT_TRUE(p.RoutineFound);
  EXPECT_TRUE(p.MissedKeys.empty());
  EXPECT_FALSE(p.Error);
  EXPECT_EQ(Generate("AMGP_MATH_ALG", "0010000042030201").Statement, "Solve word 001/42&LF");
  EXPECT_EQ(Generate("AMGP_MATE_ALG", "0010000042030201").Statement, "Solve word 001/42&LF");

  // A record's numbers reach the routine as its code holds them.
  ProblemRecord r;
  r.ModuleName = "ANEU_MATE_ALG";
  r.TypeNumber = 1;
  // 10042 keeps its last four digits, 0042, so the routine sees variant 42.
  r.VariantNumber = 10042;
  EXPECT_EQ(GenerateProblem(r).Statement, "Solve word 001/42&LF");
}

TEST_F(GenerateProblemTest, FallbackToTheOlderTwin) {
  routines_.Install("ANEU_MATE_ALG", 2, [] {
    // GetTextMAT records an unknown key as MAT: followed by the key in capitals.
    Ctx().ProbStatement = GetTextMAT("Missing key") + "newer&LF";
    Ctx().ProbSolution = "newer&LF";
  });
  // A missing text sends the call on to the older module, which has no routine.
  const GeneratedProblem missed = Generate("ANEU_MATE_ALG", "0020000000000101");
  EXPECT_EQ(missed.Statement, "<Error in module ATEM__MATE__ALG. No routine for type 002>&LF");
  // The older module has no routine for type 2, so RoutineFound is false and the newer routine's
  // texts are dropped.
  EXPECT_FALSE(missed.RoutineFound);
  EXPECT_EQ(missed.MissedKeys, std::vector<std::string>{"MAT:MISSING KEY"});
  EXPECT_FALSE(missed.Error);

  // Placeholder types write nothing; ATEM_MATE_NRP has no routines.
  const GeneratedProblem placeholder = Generate("ANEU_MATE_NRP", "0440000000000101");
  EXPECT_EQ(placeholder.Statement, "<Error in module ATEM__MATE__NRP. No routine for type 044>&LF");
  // RoutineFound stays true although the statement is the older module's no-routine message.
  EXPECT_TRUE(placeholder.RoutineFound);

  routines_.InstallOlder("ATEM_MATE_ECU", 15, [] {
    Ctx().ProbStatement = "older&LF";
    Ctx().ProbSolution = "older solution&LF";
  });
  // No newer routine is installed for ECU 15, and the older twin's statement and solution come
  // back as written.
  EXPECT_EQ(Texts(Generate("ANEU_MATE_ECU", "0150000000000101")),
            (std::pair<std::string, std::string>{"older&LF", "older solution&LF"}));

  // A type whose short title the texts lack goes to the older twin even when
  // the newer routine writes a statement.
  routines_.Install("ANEU_MATE_ECU", 23, [] { Ctx().ProbStatement = "newer&LF"; });
  routines_.InstallOlder("ATEM_MATE_ECU", 23, [] { Ctx().ProbStatement = "older 23&LF"; });
  const GeneratedProblem untitled = Generate("ANEU_MATE_ECU", "0230000000000101");
  EXPECT_EQ(untitled.Statement, "older 23&LF");
  // The miss comes from the newer module's S_ECU_23 lookup, not from either routine.
  EXPECT_EQ(untitled.MissedKeys, std::vector<std::string>{"MAT:S_ECU_23"});

  // An older routine that writes nothing leaves both texts empty.
  routines_.InstallOlder("ATEM_FISI_ELE", 1, [] {});
  routines_.Install("ANEU_FISI_ELE", 1, [] { Ctx().ProbStatement = GetTextFIS("nope") + "x"; });
  // The newer statement is dropped for its missing key and the older routine sets nothing, so both
  // texts are empty with no marker added.
  EXPECT_EQ(Texts(Generate("ANEU_FISI_ELE", "0010000000000101")), (std::pair<std::string, std::string>{"", ""}));
}

TEST_F(GenerateProblemTest, UnrecognisedModules) {
  struct Case {
    // mapped is the module name the lookup tried, which the result's Error description carries.
    std::string module, statement, mapped;
  } cases[] = {
      {"AMGP_CHEM_XYZ",
       "<ERROR: Cannot re-create the problem.>&LFRequested module=AMGP__CHEM__XYZ alias ANEU__QUIM__XYZ&LF",
       "ANEU_QUIM_XYZ"},
      {"ATEM_FISI_CIN",
       "<ERROR: Cannot re-create the problem.>&LFRequested module=ATEM__FISI__CIN alias ATEM__FISI__CIN&LF",
       "ATEM_FISI_CIN"},
      {" ANEU_MATE_ALG",
       "<ERROR: Cannot re-create the problem.>&LFRequested module= ANEU__MATE__ALG alias  ANEU__MATE__ALG&LF",
       " ANEU_MATE_ALG"},
  };
  // AMGP_CHEM_XYZ maps to ANEU_QUIM_XYZ and an ATEM name maps to itself. A leading blank is kept,
  // so that name is not recognised; the statement shows requested and mapped names with
  // underscores doubled.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    const GeneratedProblem p = Generate(c.module, "0010000000000101");
    EXPECT_EQ(p.Statement, c.statement);
    EXPECT_EQ(p.Solution, "<ERROR>&LF");
    ASSERT_TRUE(p.Error);
    EXPECT_EQ(p.Error->What, GenerationError::Kind::UnknownModule);
    EXPECT_EQ(p.Error->Description, c.mapped);
  }
}

TEST_F(GenerateProblemTest, FailuresComeBackAsValuesWithTheirMarkup) {
  // The newer ECU 15 routine writes part of a statement and then throws; none of that text appears
  // in any result below.
  routines_.Install("ANEU_MATE_ECU", 15, [] {
    Ctx().ProbStatement = "half written";
    throw GeneratorFailure(-3, "negative");
  });
  struct Case {
    const char* name;
    TypeRoutine older;
    // number is the failure number expected in the Error; numberText is how the statement prints
    // it, with a leading blank for a non-negative number and the minus sign for a negative one.
    int number;
    std::string description;
    std::string numberText;
  } cases[] = {
      {"generator failure", [] { throw GeneratorFailure(failure::kDivisionByZero, "Division by zero"); },
       failure::kDivisionByZero, "Division by zero", " 11"},
      {"other exception", [] { throw std::out_of_range("index"); }, failure::kInternal, "index", " 51"},
      {"negative number", [] { throw GeneratorFailure(-7, "below"); }, -7, "below", "-7"},
  };
  // A std::out_of_range becomes failure::kInternal with its what() text as description.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScopedRoutines older;
    // Both routines fail here, and the number and description reported are the older routine's,
    // not the newer one's -3.
    older.InstallOlder("ATEM_MATE_ECU", 15, c.older);
    const GeneratedProblem p = Generate("AMGP_MATE_ECU", "0150120042030201");
    ASSERT_TRUE(p.Error);
    EXPECT_EQ(p.Error->What, GenerationError::Kind::Failure);
    EXPECT_EQ(p.Error->Number, c.number);
    EXPECT_EQ(p.Error->Description, c.description);
    // The statement repeats the code as given and the requested module together with the name it
    // was mapped to.
    EXPECT_EQ(p.Statement, "<ERROR>  Number= " + c.numberText + "&LFError description= " + c.description +
                               " &LFCommand= 0150120042030201&LFModule=AMGP__MATE__ECU alias ANEU__MATE__ECU&LF");
    EXPECT_EQ(p.Solution, "<ERROR>&LF");
    EXPECT_TRUE(p.Pictures.empty());
  }

  // A failed newer call writes nothing: the older twin is asked, and its
  // problem, when it writes one, is the result.
  routines_.InstallOlder("ATEM_MATE_ECU", 15, [] { Ctx().ProbStatement = "older&LF"; });
  const GeneratedProblem rescued = Generate("ANEU_MATE_ECU", "0150000000000101");
  EXPECT_EQ(rescued.Statement, "older&LF");
  EXPECT_FALSE(rescued.Error);
}

TEST_F(GenerateProblemTest, MissedKeysAreThisProblemsOwnAndReachARecordingAroundIt) {
  routines_.Install("ANEU_MATE_ALG", 2, [] { Ctx().ProbStatement = GetTextMAT("Missing key") + "x"; });
  routines_.Install("ANEU_MATE_ALG", 1, [] { Ctx().ProbStatement = GetTextMAT("Word"); });

  // No recording around: the result has the misses, nothing is left recording.
  EXPECT_EQ(Generate("ANEU_MATE_ALG", "0020000000000101").MissedKeys, std::vector<std::string>{"MAT:MISSING KEY"});
  EXPECT_FALSE(MissedKeys().Enabled);
  EXPECT_TRUE(MissedKeys().Missed.empty());

  // A recording around: each result has its own, the recording all of them.
  MissedKeys().Start();
  // A miss from outside any problem goes into the recording but into no result.
  GetTextMAT("Earlier");
  EXPECT_TRUE(Generate("ANEU_MATE_ALG", "0010000000000101").MissedKeys.empty());
  EXPECT_EQ(Generate("ANEU_MATE_ALG", "0020000000000101").MissedKeys, std::vector<std::string>{"MAT:MISSING KEY"});
  // The recording keeps misses in order, the earlier one first; the type 1 problem added none.
  EXPECT_EQ(MissedKeys().Missed, (std::vector<std::string>{"MAT:EARLIER", "MAT:MISSING KEY"}));
  EXPECT_TRUE(MissedKeys().Enabled);
}

TEST_F(GenerateProblemTest, PicturesAreTheFilesTheMarkupNames) {
  // A name in the markup is looked up under img/ regardless of case, so Stock.JPG resolves to
  // stock.jpg.
  Write("img/stock.jpg", "jpeg");
  routines_.Install("ANEU_MATE_ALG", 1, [] {
    Ctx().ProbStatement = "#IMG(0,0,'Stock.JPG'#IMG)&LF#IMG(0,0,'stock.jpg'#IMG)";
    Ctx().ProbSolution = "#IMG(1,1,'absent.gif'#IMG)#IMG(0,0,'stock.jpg'#IMG)";
  });
  const GeneratedProblem p = Generate("ANEU_MATE_ALG", "0010000000000101");
  // Four markups give three pictures: the repeated 'stock.jpg' appears once while 'Stock.JPG'
  // stays separate, the order here matches byte order of the names, and a name with no file gets
  // an empty path.
  ASSERT_EQ(p.Pictures.size(), 3u);
  EXPECT_EQ(p.Pictures[0].Name, "Stock.JPG");
  EXPECT_EQ(p.Pictures[0].File, folder_ / "img" / "stock.jpg");
  EXPECT_EQ(p.Pictures[1].Name, "absent.gif");
  EXPECT_TRUE(p.Pictures[1].File.empty());
  EXPECT_EQ(p.Pictures[2].Name, "stock.jpg");
  EXPECT_EQ(p.Pictures[2].File, folder_ / "img" / "stock.jpg");
}

}  // namespace

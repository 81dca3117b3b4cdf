// Every type every module builds, over seeds, variants and item counts: what
// a teacher would notice on the page. The types come from the registry (each
// type with a routine that is not a declared placeholder) and the item counts
// from each type's own declaration, so a module joins by registering its table.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include <algorithm>
#include <filesystem>

#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/generation/problem_context.h"
#include "core/text/text_util.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/registry.h"
#include "platform/program_env.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

using gen_test::Entries;
using gen_test::Generate;

// A built type and what it declares: its kind ("1", "2", "3") and its most
// items (0 when it declares none).
struct BuiltType {
  std::string Module;
  int Type = 0;
  std::string Kind;
  int MaxItems = 0;
  std::string Name() const { return Module + " type " + std::to_string(Type); }
};

// The built types of every newer module, with their declarations read by
// running each routine in catalogue mode.
std::vector<BuiltType> BuiltTypes() {
  std::vector<BuiltType> out;
  ProblemContext& ctx = Ctx();
  for (NewerModule& m : Registry().Newer()) {
    for (int t = 1; t <= m.TypeCount; ++t) {
      if (!m.Routines[t] || m.IsPlaceholder(t)) continue;
      ctx.ProbCatalogMode = true;
      ctx.ProbKind.clear();
      ctx.ProbMaxItems = 0;
      m.Routines[t]();
      out.push_back({m.Name, t, ctx.ProbKind, ctx.ProbMaxItems});
      ctx.ProbCatalogMode = false;
    }
  }
  return out;
}

// The lettered items a list asked for `items` writes: the request clamped to
// 2..26, then to the declared maximum.
size_t ExpectedItems(const BuiltType& t, int items) {
  return static_cast<size_t>(std::min(std::clamp(items, 2, 26), t.MaxItems));
}

class RegistrySweepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::ResetProgramState();
    PrepareGenerators();
    types_ = BuiltTypes();
  }
  void TearDown() override { testing_support::ResetProgramState(); }
  std::vector<BuiltType> types_;
};

// The statements' entries, each item's printed text.
std::vector<std::string> PrintedItems(const std::string& statement) {
  std::vector<std::string> texts;
  for (const auto& e : Entries(statement)) texts.push_back(e.Text);
  return texts;
}

TEST_F(RegistrySweepTest, TheNumbersModuleIsSwept) {
  // The sweep reads its types from the registry: it must find the built ones.
  const auto nrp = std::count_if(types_.begin(), types_.end(),
                                 [](const BuiltType& t) { return t.Module == "ANEU_MATE_NRP"; });
  EXPECT_GE(nrp, 47);
}

// The sweep goes in shares, which ctest runs side by side: share k takes
// every fourth type from the k-th on.
constexpr size_t kSweepShares = 4;
class RegistrySweepShareTest : public RegistrySweepTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(RegistrySweepShareTest, EveryBuiltTypeMakesACleanList) {
  int problems = 0;
  for (size_t i = GetParam(); i < types_.size(); i += kSweepShares) {
    const BuiltType& t = types_[i];
    ASSERT_TRUE(t.Kind == "1" || t.Kind == "2" || t.Kind == "3") << t.Name() << " declares kind " << t.Kind;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      for (int variant : {0, 1, 7}) {
        for (int items : {1, 3, 30}) {
          const auto p = Generate(t.Module, t.Type, variant, items, seed * 1000 + static_cast<std::uint64_t>(t.Type));
          const std::string where = t.Name() + " seed " + std::to_string(seed) + " variant " +
                                    std::to_string(variant) + " items " + std::to_string(items);
          ++problems;
          gen_test::ExpectCleanProblem(p, where);
          // A physics problem answers its lettered questions on one answer line ("&SP=10:" once).
          if (t.Kind == "3" && txt::StartsWith(p.Solution, "&SP=10:") && p.Solution.find("&SP=", 1) == std::string::npos)
            continue;
          // A true-or-false question answers with the letters of the true statements, and its
          // bank may hold fewer statements than asked.
          if (t.Kind == "1") continue;
          // Every statement item has its answer; a list's count is clamped to 2..26 and its maximum.
          // A list of proofs answers with one dash: the proofs are the student's.
          if (p.Solution != "&SP=10: -&LF") gen_test::ExpectItemsAnswered(p, t.Kind != "3", where);
          if (t.Kind != "3") {
            ASSERT_EQ(Entries(p.Statement).size(), ExpectedItems(t, items)) << where;
          }
        }
      }
    }
  }
  RecordProperty("problems", problems);
}

// A type a teacher can pick, as its newer module writes it or as the older
// module writes it (on a placeholder, or after the newer one missed a text),
// with the most items it is asked for.
struct SweptType {
  std::string Module;
  int Type = 0;
  int MostItems = 0;
  bool Older = false;
  std::string Name() const { return Module + " type " + std::to_string(Type); }
};

// Every built type, every placeholder whose older twin has the routine, and
// every type an older module writes, read straight from the registry.
std::vector<SweptType> EveryRoutine(const std::vector<BuiltType>& built) {
  std::vector<SweptType> out;
  for (const BuiltType& t : built) out.push_back({t.Module, t.Type, t.MaxItems > 0 ? t.MaxItems : 26});
  for (NewerModule& m : Registry().Newer()) {
    const OlderModule& older = *Registry().FindOlder(m.OlderTwin);
    for (int t = 1; t <= m.TypeCount; ++t)
      if (m.IsPlaceholder(t) && older.Routines.count(t) && older.Routines.at(t)) out.push_back({m.Name, t, 26});
  }
  for (OlderModule& m : Registry().Older())
    for (const auto& [t, routine] : m.Routines)
      if (routine) out.push_back({m.Name, t, 26, true});
  return out;
}

// The code fields a routine picks its sub-kind from: every variant number up
// to the longest cycle a routine runs through (23), with one item and with
// the most; and the first variants at every place of groups of two, three and
// six and at late places of a large group.
struct CodeFields {
  int Variant, Items, GroupSize, GroupIndex;
};
std::vector<CodeFields> EverySubKind(int mostItems) {
  std::vector<CodeFields> out;
  for (int variant = 0; variant < 24; ++variant)
    for (int items : {1, mostItems}) out.push_back({variant, items, 1, 1});
  const std::pair<int, int> places[] = {{2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}, {6, 1},   {6, 2},
                                        {6, 3}, {6, 4}, {6, 5}, {6, 6}, {12, 10}, {12, 12}};
  for (int variant = 0; variant < 6; ++variant)
    for (auto [size, index] : places) out.push_back({variant, 1, size, index});
  return out;
}

// Clean includes the line end that closes the statement and the solution, so
// that every problem is set apart alike on the page.
TEST_P(RegistrySweepShareTest, EverySubKindOfEveryRoutineMakesACleanProblem) {
  const std::vector<SweptType> swept = EveryRoutine(types_);
  for (size_t i = GetParam(); i < swept.size(); i += kSweepShares) {
    const SweptType& t = swept[i];
    for (const CodeFields& c : EverySubKind(t.MostItems)) {
      const std::uint64_t seed = 7919u * static_cast<std::uint64_t>(c.Variant) + static_cast<std::uint64_t>(t.Type);
      const auto p = t.Older ? gen_test::GenerateOlder(t.Module, t.Type, c.Variant, seed, c.Items, c.GroupSize,
                                                       c.GroupIndex)
                             : Generate(t.Module, t.Type, c.Variant, c.Items, seed, c.GroupSize, c.GroupIndex);
      gen_test::ExpectCleanProblem(p, t.Name() + " variant " + std::to_string(c.Variant) + " items " +
                                          std::to_string(c.Items) + " place " + std::to_string(c.GroupIndex) +
                                          " of " + std::to_string(c.GroupSize));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Share1, RegistrySweepShareTest, ::testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Share2, RegistrySweepShareTest, ::testing::Values(1));
INSTANTIATE_TEST_SUITE_P(Share3, RegistrySweepShareTest, ::testing::Values(2));
INSTANTIATE_TEST_SUITE_P(Share4, RegistrySweepShareTest, ::testing::Values(3));

// A type with few forms (a fixed set of equations with one drawn coefficient)
// may repeat itself on two seeds, never on five.
TEST_F(RegistrySweepTest, FreshNumbersOnEverySeed) {
  // Fixed by their variant: the binding-energy problem (its nuclide comes from
  // a table row), variant 0 of the gravitation field problems (the Earth-Moon
  // zero-field point, all constants) and the first volumes of revolution
  // (fixed trigonometric curves).
  const std::set<std::string> fixedByVariant = {"ANEU_FISI_MOD 1", "ANEU_FISI_GRA 1", "ANEU_MATE_INT 13"};
  for (const BuiltType& t : types_) {
    if (fixedByVariant.count(t.Module + " " + std::to_string(t.Type))) continue;
    const auto a = Generate(t.Module, t.Type, 0, 12, 11);
    bool fresh = false;
    for (std::uint64_t seed = 12; seed <= 15 && !fresh; ++seed)
      fresh = Generate(t.Module, t.Type, 0, 12, seed).Statement != a.Statement;
    EXPECT_TRUE(fresh) << t.Name();
  }
}

TEST_F(RegistrySweepTest, NoTwoItemsOfAListAreTheSame) {
  for (const BuiltType& t : types_) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      auto texts = PrintedItems(Generate(t.Module, t.Type, static_cast<int>(seed), 26, seed).Statement);
      std::sort(texts.begin(), texts.end());
      EXPECT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end()) << t.Name() << " seed " << seed;
    }
  }
}

TEST_F(RegistrySweepTest, EveryTypeAnOlderModuleWritesHasItsRoutine) {
  // Each older module's folder installs its own table; a folder left out of
  // the registration would leave its newer twin's placeholders unanswered.
  // The older electricity module has no routine for types 1 and 2: a damaged
  // text folder gets the no-routine statement there.
  const std::set<std::pair<std::string, int>> withoutRoutine = {{"ATEM_FISI_ELE", 1}, {"ATEM_FISI_ELE", 2}};
  for (const OlderModule& m : Registry().Older()) {
    for (int t : m.GeneratedTypes) {
      const auto it = m.Routines.find(t);
      const bool has = it != m.Routines.end() && it->second;
      EXPECT_EQ(has, !withoutRoutine.count({m.Name, t})) << m.Name << " type " << t;
    }
  }
}

TEST_F(RegistrySweepTest, PlaceholderTypesLeaveTheStatementEmpty) {
  const EntryResult made = CreateProbNewer(*Registry().FindNewer("ANEU_MATE_NRP"), ReadProblemCode("0940000000050101"));
  EXPECT_EQ(made.Statement, "");
  EXPECT_EQ(made.Solution, "");
  // Re-creation then takes the older module, which has no routine for it either.
  const auto p = Generate("ANEU_MATE_NRP", 94, 0, 5, 1);
  EXPECT_NE(p.Statement.find("ATEM__MATE__NRP. "), std::string::npos) << p.Statement;
}

}  // namespace

// The plane geometry module's catalogue and entry, and the sweep over every
// type it generates (with the numbers module's two complex plane types, which
// draw on the same grid).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/generation/catalogue.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/offered_types.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

// The types the module offers (its own and the conics 6 to 11, which the
// older module writes), each with the kind of its record.
std::map<int, std::string> OfferedKinds() {
  std::map<int, std::string> kinds;
  for (const auto& [type, record] : gen_test::Offered("ANEU_MATE_GA2")) kinds[type] = record.substr(0, 1);
  return kinds;
}

class PlaneGeometryCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
};

// The types it lists are checked with every module's in module_catalogue_test.cpp.
TEST_F(PlaneGeometryCatalogueTest, ListsTheGeneratingTypesInOrderWithOneHeaderPerTopic) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedMathsTexts());
  BuildProbCatalog();
  std::vector<int> types;
  std::set<std::string> topics;
  int headers = 0;
  for (const std::string& r : gen_test::ModuleRecords("ANEU_MATE_GA2")) {
    if (txt::Mid(r, 232, 1) == "5") {
      ++headers;
      // One header per topic, each before the first record of its topic.
      EXPECT_TRUE(topics.insert(txt::Trim(txt::Mid(r, 72, 80))).second) << r;
      continue;
    }
    types.push_back(std::stoi(txt::Mid(r, 233, 3)));
    EXPECT_TRUE(topics.count(txt::Trim(txt::Mid(r, 72, 80)))) << r;
  }
  EXPECT_TRUE(std::is_sorted(types.begin(), types.end()));
  EXPECT_EQ(headers, 5);

  // The complex plane types of the numbers module sit in their topic.
  std::map<int, std::string> complexTopic;
  for (const std::string& r : gen_test::ModuleRecords("ANEU_MATE_NRP"))
    if (txt::Mid(r, 232, 1) != "5") complexTopic[std::stoi(txt::Mid(r, 233, 3))] = txt::Trim(txt::Mid(r, 72, 80));
  EXPECT_EQ(complexTopic[139], "Complex numbers");
  EXPECT_EQ(complexTopic[140], "Complex numbers");
}

TEST_F(PlaneGeometryCatalogueTest, WithTextsForEveryNumberThePlaceholdersAreListedAndFifteenIsNot) {
  std::string texts = testing_support::CrLf({"[Asig]=Mathematics", "[T_GA2]=Plane geometry"});
  for (int t = 1; t <= Registry().FindNewer("ANEU_MATE_GA2")->TypeCount; ++t)
    texts += testing_support::CrLf({"[D_GA2_" + std::to_string(t) + "]=Description " + std::to_string(t),
                                    "[S_GA2_" + std::to_string(t) + "]=Title " + std::to_string(t)});
  Write("lang/ENG_MGE_MAT.lmo", texts);
  BuildProbCatalog();
  std::map<int, std::string> listed;
  for (const std::string& r : gen_test::ModuleRecords("ANEU_MATE_GA2"))
    if (txt::Mid(r, 232, 1) != "5") listed[std::stoi(txt::Mid(r, 233, 3))] = txt::Mid(r, 232, 1);
  EXPECT_EQ(listed, OfferedKinds());
}

class PlaneGeometryEntryTest : public gen_test::GeneratorsTest {
 protected:
  NewerModule& Module() { return *Registry().FindNewer("ANEU_MATE_GA2"); }
};

TEST_F(PlaneGeometryEntryTest, NumbersWithoutRoutineAndPlaceholders) {
  const SharedTextTable& t = SharedTexts();
  for (const std::string type : {"015", "000"}) {
    const EntryResult made = CreateProbNewer(Module(), ReadProblemCode(type + "0000000050101"));
    EXPECT_EQ(made.Statement, "<" + t.ErrInModuleText + " ANEU__MATE__GA2:. " + t.ErrNoRoutineText + type + ">&LF");
    EXPECT_EQ(made.Solution, "&LF");
    // Through re-creation (no S_ text for it) the older twin answers.
    const auto p = gen_test::Generate("ANEU_MATE_GA2", std::stoi(type), 0, 5, 1);
    EXPECT_NE(p.Statement.find("ATEM__MATE__GA2. "), std::string::npos) << p.Statement;
  }
  for (int type = 6; type <= 11; ++type) {
    const EntryResult made = CreateProbNewer(Module(), ReadProblemCode(txt::ZeroPad(type, 3) + "0000000050101"));
    EXPECT_EQ(made.Statement, "") << type;
  }
}

TEST_F(PlaneGeometryEntryTest, EveryTypeKindAndItemCountMakesACleanProblem) {
  // Module, type and its number of kinds.
  const std::tuple<const char*, int, int> kTypes[] = {
      {"ANEU_MATE_GA2", 1, 8},  {"ANEU_MATE_GA2", 2, 8},   {"ANEU_MATE_GA2", 3, 11},
      {"ANEU_MATE_GA2", 4, 9},  {"ANEU_MATE_GA2", 5, 10},  {"ANEU_MATE_GA2", 13, 1},
      {"ANEU_MATE_GA2", 14, 1}, {"ANEU_MATE_GA2", 16, 1},  {"ANEU_MATE_GA2", 17, 1},
      {"ANEU_MATE_NRP", 139, 1}, {"ANEU_MATE_NRP", 140, 1}};
  for (const auto& [module, type, kinds] : kTypes) {
    std::vector<int> variants;
    for (int v = 0; v <= 2 * kinds; ++v) variants.push_back(v);
    variants.push_back(8999);
    for (int variant : variants)
      for (int items : {1, 3, 30})
        for (std::uint64_t seed : {1u, 2u}) {
          const auto p = gen_test::Generate(module, type, variant, items, seed * 7919 + variant * 31 + items);
          const std::string where = std::string(module) + " type " + std::to_string(type) + " variant " +
                                    std::to_string(variant) + " items " + std::to_string(items);
          gen_test::ExpectCleanProblem(p, where);
          EXPECT_TRUE(txt::StartsWith(p.Solution, "&SP=")) << where << ": " << p.Solution;
        }
  }
}

}  // namespace

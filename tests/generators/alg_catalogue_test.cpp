// The linear algebra module's catalogue: first of the newer modules, its
// records together under six topics; and the statement of a type without routine.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/generation/catalogue.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/generation/problem_context.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

class LinearAlgebraCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::ResetProgramState();
    PrepareGenerators();
    Ctx().ProbMaxItems = 0;
  }
  void TearDown() override { testing_support::ResetProgramState(); }

  // The catalogue's elements in order: module name and record.
  static std::vector<std::pair<std::string, std::string>> Elements() {
    std::vector<std::pair<std::string, std::string>> out;
    for (int i = 1; i <= Catalogue().ProbCatalogCount; ++i) {
      const std::string& e = Catalogue().ProbCatalog[i];
      out.emplace_back(CatalogueModule(e), CatalogueRecord(e));
    }
    return out;
  }
};

// The types it lists, with the most items its problems carry from the start
// of a fresh pass ("000"), are checked with every module's in
// module_catalogue_test.cpp.
TEST_F(LinearAlgebraCatalogueTest, ComesFirstUnderSixTopics) {
  BuildProbCatalog();
  const auto elements = Elements();
  ASSERT_FALSE(elements.empty());
  EXPECT_EQ(elements.front().first, "ANEU_MATE_ALG");
  int lastType = 0;
  std::set<std::string> topics;
  bool otherModuleSeen = false;
  for (const auto& [module, r] : elements) {
    if (module != "ANEU_MATE_ALG") {
      otherModuleSeen = true;
      continue;
    }
    EXPECT_FALSE(otherModuleSeen) << "the module's records stand together at the start";
    ASSERT_EQ(txt::Len(r), 400u) << r;
    if (txt::Mid(r, 232, 1) == "5") {
      EXPECT_TRUE(topics.insert(txt::Mid(r, 72, 80)).second) << "one header per topic: " << r;
      continue;
    }
    EXPECT_TRUE(topics.count(txt::Mid(r, 72, 80))) << "a type after its topic's header: " << r;
    const int type = std::stoi(txt::Mid(r, 233, 3));
    EXPECT_LT(lastType, type) << "ascending types";
    lastType = type;
  }
  EXPECT_EQ(topics.size(), 6u);
}

// The maximum a list generated before the build declared reaches no record:
// the kept types carry the module's opening "000" as on a fresh start, and the
// whole catalogue is the same.
TEST_F(LinearAlgebraCatalogueTest, AProblemGeneratedBeforeLeavesTheRecordsAsTheyWere) {
  BuildProbCatalog();
  const auto fresh = Elements();
  gen_test::Generate("ANEU_MATE_ALG", 19, 0, 5, 1);
  ASSERT_EQ(Ctx().ProbMaxItems, 27);
  BuildProbCatalog();
  EXPECT_EQ(Elements(), fresh);
  for (const auto& [module, r] : Elements()) {
    if (module != "ANEU_MATE_ALG" || txt::Mid(r, 232, 1) == "5") continue;
    const int type = std::stoi(txt::Mid(r, 233, 3));
    if (type <= 18) {
      EXPECT_EQ(txt::Mid(r, 236, 3), "000") << type;
    }
  }
}

TEST_F(LinearAlgebraCatalogueTest, ATypeWithoutRoutineGetsTheNoRoutineStatement) {
  NewerModule& alg = *Registry().FindNewer("ANEU_MATE_ALG");
  // The number after the module's last type, and 0.
  const std::string past = txt::ZeroPad(alg.TypeCount + 1, 3);
  for (const std::string& code : {past + "0010000050101", std::string("0000010000050101")}) {
    const EntryResult made = CreateProbNewer(alg, ReadProblemCode(code));
    EXPECT_NE(made.Statement.find("ANEU__MATE__ALG:"), std::string::npos) << made.Statement;
    EXPECT_NE(made.Statement.find(code.substr(0, 3) + ">&LF"), std::string::npos) << made.Statement;
    EXPECT_EQ(made.Solution, "&LF");
  }
  // Through re-creation the missing short title sends it to the older module.
  for (int type : {alg.TypeCount + 1}) {
    const auto p = gen_test::Generate("ANEU_MATE_ALG", type, 0, 5, 1);
    EXPECT_NE(p.Statement.find("ATEM__MATE__ALG. "), std::string::npos) << p.Statement;
  }
}

// Matrices, bases and determinants reach these statements only through their
// placeholders: every variant of each text holds them.
TEST_F(LinearAlgebraCatalogueTest, StatementTextsHoldTheirPlaceholders) {
  const std::map<std::string, std::vector<std::string>> kPlaceholders = {
      {"ParamDeterNulo", {"P"}},
      {"Deter_letras_dado_det", {"DET1", "VDET", "DET2"}},
      {"Param_No_MatInv", {"A", "P"}},
      {"Inv_Param_valorDado", {"A", "P", "V"}},
      {"Param_MatINV", {"A", "P"}},
      {"Vector_camb_base", {"V", "B"}},
      {"Hallar_matr_camb_base", {"B1", "B2", "NB1", "NB2", "RN"}},
      {"Hallar_matr_camb_base_vect", {"B1", "B2", "NB1", "NB2", "RN", "V", "VB"}},
      {"Cayley-Hamilton_Poten", {"A", "P1", "P2"}},
  };
  for (const auto& [key, names] : kPlaceholders) {
    for (int variant = 0; variant < 4; ++variant) {
      const std::string text = GetTextMAT(key, variant);
      const auto present = kit::UnfilledPlaceholders(text);
      for (const std::string& name : names)
        EXPECT_NE(std::find(present.begin(), present.end(), name), present.end()) << key << " lacks %" << name << "%";
    }
    // "%V%" of the change of basis becomes a text ending in "&": a blank must follow it.
    if (key == "Hallar_matr_camb_base_vect") {
      EXPECT_NE(GetTextMAT(key, 0).find("%V% "), std::string::npos);
    }
  }
}

}  // namespace

// The integral module's catalogue: its types in order, each topic's header
// once before its first type; per subject when an education system chooses
// the subjects.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/generation/catalogue.h"
#include "core/text/education_system.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/offered_types.h"
#include "tests/test_support.h"

using testing_support::CrLf;

namespace {

class IntegralCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
  std::vector<std::string> Records() { return gen_test::ModuleRecords("ANEU_MATE_INT"); }
};

// The types it offers, with their kinds and most items, are checked with
// every module's in module_catalogue_test.cpp; here, their order and topics.
TEST_F(IntegralCatalogueTest, ListsTheBuiltTypesInOrderUnderTheirTopic) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedTexts("ENG_MGE_MAT.lmo"));
  BuildProbCatalog();
  const gen_test::OfferedTypes& offers = gen_test::Offered("ANEU_MATE_INT");
  const auto r = Records();
  // A header before the first type of each topic: the indefinite integrals,
  // the areas, volumes and definite integrals, the differential equations,
  // then vector calculus.
  ASSERT_EQ(r.size(), 4 + offers.size());
  EXPECT_EQ(txt::Mid(r[0], 232, 7), "5000000");
  EXPECT_EQ(txt::Mid(r[0], 4, 3), "000");
  EXPECT_EQ(txt::Trim(txt::Mid(r[0], 72, 80)), "Indefinite integrals");
  std::vector<std::string> headers;
  auto offered = offers.begin();
  for (size_t k = 0; k < r.size(); ++k) {
    if (txt::Mid(r[k], 232, 1) == "5") {
      headers.push_back(txt::Trim(txt::Mid(r[k], 72, 80)));
      continue;
    }
    ASSERT_NE(offered, offers.end());
    EXPECT_EQ(std::stoi(txt::Mid(r[k], 233, 3)), offered->first);
    EXPECT_EQ(txt::Trim(txt::Mid(r[k], 7, 65)), "Mathematics");
    EXPECT_FALSE(txt::Trim(txt::Mid(r[k], 152, 80)).empty()) << offered->first;
    EXPECT_FALSE(txt::Trim(txt::Mid(r[k], 239, 160)).empty()) << offered->first;
    const bool equation = offered->first >= 22 && offered->first <= 26;
    const bool vectors = offered->first >= 28 && offered->first <= 30;
    const bool areas = std::set<int>{8, 9, 10, 13, 17, 18, 19, 20, 27}.count(offered->first) > 0;
    EXPECT_EQ(txt::Trim(txt::Mid(r[k], 72, 80)), equation  ? "Differential equations"
                                                 : areas   ? "Areas and volumes"
                                                 : vectors ? "Vector calculus"
                                                           : "Indefinite integrals")
        << offered->first;
    ++offered;
  }
  EXPECT_EQ(headers, (std::vector<std::string>{"Indefinite integrals", "Areas and volumes", "Differential equations",
                                               "Vector calculus"}));
}

// Two subjects that both take maths texts: each type twice, each with its
// subject's own name and texts, and each subject with its own headers, each
// header once.
TEST_F(IntegralCatalogueTest, TwoSubjectsListEachTypeTwice) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedTexts("ENG_MGE_MAT.lmo"));
  Write("lang/calculus.lmo", CrLf({"[Asig]=Calculus", "[T_A]=Integrals", "[D_INT_1]=Immediate", "[S_INT_1]=Immediate",
                                   "[D_INT_16]=Ln and arctan", "[S_INT_16]=Ln and arctan", "[T_B]=Rational integrals",
                                   "[D_INT_6]=Real roots", "[S_INT_6]=Real roots"}));
  Write("lang/analysis.lmo",
        CrLf({"[Asig]=Analysis", "[T_P]=Primitives", "[D_INT_1]=First primitives", "[S_INT_1]=First primitives",
              "[D_INT_6]=Quadratic denominators", "[S_INT_6]=Quadratic denominators",
              "[D_INT_16]=Logarithm and arctangent", "[S_INT_16]=Logarithm and arctangent"}));
  Write("two.sed",
        "<NOMSYS>Two</NOMSYS>"
        "<ASIG><NOM>Calculus</NOM><MODG>calculus.lmo</MODG><IMG>a.jpg</IMG><MODB><MAT></MODB></ASIG>"
        "<ASIG><NOM>Analysis</NOM><MODG>analysis.lmo</MODG><IMG>b.jpg</IMG><MODB><FIS><MAT></MODB></ASIG>");
  SysEdu().SysEduKey = "two.sed";
  LoadSubjectCatalogue();
  LoadSubjectModules();
  BuildProbCatalog();
  std::vector<std::string> seen;
  for (const std::string& r : Records()) {
    const std::string subject = txt::Trim(txt::Mid(r, 7, 65)), topic = txt::Trim(txt::Mid(r, 72, 80));
    if (txt::Mid(r, 232, 1) == "5")
      seen.push_back("header " + subject + " " + topic);
    else
      seen.push_back(std::to_string(std::stoi(txt::Mid(r, 233, 3))) + " " + subject + " " + topic);
  }
  const std::vector<std::string> expected = {"header Calculus Integrals",
                                             "1 Calculus Integrals",
                                             "header Analysis Primitives",
                                             "1 Analysis Primitives",
                                             "header Calculus Rational integrals",
                                             "6 Calculus Rational integrals",
                                             "6 Analysis Primitives",
                                             "16 Calculus Integrals",
                                             "16 Analysis Primitives"};
  EXPECT_EQ(seen, expected);
}

}  // namespace

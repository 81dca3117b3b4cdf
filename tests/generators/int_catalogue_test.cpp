// The integral module's catalogue: a record for every type it generates, in
// type order, each topic's header once before its first type, with the kind
// and most items of the type table; per subject when an education system
// chooses the subjects.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "core/generation/catalogue.h"
#include "core/text/education_system.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/test_support.h"

using testing_support::CrLf;

namespace {

// The types the module offers, each with its kind and the most items its
// record carries (a problem type declares none and keeps the maximum of the
// last type before it that declares one).
const std::map<int, std::string> kOffered = {
    {1, "2027"},  {2, "2009"},  {3, "2008"},  {4, "2027"},  {5, "2010"},  {6, "2018"},  {7, "2027"},
    {8, "3027"},  {9, "3027"},  {10, "3027"}, {11, "3027"}, {12, "3027"}, {13, "3027"}, {14, "2027"}, {15, "2009"}, {16, "2027"}, {17, "3027"}, {18, "3027"}, {19, "3027"}, {20, "3027"}, {21, "2018"},
    {22, "2027"}, {23, "2027"}, {24, "2027"}, {25, "2027"}, {26, "2027"}, {27, "2027"}, {28, "2016"},
    {29, "2016"}, {30, "2016"}, {31, "2027"}};

class IntegralCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
  std::vector<std::string> Records() { return gen_test::ModuleRecords("ANEU_MATE_INT"); }
};

TEST_F(IntegralCatalogueTest, ListsTheBuiltTypesInOrderUnderTheirTopic) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedTexts("ENG_MGE_MAT.lmo"));
  BuildProbCatalog();
  const auto r = Records();
  // A header before the first type of each topic: the indefinite integrals,
  // the areas, volumes and definite integrals, the differential equations,
  // then vector calculus.
  ASSERT_EQ(r.size(), 4 + kOffered.size());
  EXPECT_EQ(txt::Mid(r[0], 232, 7), "5000000");
  EXPECT_EQ(txt::Mid(r[0], 4, 3), "000");
  EXPECT_EQ(txt::Trim(txt::Mid(r[0], 72, 80)), "Indefinite integrals");
  std::vector<std::string> headers;
  auto offered = kOffered.begin();
  for (size_t k = 0; k < r.size(); ++k) {
    if (txt::Mid(r[k], 232, 1) == "5") {
      headers.push_back(txt::Trim(txt::Mid(r[k], 72, 80)));
      continue;
    }
    ASSERT_NE(offered, kOffered.end());
    EXPECT_EQ(std::stoi(txt::Mid(r[k], 233, 3)), offered->first);
    EXPECT_EQ(txt::Mid(r[k], 232, 1) + txt::Mid(r[k], 236, 3), offered->second) << offered->first;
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

// Every newer module's catalogue on the shipped text modules, maths and
// physics alike: each lists exactly the types of its hand-written list
// (tests/generators/common/offered_types.cpp), with the kind and most items
// the list gives, every type under its topic's header and with its texts. A
// type added to a module without its line in the list fails here, and so does
// a module registered without a list. A type added to one module changes no
// other module's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/generation/catalogue.h"
#include "core/generation/module_registry.h"
#include "core/generation/problem_context.h"
#include "core/text/text_util.h"
#include "generators/kit/type_table.h"
#include "generators/registry.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/offered_types.h"
#include "tests/test_support.h"

namespace {

class ModuleCatalogueTest : public gen_test::GeneratorsTest {};

// The module's records: each type's kind and most items, each header checked
// to come once per topic and subject, before the topic's first type and with
// no type number, each type record checked for its subject and texts.
gen_test::OfferedTypes ListedTypes(const NewerModule& m) {
  const std::string subject = m.FamilyTag == "<MAT>" ? "Mathematics" : "Physics";
  gen_test::OfferedTypes listed;
  std::set<std::string> headers;
  for (const std::string& r : gen_test::ModuleRecords(m.Name)) {
    const std::string topic = txt::Left(r, 3) + txt::Mid(r, 7, 65);
    if (txt::Mid(r, 232, 1) == "5") {
      EXPECT_TRUE(headers.insert(topic).second) << m.Name << ": a topic's header twice: " << r;
      EXPECT_EQ(txt::Mid(r, 4, 3), "000") << m.Name << ": a topic's header carries a type number: " << r;
      continue;
    }
    EXPECT_TRUE(headers.count(topic)) << m.Name << ": a type before its topic's header: " << r;
    EXPECT_EQ(txt::Trim(txt::Mid(r, 7, 65)), subject) << r;
    EXPECT_FALSE(txt::Trim(txt::Mid(r, 152, 80)).empty()) << m.Name << ": no short title: " << r;
    EXPECT_FALSE(txt::Trim(txt::Mid(r, 239, 160)).empty()) << m.Name << ": no description: " << r;
    listed[std::stoi(txt::Mid(r, 233, 3))] = txt::Mid(r, 232, 1) + txt::Mid(r, 236, 3);
  }
  return listed;
}

TEST_F(ModuleCatalogueTest, EveryModuleListsTheTypesOfItsListWithTheirKindAndMostItems) {
  BuildProbCatalog();
  std::set<std::string> registered;
  for (const NewerModule& m : Registry().Newer()) {
    registered.insert(m.Name);
    const auto offers = gen_test::EveryModuleOffers().find(m.Name);
    if (offers == gen_test::EveryModuleOffers().end()) {
      ADD_FAILURE() << m.Name << " has no list of the types it offers in tests/generators/common/offered_types.cpp";
      continue;
    }
    const gen_test::OfferedTypes listed = ListedTypes(m);
    std::set<int> types;
    for (const auto& [type, record] : listed) types.insert(type);
    for (const auto& [type, record] : offers->second) types.insert(type);
    for (int type : types) {
      const auto inCatalogue = listed.find(type), inList = offers->second.find(type);
      const std::string written = inCatalogue == listed.end() ? "no record" : "\"" + inCatalogue->second + "\"";
      const std::string expected = inList == offers->second.end() ? "no line" : "\"" + inList->second + "\"";
      if (written != expected)
        ADD_FAILURE() << m.Name << " type " << type << ": the catalogue writes " << written
                      << ", its line in tests/generators/common/offered_types.cpp says " << expected;
    }
  }
  for (const auto& [module, offered] : gen_test::EveryModuleOffers())
    EXPECT_TRUE(registered.count(module)) << module << " is listed but not registered";
}

// A type added at the end of one module's table (its number counted, its
// table line, its texts), for as long as it lives.
class AddedType {
 public:
  AddedType(NewerModule& m, const kit::TypeEntry& line) : module_(m), count_(m.TypeCount) {
    ++m.TypeCount;
    m.Routines.resize(static_cast<size_t>(m.TypeCount) + 1);
    kit::RegisterTypeTable(m.Name, {line});
  }
  ~AddedType() {
    module_.TypeCount = count_;
    module_.Routines.resize(static_cast<size_t>(count_) + 1);
  }
  AddedType(const AddedType&) = delete;
  AddedType& operator=(const AddedType&) = delete;

 private:
  NewerModule& module_;
  int count_;
};

// Where two lists of records part: the first record that differs, as it was and as it is.
std::string FirstDifference(const std::vector<std::string>& was, const std::vector<std::string>& is) {
  for (size_t i = 0; i < std::max(was.size(), is.size()); ++i) {
    const std::string a = i < was.size() ? txt::TrimRight(was[i]) : "(none)";
    const std::string b = i < is.size() ? txt::TrimRight(is[i]) : "(none)";
    if (a != b) return "record " + std::to_string(i + 1) + " was\n  " + a + "\nand is\n  " + b;
  }
  return "the same records";
}

class AddedTypeCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
    // The shipped texts, and those of a type after the last of every module.
    std::string mat = gen_test::ShippedTexts("ENG_MGE_MAT.lmo"), fis = gen_test::ShippedTexts("ENG_MGE_FIS.lmo");
    for (const NewerModule& m : Registry().Newer()) {
      const std::string key = m.TopicCode + "_" + std::to_string(m.TypeCount + 1);
      (m.FamilyTag == "<MAT>" ? mat : fis) += "[D_" + key + "]=An added list\r\n[S_" + key + "]=Added\r\n";
    }
    Write("lang/ENG_MGE_MAT.lmo", mat);
    Write("lang/ENG_MGE_FIS.lmo", fis);
  }

  static std::map<std::string, std::vector<std::string>> RecordsByModule() {
    BuildProbCatalog();
    std::map<std::string, std::vector<std::string>> out;
    for (const NewerModule& m : Registry().Newer()) out[m.Name] = gen_test::ModuleRecords(m.Name);
    return out;
  }
};

// A newcomer's list type in one module is listed there and leaves every other
// module's records as they were, whichever module it joins: the problems of
// the next module carry that module's own opening, not the new maximum.
TEST_F(AddedTypeCatalogueTest, AListTypeAddedToOneModuleLeavesEveryOtherModuleAlone) {
  const auto before = RecordsByModule();
  for (NewerModule& m : Registry().Newer()) {
    const int added = m.TypeCount + 1;
    std::map<std::string, std::vector<std::string>> after;
    {
      using namespace kit::table;
      AddedType type(m, {added, List, 7, nullptr});
      after = RecordsByModule();
    }
    bool listed = false;
    for (const std::string& r : after[m.Name])
      listed = listed || txt::Mid(r, 232, 7) == "2" + txt::ZeroPad(added, 3) + "007";
    EXPECT_TRUE(listed) << m.Name << " does not list its added type " << added;
    for (const auto& [other, records] : before)
      if (other != m.Name && after[other] != records)
        ADD_FAILURE() << "a type added to " << m.Name << " changed " << other << ": "
                      << FirstDifference(records, after[other]);
  }
}

}  // namespace

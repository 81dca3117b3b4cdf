// Every newer module's catalogue on the shipped text modules, maths and
// physics alike: each lists exactly the types of its hand-written list
// (tests/generators/common/offered_types.cpp), with the kind and most items
// the list gives, every type under its topic's header and with its texts. A
// type added to a module without its line in the list fails here, and so does
// a module registered without a list.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/generation/catalogue.h"
#include "core/generation/module_registry.h"
#include "core/text/text_util.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/offered_types.h"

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

}  // namespace

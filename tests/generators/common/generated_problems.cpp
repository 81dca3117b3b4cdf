/*
 * Seeds the program's random generator before every generation so that a test can re-create one
 * problem from a seed. Newer modules go through GenerateProblem with a filled ProblemRecord; older
 * modules are called directly with a problem code built from the same fields. GeneratorsTest
 * resets program state around each test and prepares the generators first. Entries cuts a
 * statement or solution into its lettered items.
 */
#include "tests/generators/common/generated_problems.h"

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/generation/generate_problem.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/generation/problem_record.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "platform/random.h"
#include "tests/test_support.h"

namespace gen_test {

void GeneratorsTest::SetUp() {
  testing_support::ResetProgramState();
  PrepareGenerators();
}

void GeneratorsTest::TearDown() { testing_support::ResetProgramState(); }

Problem GenerateInGroup(const std::string& module, int type, int variant, int items, int groupSize, int groupIndex,
                        std::uint64_t seed) {
  // Only the argument order differs: the seed moves from the end to before the group fields.
  return Generate(module, type, variant, items, seed, groupSize, groupIndex);
}

Problem Generate(const std::string& module, int type, int variant, int items, std::uint64_t seed, int groupSize,
                 int groupIndex) {
  // Every random draw made during generation follows from this seed, so the same seed and fields
  // give the same problem.
  platform::SeedRandom(seed);
  ProblemRecord r;
  r.ModuleName = module;
  r.TypeNumber = type;
  r.VariantNumber = variant;
  r.ItemCount = items;
  r.GroupSize = groupSize;
  r.GroupIndex = groupIndex;
  GeneratedProblem made = GenerateProblem(r);
  return {std::move(made.Statement), std::move(made.Solution), made.RoutineFound, std::move(made.MissedKeys)};
}

Problem GenerateOlder(const std::string& module, int type, int variant, std::uint64_t seed, int items, int groupSize,
                      int groupIndex) {
  platform::SeedRandom(seed);
  char code[32];
  // The code is fixed-width digits: the type in three, then "001", the variant in four, and items,
  // group size and group index in two each; type 5, variant 12, 3 items, problem 1 of 1 gives
  // "0050010012030101".
  std::snprintf(code, sizeof code, "%03d001%04d%02d%02d%02d", type, variant, items, groupSize, groupIndex);
  const EntryResult made = CreateProbOlder(*Registry().FindOlder(module), ReadProblemCode(code));
  // The older routine reports no missed keys and always counts as found.
  return {made.Statement, made.Solution, true, {}};
}

std::vector<Entry> Entries(const std::string& list) {
  static const std::regex kLabel(R"(&SP=\d+(?:\.\d+)?: ?(?:#RWS\(L#RW1\((?:#RW1\)#RW2\((?:#RW2\)#RW3\()?)?)?(?:&-I)?&\+B([a-z])\)(?:  \[\d+\])?&-B)");
  std::vector<Entry> entries;
  std::vector<std::pair<size_t, size_t>> spans;  // label start, text start
  std::vector<char> letters;
  for (auto it = std::sregex_iterator(list.begin(), list.end(), kLabel); it != std::sregex_iterator(); ++it) {
    // The label itself is excluded: an entry's text starts where its label's match ends, and the
    // next label's start closes it.
    spans.emplace_back(it->position(), it->position() + it->length());
    letters.push_back((*it)[1].str()[0]);
  }
  for (size_t k = 0; k < spans.size(); ++k) {
    const size_t end = k + 1 < spans.size() ? spans[k + 1].first : list.size();
    // The trailing "&LF" line ends are stripped repeatedly before trimming; an item wrapped wholly
    // in "&+I" ... "&-I" then loses those six characters and is trimmed again.
    std::string text = list.substr(spans[k].second, end - spans[k].second);
    while (txt::Right(text, 3) == "&LF") text.resize(text.size() - 3);
    text = txt::Trim(text);
    if (txt::StartsWith(text, "&+I") && txt::Right(text, 3) == "&-I") text = txt::Trim(text.substr(3, text.size() - 6));
    entries.push_back({letters[k], text});
  }
  return entries;
}

std::string ShippedMathsTexts() {
  std::ifstream in(testing_support::BuiltProgramFolder() / "lang" / "ENG_MGE_MAT.lmo", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace gen_test

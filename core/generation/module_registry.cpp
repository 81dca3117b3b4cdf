/*
 * Builds the module table once: each row of Rows yields a newer module named ANEU_<family>_<topic>
 * and an older twin ATEM_<family>_<topic>, and both are kept in two vectors in row order. A newer
 * module gets one routine slot per type number, with its placeholder types' routines already
 * installed. An older module gets only the list of numbers it may generate. Routines are installed
 * later through SetNewerRoutine and SetOlderRoutine, which throw for slots the row data rules out.
 * Registry gives the one instance, which is built on its first call.
 */
#include "core/generation/module_registry.h"

#include <algorithm>
#include <stdexcept>

#include "core/generation/type_declaration.h"

namespace {

// Both ends are included: Range(6, 11) gives 6, 7, 8, 9, 10, 11, and a `from` greater than `to`
// gives an empty list.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

// Concatenates the parts in order and keeps duplicates: Join({{2, 5, 6}, Range(8, 10)}) gives 2,
// 5, 6, 8, 9, 10.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// One module pair's data. Maths picks the MATE or FISI family. The three lists carry over
// unchanged to the newer module's WithoutRoutine and Placeholders and to the older module's
// GeneratedTypes.
struct ModuleRow {
  const char* Topic;
  bool Maths;
  int TypeCount;
  std::vector<int> WithoutRoutine;
  std::vector<int> Placeholders;
  std::vector<int> OlderGenerates;
};

std::vector<ModuleRow> Rows() {
  return {
      {"ALG", true, 24, {}, {}, {}},
      {"ECU", true, 60, {14}, {15, 22, 23, 25, 26, 48, 49, 50, 59}, {15, 23, 59}},
      {"GA2", true, 17, {15}, Range(6, 11), Range(6, 11)},
      {"GA3", true, 8, {}, {}, {}},
      {"GDE", true, 14, {}, Join({{2, 5, 6}, Range(8, 14)}), {2, 3, 5, 6, 8, 9, 10, 11, 14}},
      {"INT", true, 31, {}, {10, 11, 12}, {10, 11, 12}},
      {"LFD", true, 68, {}, {7}, {7}},
      {"NRP", true, 142, {}, {44, 45, 46, 47, 49, 50, 51, 93, 94, 107, 108, 109, 110, 128}, {}},
      {"PES", true, 31, {}, Range(4, 24), {4, 15, 16, 17, 18}},
      {"TRI", true, 10, {}, Range(5, 8), {5, 6}},
      {"CIN", false, 28, {9}, {4, 6, 7, 28}, {1, 2, 3, 4, 6, 7, 11}},
      {"DIN", false, 9, {}, {2}, Range(2, 7)},
      {"ELE", false, 18, {}, {9, 16, 17}, Join({Range(1, 5), {10, 11, 12, 15}})},
      {"GRA", false, 6, {}, {5}, Range(1, 4)},
      {"MOD", false, 6, {}, {}, {2, 3, 4}},
      {"OPT", false, 4, {}, {}, {3, 4}},
      {"TEP", false, 10, {1, 2, 3}, {8, 9}, Range(4, 10)},
      {"VOS", false, 9, {}, {5, 6, 7}, Range(1, 8)},
  };
}

// A linear search, so each membership test walks the whole list on a miss.
bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

bool NewerModule::IsPlaceholder(int type) const { return Has(Placeholders, type); }

ModuleRegistry::ModuleRegistry() {
  for (const ModuleRow& row : Rows()) {
    const std::string family = row.Maths ? "MATE" : "FISI";
    NewerModule m;
    m.Name = "ANEU_" + family + "_" + row.Topic;
    m.FamilyTag = row.Maths ? "<MAT>" : "<FIS>";
    // The casts give both branches of the conditional one function pointer type.
    m.Lookup = row.Maths ? static_cast<FamilyLookup>(&GetTextMAT) : static_cast<FamilyLookup>(&GetTextFIS);
    m.TopicCode = row.Topic;
    m.TypeCount = row.TypeCount;
    m.WithoutRoutine = row.WithoutRoutine;
    m.Placeholders = row.Placeholders;
    m.OlderTwin = "ATEM_" + family + "_" + row.Topic;
    // One slot more than TypeCount, so a type number indexes Routines directly and slot 0 stays
    // empty.
    m.Routines.resize(row.TypeCount + 1);
    // Placeholders answer the catalogue and write nothing; a module may install
    // its own declaration for them later.
    for (int t : row.Placeholders) m.Routines[t] = PlaceholderRoutine("3");
    newer_.push_back(std::move(m));

    OlderModule o;
    o.Name = "ATEM_" + family + "_" + row.Topic;
    o.GeneratedTypes = row.OlderGenerates;
    older_.push_back(std::move(o));
  }
}

NewerModule* ModuleRegistry::FindNewer(std::string_view name) {
  for (auto& m : newer_)
    if (m.Name == name) return &m;
  return nullptr;
}

OlderModule* ModuleRegistry::FindOlder(std::string_view name) {
  for (auto& m : older_)
    if (m.Name == name) return &m;
  return nullptr;
}

void ModuleRegistry::SetNewerRoutine(std::string_view module, int type, TypeRoutine routine) {
  NewerModule* m = FindNewer(module);
  // A number listed in WithoutRoutine is refused even when it lies inside 1..TypeCount, so such a
  // type never holds a routine.
  if (!m || type < 1 || type > m->TypeCount || Has(m->WithoutRoutine, type))
    throw std::logic_error("no such type routine slot: " + std::string(module) + " " + std::to_string(type));
  m->Routines[type] = std::move(routine);
}

void ModuleRegistry::SetOlderRoutine(std::string_view module, int type, TypeRoutine routine) {
  OlderModule* m = FindOlder(module);
  // An older module accepts only the numbers in its GeneratedTypes; with an empty list, as the ALG
  // row has, every call throws.
  if (!m || !Has(m->GeneratedTypes, type))
    throw std::logic_error("no such type routine slot: " + std::string(module) + " " + std::to_string(type));
  m->Routines[type] = std::move(routine);
}

void ModuleRegistry::SetOpeningMaxItems(std::string_view module, int maxItems) {
  NewerModule* m = FindNewer(module);
  if (!m) throw std::logic_error("no such module: " + std::string(module));
  m->OpeningMaxItems = maxItems;
}

ModuleRegistry& Registry() {
  // A function-local static, so it is built on the first call and shared by every later one.
  static ModuleRegistry registry;
  return registry;
}

TypeRoutine PlaceholderRoutine(const std::string& kind) {
  // Captures kind by copy. It passes no item maximum, so the type keeps the maximum declared
  // before it.
  return [kind] { DeclareType(kind); };
}

// The entries of the generator modules. Every newer module lists its types
// through NewerCatalogueList and generates through CreateProbNewer, every older
// one generates through CreateProbOlder; the module's own data steers them. A
// type routine reads the problem code's fields from the problem context and
// leaves its markup there; the entry hands it back as a value.
#pragma once

#include <string>

#include "core/generation/module_registry.h"
#include "core/generation/problem_record.h"

// The module name, ":" and the module's 400-character catalogue records.
std::string NewerCatalogueList(NewerModule& module);

// What a module call generated. TextsFound is false when a generator text
// lookup missed its key since re-creation last set ProbRoutineFound: for a
// newer module the type's short title ("S_" key) or any wording its routine
// looked up.
struct EntryResult {
  std::string Statement;
  std::string Solution;
  bool TextsFound = true;
};

EntryResult CreateProbNewer(NewerModule& module, const ProblemCodeFields& code);
EntryResult CreateProbOlder(OlderModule& module, const ProblemCodeFields& code);

// Which entry writes a statement: a newer module's names itself as its
// catalogue list begins ("ANEU__MATE__LFD:. No routine ..."), an older
// module's by its name alone ("ATEM__MATE__NRP. No routine ...").
enum class EntryKind { Newer, Older };

// The statement of a type without a routine.
std::string NoRoutineStatement(EntryKind entry, const std::string& moduleName, const std::string& probType);

// The module whose entry is running (nullptr between calls).
const NewerModule* RunningNewerModule();

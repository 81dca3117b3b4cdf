// The entries of the generator modules. Every newer module answers through
// CreateProbNewer (catalogue or generate mode), every older one through
// CreateProbOlder (generate mode); the module's own data steers them.
#pragma once

#include <string>

#include "core/generation/module_registry.h"

// Catalogue mode returns the module name, ":" and its 400-character records;
// generate mode writes statement and solution and returns "".
std::string CreateProbNewer(NewerModule& module, const std::string& command, std::string& statement,
                            std::string& solution, bool catalogueFlag);
std::string CreateProbOlder(OlderModule& module, const std::string& command, std::string& statement,
                            std::string& solution);

// Which entry writes a statement: a newer module's names itself as its
// catalogue list begins ("ANEU__MATE__LFD:. No routine ..."), an older
// module's by its name alone ("ATEM__MATE__NRP. No routine ...").
enum class EntryKind { Newer, Older };

// The statement of a type without a routine.
std::string NoRoutineStatement(EntryKind entry, const std::string& moduleName, const std::string& probType);

// The module whose entry is running (nullptr between calls).
const NewerModule* RunningNewerModule();

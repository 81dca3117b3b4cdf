/*
 * Turns each table line into a registered type routine: KindCode gives the kind's code,
 * TypeRoutineOf wraps the declaration and the module routine, and RegisterTypeTable installs them,
 * setting the opening maximum first when one is given.
 */
#include "generators/kit/type_table.h"

#include <optional>

#include "core/generation/module_registry.h"
#include "core/generation/type_declaration.h"

namespace kit {

const char* KindCode(TypeKind kind) {
  switch (kind) {
    case TypeKind::Question: return "1";
    case TypeKind::Exercise: return "2";
    // Problem, and any value outside the enum, fall through to "3".
    case TypeKind::Problem: break;
  }
  return "3";
}

std::function<void()> TypeRoutineOf(const TypeEntry& entry) {
  // kNoMaximum becomes an empty optional, so DeclareType receives no maximum rather than -1.
  const std::optional<int> most = entry.MaxItems == kNoMaximum ? std::nullopt : std::optional<int>(entry.MaxItems);
  // Kind, maximum and routine are captured by value, so the closure does not depend on the table
  // outliving it.
  return [kind = entry.Kind, most, run = entry.Routine] {
    // The module routine runs only when DeclareType returns false and a routine was given.
    if (!DeclareType(KindCode(kind), most) && run) run();
  };
}

void RegisterTypeTable(std::string_view module, const std::vector<TypeEntry>& table) {
  ModuleRegistry& registry = Registry();
  for (const TypeEntry& entry : table) registry.SetNewerRoutine(module, entry.Type, TypeRoutineOf(entry));
}

void RegisterTypeTable(std::string_view module, KeptFrom opening, const std::vector<TypeEntry>& table) {
  // The opening maximum is set before any line of the table is installed.
  Registry().SetOpeningMaxItems(module, opening.MaxItems);
  RegisterTypeTable(module, table);
}

}  // namespace kit

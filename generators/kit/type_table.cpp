#include "generators/kit/type_table.h"

#include "core/generation/module_registry.h"
#include "core/generation/type_declaration.h"

namespace kit {

const char* KindCode(TypeKind kind) {
  switch (kind) {
    case TypeKind::Question: return "1";
    case TypeKind::Exercise: return "2";
    case TypeKind::Problem: break;
  }
  return "3";
}

std::function<void()> TypeRoutineOf(const TypeEntry& entry) {
  return [kind = entry.Kind, most = entry.MaxItems, run = entry.Routine] {
    const bool catalogue = most == kNoMaximum ? DeclareType(KindCode(kind)) : DeclareType(KindCode(kind), most);
    if (!catalogue && run) run();
  };
}

void RegisterTypeTable(std::string_view module, const std::vector<TypeEntry>& table) {
  ModuleRegistry& registry = Registry();
  for (const TypeEntry& entry : table) registry.SetNewerRoutine(module, entry.Type, TypeRoutineOf(entry));
}

}  // namespace kit

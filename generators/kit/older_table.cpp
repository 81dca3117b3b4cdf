/*
 * Registers an older module's routines by passing each table entry's type and routine to the
 * module registry, in table order.
 */
#include "generators/kit/older_table.h"

#include "core/generation/module_registry.h"

namespace kit {

void RegisterOlderTable(std::string_view module, const std::vector<OlderEntry>& table) {
  ModuleRegistry& registry = Registry();
  for (const OlderEntry& entry : table) registry.SetOlderRoutine(module, entry.Type, entry.Routine);
}

}  // namespace kit

// An older module's table: the problem types it writes and the routine of
// each, registered with one call from its folder's <module>_types.cpp. An
// older module has no catalogue: re-creation runs its routine when the newer
// twin leaves the statement empty or misses a text.
//
//   kit::RegisterOlderTable("ATEM_MATE_TRI", {
//       {5, SolveTriangle},
//       {6, HeightsAndDistances},
//   });
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace kit {

struct OlderEntry {
  int Type = 0;
  std::function<void()> Routine;
};

// Installs the routine of every line of the table into the module registry.
// An unknown module or a type number the module does not write is a
// programming error (std::logic_error).
void RegisterOlderTable(std::string_view module, const std::vector<OlderEntry>& table);

}  // namespace kit

#pragma once

#include <optional>
#include <string>

// In catalogue mode a type routine only declares its type: its kind ("1"
// question, "2" exercise, "3" problem), for kinds "1" and "2" the most lettered
// items, and the subject text (the family module's "Asig"). The most items are
// set in both modes, so that a list reads them back for its item count; a type
// that declares none keeps the one declared before it (in the catalogue, before
// it in its module, or the module's OpeningMaxItems). Returns true in
// catalogue mode, and the routine then returns at once:
//   if (DeclareType("2", 20)) return;
bool DeclareType(const std::string& kind, std::optional<int> maxItems = std::nullopt);

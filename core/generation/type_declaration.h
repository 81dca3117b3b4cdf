#pragma once

#include <string>

// In catalogue mode a type routine only declares its type: its kind ("1"
// question, "2" exercise, "3" problem), for kinds "1" and "2" the most lettered
// items, and the subject text (the family module's "Asig"). The most items are
// set in both modes, so that a list reads them back for its item count. Returns
// true in catalogue mode, and the routine then returns at once:
//   if (DeclareType("2", "020")) return;
bool DeclareType(const std::string& kind, const std::string& maxItems = "");
// The same with the most items as a whole number; the catalogue record writes
// it in three digits.
bool DeclareType(const std::string& kind, int maxItems);

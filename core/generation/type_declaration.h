#pragma once

#include <string>

// In catalogue mode a type routine only declares its type: its kind ("1"
// question, "2" exercise, "3" problem), for kinds "1" and "2" the most lettered
// items, and the subject text (the family module's "Asig"). Returns true in
// catalogue mode, and the routine then returns at once:
//   if (DeclareType("2", "020")) return;
bool DeclareType(const std::string& kind, const std::string& maxItems = "");

#pragma once

// Installs every built type routine of the generator modules into the module
// registry. Safe to call more than once.
void RegisterAllGenerators();

// Prepares the generators as the program does before its first problem: type
// routines, notation defaults and text modules, and the main window's texts
// that generators write (the no-routine statement, "sin", "and").
void PrepareGenerators();

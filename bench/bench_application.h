// The application object the benchmarks draw with: offscreen, notation
// defaults, markup tables and generators prepared as the program prepares them.
#pragma once

#include <QGuiApplication>
#include <cstdlib>
#include <string>

#include "core/generation/notation.h"
#include "document/collection.h"
#include "generators/registry.h"
#include "render/markup_tables.h"

inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "ombrix_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    auto* a = new QGuiApplication(argc, argv);
    SetNotationDefaults(Notation());
    InitMarkupTables();
    PrepareGenerators();
    return a;
  }();
  (void)app;
}

// An empty collection as the wizard leaves it: numbered from 1 with ")" after
// each number on a grey box, page numbers at the foot, a title and a name line.
inline CollectionHeader& StartCollection(const std::string& title, int solutionPlace) {
  DocumentState& d = Doc();
  d = DocumentState{};
  CollectionHeader& h = d.Header;
  h.PAGINI = h.PROINI = 1;
  h.PROSUF = ")";
  h.POSSOL = solutionPlace;
  h.POSNUMPAG = 11;
  h.COLRESPRO = 12632256;
  h.TITULO = title;
  h.POSTI1 = "Name:";
  return h;
}

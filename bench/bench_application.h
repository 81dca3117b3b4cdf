// What the benchmarks share; the application object, the notation, the
// renderer's tables and the generators are prepared by the benchmarks' main.
#pragma once

#include <string>

#include "document/collection.h"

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

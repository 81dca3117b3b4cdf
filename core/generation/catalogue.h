// The catalogue of problem types: every newer module's catalogue list cut into
// 400-character records, each kept behind its module's name and ":".
#pragma once

#include <string>
#include <vector>

struct CatalogueState {
  std::vector<std::string> ProbCatalog;  // elements 1..ProbCatalogCount are used
  int ProbCatalogCount = 0;              // 0: not built
};

CatalogueState& Catalogue();

constexpr int kCatalogueRecordLength = 400;

void BuildProbCatalog();

// Field access of a catalogue element ("MODULE:" + record); positions count from 1.
std::string CatalogueModule(const std::string& element);
std::string CatalogueRecord(const std::string& element);
std::string CatalogueField(const std::string& element, int position, int width);

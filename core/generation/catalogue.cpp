#include "core/generation/catalogue.h"

#include <cmath>

#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/text/education_system.h"
#include "core/text/text_util.h"

CatalogueState& Catalogue() {
  static CatalogueState state;
  return state;
}

namespace {

void AddModuleList(const std::string& list) {
  CatalogueState& cat = Catalogue();
  const size_t colon = list.find(':');
  const std::string prefix = colon == std::string::npos ? "" : list.substr(0, colon + 1);
  const std::u32string rest = txt::ToU32(colon == std::string::npos ? list : list.substr(colon + 1));
  const auto pieces = static_cast<size_t>(std::nearbyint(static_cast<double>(rest.size()) / kCatalogueRecordLength));
  for (size_t i = 0; i < pieces; ++i) {
    ++cat.ProbCatalogCount;
    if (static_cast<size_t>(cat.ProbCatalogCount) >= cat.ProbCatalog.size())
      cat.ProbCatalog.resize(cat.ProbCatalogCount + 64);
    const size_t from = i * kCatalogueRecordLength;
    const std::u32string piece = from < rest.size() ? rest.substr(from, kCatalogueRecordLength) : std::u32string();
    cat.ProbCatalog[cat.ProbCatalogCount] = prefix + txt::FromU32(piece);
  }
}

// One pass over the modules; false when a subject module lacked its name.
bool BuildOnce() {
  Catalogue().ProbCatalogCount = 0;
  for (NewerModule& m : Registry().Newer()) {
    std::string list;
    try {
      list = NewerCatalogueList(m);
    } catch (const SubjectDescriptionMissing&) {
      return false;
    } catch (...) {
      continue;  // a failing module adds nothing
    }
    AddModuleList(list);
  }
  return true;
}

}  // namespace

void BuildProbCatalog() {
  if (BuildOnce()) return;
  // The chosen system's subject module has no subject name: its message was
  // shown; the catalogue is built without an education system.
  ForgetEducationSystem();
  BuildOnce();
}

std::string CatalogueModule(const std::string& element) {
  const size_t colon = element.find(':');
  return colon == std::string::npos ? "" : element.substr(0, colon);
}

std::string CatalogueRecord(const std::string& element) {
  const size_t colon = element.find(':');
  return colon == std::string::npos ? element : element.substr(colon + 1);
}

std::string CatalogueField(const std::string& element, int position, int width) {
  return txt::Mid(CatalogueRecord(element), position, width);
}

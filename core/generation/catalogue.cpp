/*
 * Builds and reads the catalogue of problem types. Each newer module's catalogue list is cut into
 * fixed-length records, which are stored in Catalogue() behind the module name and its colon.
 * Elements are read back by splitting them at the first colon. Choosing an education system saves
 * the key and empties the catalogue so that it is built again. When a subject module lacks its
 * subject name, GetProblemDescription throws, and BuildProbCatalog builds once more without an
 * education system.
 */
#include "core/generation/catalogue.h"

#include <cmath>
#include <utility>

#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/generation/problem_context.h"
#include "core/text/education_system.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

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
  // The record count is rest.size()/400 rounded to the nearest whole number. Example: 800
  // characters give 2 records, and 640 give 2, the second holding 240 characters.
  const auto pieces = static_cast<size_t>(std::nearbyint(static_cast<double>(rest.size()) / kCatalogueRecordLength));
  for (size_t i = 0; i < pieces; ++i) {
    // Elements start at index 1. The vector grows 64 past the count whenever the count reaches its
    // size, so index ProbCatalogCount is always valid.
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
  // Each pass starts the count at zero, so a second pass overwrites the records of the first.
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

void ChooseEducationSystem(const std::string& key) {
  EducationSystemState& edu = SysEdu();
  platform::SaveSetting("SYSEDU", "cmbtext", key);
  // Choosing the key already in use keeps a built catalogue. The setting is saved in either case.
  if (key == edu.SysEduKey && Catalogue().ProbCatalogCount != 0) return;
  edu.SysEduKey = key;
  if (!key.empty()) {
    LoadSubjectCatalogue();
    // Subject modules are loaded only when the subject catalogue found at least one subject.
    if (edu.SysEduSubjectCount != 0) LoadSubjectModules();
  }
  // A count of zero marks the catalogue as not built.
  Catalogue().ProbCatalogCount = 0;
}

namespace {

// Tells whether the subject lookups made while it lives missed a key, and
// gives ProbRoutineFound back as it was on every way out.
class SubjectLookups {
 public:
  // Sets ProbRoutineFound to true for the lookups and keeps the old value, which the destructor
  // puts back. A lookup that misses therefore shows as false in Missed.
  SubjectLookups() : remembered_(std::exchange(Ctx().ProbRoutineFound, true)) {}
  ~SubjectLookups() { Ctx().ProbRoutineFound = remembered_; }
  SubjectLookups(const SubjectLookups&) = delete;
  SubjectLookups& operator=(const SubjectLookups&) = delete;
  bool Missed() const { return !Ctx().ProbRoutineFound; }

 private:
  bool remembered_;
};

}  // namespace

void GetProblemDescription(int subject, int type, const std::string& moduleNameColon, std::string& subjectText,
                           std::string& shortTitle, std::string& description, DescriptionPlace& place) {
  SubjectLookups lookups;
  const size_t n = txt::Len(moduleNameColon);
  // The code is the last three characters before the colon. Example: "ABCD_MAT:" has length 9, so
  // Mid from position 6 gives "MAT".
  const std::string code = n >= 4 ? txt::Mid(moduleNameColon, n - 3, 3) : "";
  subjectText = GetTextBySubject("Asig", subject);
  // Before the throw, the stored choice is cleared and the message shown, so the next start does
  // not pick the same system again.
  if (subjectText.empty() || lookups.Missed()) {
    platform::SaveSetting("SYSEDU", "cmbtext", "");
    platform::ShowMessage("Error: Descripción de la Asignatura no encontrada");
    throw SubjectDescriptionMissing();
  }
  const std::string t = std::to_string(type);
  description = GetTextBySubject("D_" + code + "_" + t, subject, -1, &place);
  // A missed description empties it and the place and returns before the short title lookup, so
  // shortTitle keeps the caller's value.
  if (lookups.Missed()) {
    description.clear();
    place = DescriptionPlace{};
    return;
  }
  shortTitle = GetTextBySubject("S_" + code + "_" + t, subject);
}

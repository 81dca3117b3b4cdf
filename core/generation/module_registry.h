// The 36 generator modules: 18 newer modules (catalogue and generate modes) and
// their 18 older twins (generate only). A module's type routines are installed
// by its own folder under generators/; a number with no routine installed gives
// the module's no-routine statement.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/generator_texts.h"

// A type routine reads and writes the problem context (Ctx()).
using TypeRoutine = std::function<void()>;

struct NewerModule {
  std::string Name;       // "ANEU_MATE_NRP"
  std::string FamilyTag;  // "<MAT>" or "<FIS>"
  FamilyLookup Lookup;    // GetTextMAT or GetTextFIS
  std::string TopicCode;  // "NRP"
  int TypeCount = 0;
  std::vector<int> WithoutRoutine;  // numbers that never get a routine
  std::vector<int> Placeholders;    // declared in the catalogue, write nothing
  std::string OlderTwin;
  std::vector<TypeRoutine> Routines;  // index 1..TypeCount
  // The most items the catalogue writes for the module's types that declare
  // none, until one of its types declares a maximum: the module's own value,
  // so that what another module declares never reaches its records.
  int OpeningMaxItems = 0;

  bool IsPlaceholder(int type) const;
};

struct OlderModule {
  std::string Name;                // "ATEM_MATE_NRP"
  std::vector<int> GeneratedTypes;  // the numbers this module has routines for
  std::map<int, TypeRoutine> Routines;
};

class ModuleRegistry {
 public:
  ModuleRegistry();

  // In catalogue order.
  std::vector<NewerModule>& Newer() { return newer_; }
  std::vector<OlderModule>& Older() { return older_; }
  NewerModule* FindNewer(std::string_view name);
  OlderModule* FindOlder(std::string_view name);

  // Installs a type routine; an unknown module or number out of range is a
  // programming error and throws std::logic_error.
  void SetNewerRoutine(std::string_view module, int type, TypeRoutine routine);
  void SetOlderRoutine(std::string_view module, int type, TypeRoutine routine);
  // Sets a newer module's OpeningMaxItems; an unknown module throws std::logic_error.
  void SetOpeningMaxItems(std::string_view module, int maxItems);

 private:
  std::vector<NewerModule> newer_;
  std::vector<OlderModule> older_;
};

ModuleRegistry& Registry();

// The routine of a placeholder type: declares the type in catalogue mode and
// writes nothing when generating, so that re-creation takes the older module.
TypeRoutine PlaceholderRoutine(const std::string& kind);

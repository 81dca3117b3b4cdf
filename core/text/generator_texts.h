// Generator text modules: the wording of every newer generator, looked up by key.
// A lookup that misses its key returns "" and reports the miss (missed_keys.h),
// which clears ProbRoutineFound.
#pragma once

#include <string>
#include <vector>

#include "core/text/text_store.h"

// The subject store: the modules of the chosen education system's subjects.
struct SubjectTextStore {
  std::vector<std::string> GenTextKeys;
  std::vector<std::string> GenTextValues;
  std::vector<size_t> GenTextSubjectIndex;  // element s: entries of subjects 1..s
  bool GenTextLoaded = false;
};

struct GeneratorTextStores {
  TextStore MatTexts;
  TextStore FisTexts;
  TextStore QuiTexts;
  SubjectTextStore Subjects;
};

GeneratorTextStores& GenTexts();

// Loads ENG_MGE_<name>.lmo from the lang folder into the store its first letter selects.
void LoadLanguageModule(const std::string& name);
// Empties the stores of MAT, FIS and QUI, so that the next lookup in each
// reads its module from the lang folder as it is then.
void ForgetLanguageModules();

// Lookups with a variant index (-1: a variant at random). For a "D_" key a
// given place receives where the description puts its type (entry number,
// topic number and title).
std::string GetTextMAT(const std::string& key, int variant = -1, DescriptionPlace* place = nullptr);
std::string GetTextFIS(const std::string& key, int variant = -1, DescriptionPlace* place = nullptr);
std::string GetTextQUI(const std::string& key, int variant = -1, DescriptionPlace* place = nullptr);

std::string GetTextBySubject(const std::string& key, int subject, int variant = -1,
                             DescriptionPlace* place = nullptr);

// The family lookups by their common signature (the entry engine picks one per module).
using FamilyLookup = std::string (*)(const std::string&, int, DescriptionPlace*);

// Shows the syntax-error message of a text module, once per file and run.
void ReportModuleSyntaxError(const std::string& path, const std::string& badLine);

// Forgets what was loaded and which syntax errors were already reported
// (tests that switch program folders call it).
void ResetGeneratorTexts();

// The catalogue of problem types: every newer module's catalogue list cut into
// 400-character records, each kept behind its module's name and ":".
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/text_store.h"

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

// Chooses an education system by its key ("" for none): stores it, and when it
// changes, loads its subjects and their modules and empties the catalogue so
// that the next user builds it for the new system.
void ChooseEducationSystem(const std::string& key);

// Thrown when a subject module lacks the subject's name ("Asig"): the message is
// shown and the stored choice forgotten; the catalogue is then built without an
// education system instead of ending the program.
class SubjectDescriptionMissing : public std::runtime_error {
 public:
  SubjectDescriptionMissing() : std::runtime_error("subject description missing") {}
};

// The catalogue texts of a type in subject s's own text module; `place`
// receives where its description puts it (emptied when there is none). The
// misses of its own lookups leave ProbRoutineFound as it was.
void GetProblemDescription(int subject, int type, const std::string& moduleNameColon, std::string& subjectText,
                           std::string& shortTitle, std::string& description, DescriptionPlace& place);

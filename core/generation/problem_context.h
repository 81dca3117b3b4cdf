// The problem context: the one set of values that a generator module's entry
// fills from the problem code and its type routines read and write.
#pragma once

#include <cstdint>
#include <string>

struct ProblemContext {
  bool ProbCatalogMode = false;
  std::string ProbType;      // generate mode: the code's first three characters, as they stand
  std::string ProbKind;      // "1" question, "2" exercise, "3" problem (declared in catalogue mode)
  std::string ProbSubject;   // catalogue mode: the subject text
  int ProbMaxItems = 0;      // the most lettered items a type writes (three digits in the catalogue)
  std::string ProbStatement;
  std::string ProbSolution;
  double ProbGroupSize = 0;
  double ProbGroupIndex = 0;
  std::int32_t ProbSerial = 0;
  std::int32_t ProbVariant = 0;
  std::int32_t ProbItemCount = 0;

  // Cleared by a generator text lookup that misses its key (the context
  // observes the text stores' reports of a miss).
  bool ProbRoutineFound = true;
  // Error flag of the number services: 0 ok, 1 failure, 5 bad argument.
  std::int32_t ServiceError = 0;
  double Pi = 3.14159265358979323846;
};

// The program's one problem context.
ProblemContext& Ctx();

// The one way a problem is generated: from its module name and the numbers of
// its problem code to its statement and solution markup. The newer module
// answers first; its older twin takes over when the newer one wrote nothing or
// missed a text; an unknown module or a failure inside a module gives the
// program's error markup and says so in Error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/generation/problem_record.h"

// Why a problem could not be generated.
struct GenerationError {
  enum class Kind {
    UnknownModule,  // no newer module has the name, after the alias rules
    Failure,        // a module call failed (a GeneratorFailure or another exception)
  };
  Kind What = Kind::Failure;
  int Number = 0;           // the failure's number
  std::string Description;  // the failure's description; the mapped name for an unknown module
};

// A picture the markup names, and the file that holds it (empty when neither
// the program's pictures nor the generated figures have it).
struct ProblemPicture {
  std::string Name;
  std::filesystem::path File;
};

struct GeneratedProblem {
  // The markup to keep; on an error, the error markup that stands for the problem.
  std::string Statement;
  std::string Solution;
  std::vector<ProblemPicture> Pictures;  // statement's first, each name once per text
  // False when a generator text lookup missed its key (the newer module's, or
  // the older twin's after it).
  bool RoutineFound = true;
  std::vector<std::string> MissedKeys;  // "MAT:KEY" ...
  std::optional<GenerationError> Error;
};

GeneratedProblem GenerateProblem(const std::string& moduleName, const ProblemCodeFields& code);
// The record's module and code numbers; its own texts are not read.
GeneratedProblem GenerateProblem(const ProblemRecord& record);

// The module name after the alias rules (upper-cased, older spellings mapped).
std::string MapModuleAlias(const std::string& moduleName);

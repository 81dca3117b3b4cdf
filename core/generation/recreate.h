#pragma once

#include <string>

#include "core/generation/problem_record.h"

// Re-creates a problem's statement and solution from its module name and
// problem code: the newer module first, its older twin when the newer one wrote
// nothing or missed a text, and error markup for an unknown module or a failure.
void RecreateProblem(ProblemRecord& record, const std::string& code, std::string& statement,
                     std::string& solution);

// The module name after the alias rules (upper-cased, older spellings mapped).
std::string MapModuleAlias(const std::string& moduleName);

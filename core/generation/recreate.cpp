/*
 * Re-creates a problem from its stored module name and code. It tries the newer module first and
 * falls back to its older twin. An unknown module or a thrown failure becomes error markup in the
 * statement and the solution.
 */
#include "core/generation/recreate.h"

#include <exception>
#include <optional>

#include "core/generation/generator_failure.h"
#include "core/generation/module_entry.h"
#include "core/generation/problem_context.h"
#include "core/text/text_util.h"

namespace {

struct Failure {
  int Number;
  std::string Description;
};

// Runs one module call; a failure ends the call and is returned.
template <typename Call>
std::optional<Failure> Guarded(Call&& call) {
  // Every exception is caught here: a GeneratorFailure keeps its own number and any other
  // exception gets failure::kInternal, so no failure escapes to the caller.
  try {
    call();
    return std::nullopt;
  } catch (const GeneratorFailure& f) {
    return Failure{f.Number(), f.what()};
  } catch (const std::exception& e) {
    return Failure{failure::kInternal, e.what()};
  } catch (...) {
    return Failure{failure::kInternal, "Unknown failure"};
  }
}

// Doubles each underscore in the names shown in error markup, so AMGP_MATE becomes AMGP__MATE.
std::string Doubled(const std::string& name) { return txt::ReplaceAll(name, "_", "__"); }

}  // namespace

std::string MapModuleAlias(const std::string& moduleName) {
  static const std::pair<const char*, const char*> kAliases[] = {
      {"AMGP_MATE", "ANEU_MATE"}, {"AMGP_MATH", "ANEU_MATE"}, {"AMGP_FISI", "ANEU_FISI"},
      {"AMGP_PHYS", "ANEU_FISI"}, {"AMGP_QUIM", "ANEU_QUIM"}, {"AMGP_CHEM", "ANEU_QUIM"}};
  // Upper-casing first lets the aliases match any case: amgp_math_nrp becomes ANEU_MATE_NRP.
  std::string mapped = txt::Upper(moduleName);
  for (const auto& [from, to] : kAliases) mapped = txt::ReplaceAll(mapped, from, to);
  return mapped;
}

void RecreateProblem(ProblemRecord& record, const std::string& code, std::string& statement,
                     std::string& solution) {
  ProblemContext& ctx = Ctx();
  // Reset before the newer call, so only a text lookup missed during this re-creation sends it to
  // the older twin.
  ctx.ProbRoutineFound = true;
  const std::string mapped = MapModuleAlias(record.ModuleName);
  const std::string names = Doubled(record.ModuleName) + " alias " + Doubled(mapped);
  std::optional<Failure> failed;

  if (NewerModule* newer = Registry().FindNewer(mapped)) {
    failed = Guarded([&] { CreateProbNewer(*newer, code, statement, solution, false); });
    if (statement.empty() || !ctx.ProbRoutineFound) {
      OlderModule* older = Registry().FindOlder(newer->OlderTwin);
      const auto olderFailed = Guarded([&] { CreateProbOlder(*older, code, statement, solution); });
      // The markup of a failure is required when the failing call is the last one made.
      failed = olderFailed;
    }
  } else {
    statement = "<ERROR: Cannot re-create the problem.>&LFRequested module=" + names + "&LF";
    solution = "<ERROR>&LF";
  }

  // A nonnegative number gets a leading blank, taking the place a negative number's minus sign
  // fills.
  if (failed) {
    const std::string number =
        failed->Number >= 0 ? " " + std::to_string(failed->Number) : std::to_string(failed->Number);
    statement = "<ERROR>  Number= " + number + "&LFError description= " + failed->Description +
                " &LFCommand= " + code + "&LFModule=" + names + "&LF";
    solution = "<ERROR>&LF";
  }
}

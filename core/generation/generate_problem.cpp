/*
 * Generates one problem. The module name is upper-cased and mapped through its aliases, and the
 * newer module runs inside an exception guard. If that module writes no statement or misses a
 * text, its older twin runs instead. Text keys missed during this problem are collected for this
 * problem alone, and a failure replaces both texts with error markup. Finally, the picture names
 * in the resulting markup are resolved to files.
 */
#include "core/generation/generate_problem.h"

#include <exception>
#include <utility>

#include "core/generation/generator_failure.h"
#include "core/generation/module_entry.h"
#include "core/generation/problem_context.h"
#include "core/pictures/picture_files.h"
#include "core/text/missed_keys.h"
#include "core/text/text_util.h"

namespace {

// Runs one module call; a failure ends the call and is returned.
template <typename Call>
std::optional<GenerationError> Guarded(Call&& call) {
  // Every exception becomes a Failure. A GeneratorFailure keeps its own number, and any other
  // exception gets failure::kInternal.
  const auto failed = [](int number, std::string description) {
    return GenerationError{GenerationError::Kind::Failure, number, std::move(description)};
  };
  try {
    call();
    return std::nullopt;
  } catch (const GeneratorFailure& f) {
    return failed(f.Number(), f.what());
  } catch (const std::exception& e) {
    return failed(failure::kInternal, e.what());
  } catch (...) {
    return failed(failure::kInternal, "Unknown failure");
  }
}

// Example: "AMGP_MATE" becomes "AMGP__MATE".
std::string Doubled(const std::string& name) { return txt::ReplaceAll(name, "_", "__"); }

// Records the text keys missed while one problem is generated, apart from a
// recording already running around it, which gets them too.
class MissedKeysOfOneProblem {
 public:
  // The outer recorder is moved aside and a fresh one started. The destructor puts the outer
  // recorder back and appends this problem's keys to it if it is enabled.
  MissedKeysOfOneProblem() : outer_(std::exchange(MissedKeys(), MissedKeyRecorder{})) { MissedKeys().Start(); }
  ~MissedKeysOfOneProblem() {
    std::vector<std::string> missed = std::move(MissedKeys().Missed);
    MissedKeys() = std::move(outer_);
    if (MissedKeys().Enabled)
      MissedKeys().Missed.insert(MissedKeys().Missed.end(), missed.begin(), missed.end());
  }
  MissedKeysOfOneProblem(const MissedKeysOfOneProblem&) = delete;
  MissedKeysOfOneProblem& operator=(const MissedKeysOfOneProblem&) = delete;
  const std::vector<std::string>& Missed() const { return MissedKeys().Missed; }

 private:
  MissedKeyRecorder outer_;
};

std::vector<ProblemPicture> PicturesOf(const std::string& statement, const std::string& solution) {
  std::vector<ProblemPicture> pictures;
  for (const std::string* markup : {&statement, &solution})
    for (std::string& name : MarkupPictureNames(*markup)) {
      std::filesystem::path file = FindPictureFile(name);
      pictures.push_back({std::move(name), std::move(file)});
    }
  return pictures;
}

}  // namespace

std::string MapModuleAlias(const std::string& moduleName) {
  static const std::pair<const char*, const char*> kAliases[] = {
      {"AMGP_MATE", "ANEU_MATE"}, {"AMGP_MATH", "ANEU_MATE"}, {"AMGP_FISI", "ANEU_FISI"},
      {"AMGP_PHYS", "ANEU_FISI"}, {"AMGP_QUIM", "ANEU_QUIM"}, {"AMGP_CHEM", "ANEU_QUIM"}};
  std::string mapped = txt::Upper(moduleName);
  // Each pair is applied in table order and matches anywhere in the name. Example: "amgp_math"
  // becomes "AMGP_MATH" and then "ANEU_MATE".
  for (const auto& [from, to] : kAliases) mapped = txt::ReplaceAll(mapped, from, to);
  return mapped;
}

GeneratedProblem GenerateProblem(const std::string& moduleName, const ProblemCodeFields& code) {
  GeneratedProblem made;
  ProblemContext& ctx = Ctx();
  // Starting at true means RoutineFound reflects only the lookups made for this problem.
  ctx.ProbRoutineFound = true;
  const std::string mapped = MapModuleAlias(moduleName);
  const std::string names = Doubled(moduleName) + " alias " + Doubled(mapped);
  {
    MissedKeysOfOneProblem missed;
    if (NewerModule* newer = Registry().FindNewer(mapped)) {
      EntryResult texts;
      made.Error = Guarded([&] { texts = CreateProbNewer(*newer, code); });
      // A failed call writes nothing, so its problem goes to the older twin too.
      if (texts.Statement.empty() || !texts.TextsFound) {
        OlderModule& older = *Registry().FindOlder(newer->OlderTwin);
        // Anything the newer module returned is discarded, so the twin's texts never mix with it.
        texts = EntryResult{};
        // The markup of a failure is required when the failing call is the last one made.
        made.Error = Guarded([&] { texts = CreateProbOlder(older, code); });
      }
      made.Statement = std::move(texts.Statement);
      made.Solution = std::move(texts.Solution);
    } else {
      // The message shows both the requested name and the mapped one.
      made.Statement = "<ERROR: Cannot re-create the problem.>&LFRequested module=" + names + "&LF";
      made.Solution = "<ERROR>&LF";
      made.Error = GenerationError{GenerationError::Kind::UnknownModule, 0, mapped};
    }
    // This is read inside the block because Missed reads the live recorder, and once missed is
    // destroyed that recorder is the outer one again.
    made.MissedKeys = missed.Missed();
  }
  made.RoutineFound = ctx.ProbRoutineFound;

  if (made.Error && made.Error->What == GenerationError::Kind::Failure) {
    const int n = made.Error->Number;
    // Non-negative numbers get an extra leading space: 11 gives "Number=  11" and -1 gives
    // "Number= -1".
    const std::string number = n >= 0 ? " " + std::to_string(n) : std::to_string(n);
    made.Statement = "<ERROR>  Number= " + number + "&LFError description= " + made.Error->Description +
                     " &LFCommand= " + ProblemCodeText(code) + "&LFModule=" + names + "&LF";
    made.Solution = "<ERROR>&LF";
  }
  // Pictures are collected after any error markup is set, so a failed problem lists only the
  // pictures its error text names.
  made.Pictures = PicturesOf(made.Statement, made.Solution);
  return made;
}

GeneratedProblem GenerateProblem(const ProblemRecord& record) {
  return GenerateProblem(record.ModuleName, CodeFieldsOf(record));
}

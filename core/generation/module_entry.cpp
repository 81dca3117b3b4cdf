#include "core/generation/module_entry.h"

#include <set>

#include "core/generation/catalogue.h"
#include "core/generation/problem_context.h"
#include "core/generation/type_declaration.h"
#include "core/text/education_system.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"

namespace {

const NewerModule* g_running = nullptr;

class RunningScope {
 public:
  explicit RunningScope(const NewerModule* m) : previous_(g_running) { g_running = m; }
  ~RunningScope() { g_running = previous_; }

 private:
  const NewerModule* previous_;
};

void ReadCodeIntoContext(const ProblemCodeFields& code) {
  ProblemContext& ctx = Ctx();
  ctx.ProbType = txt::ZeroPad(code.Type, 3);
  ctx.ProbSerial = code.Serial;
  ctx.ProbVariant = code.Variant;
  ctx.ProbItemCount = code.ItemCount;
  ctx.ProbGroupSize = code.GroupSize;
  ctx.ProbGroupIndex = code.GroupIndex;
  ctx.ProbStatement.clear();
  ctx.ProbSolution.clear();
}

void WriteNoRoutine(EntryKind entry, const std::string& moduleName) {
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = NoRoutineStatement(entry, moduleName, ctx.ProbType);
  ctx.ProbSolution = "&LF";
}

EntryResult Written() {
  const ProblemContext& ctx = Ctx();
  return {ctx.ProbStatement, ctx.ProbSolution, ctx.ProbRoutineFound};
}

std::string Digits3(const std::string& number) { return txt::Right("000" + txt::Trim(number), 3); }

// The catalogue list of a newer module.
std::string CatalogueList(NewerModule& m) {
  ProblemContext& ctx = Ctx();
  const EducationSystemState& edu = SysEdu();
  std::vector<int> marked;
  if (!edu.SysEduKey.empty())
    for (int s = 1; s <= edu.SysEduSubjectCount; ++s)
      if (txt::Contains(edu.SysEduSubjectTags[s], m.FamilyTag)) marked.push_back(s);

  const std::string nameColon = m.Name + ":";
  std::string list;
  std::set<std::string> headers;
  std::string description, shortTitle;
  // Where the last description placed its type: a type whose description
  // names no topic stays under the one before it.
  DescriptionPlace place;

  auto emit = [&](int t) {
    ctx.ProbType = txt::ZeroPad(t, 3);
    place.TopicNumber = Digits3(place.TopicNumber);
    place.EntryNumber = Digits3(place.EntryNumber);
    ctx.ProbSubject = txt::FitWidth(ctx.ProbSubject, 65);
    place.TopicTitle = txt::FitWidth(place.TopicTitle, 80);
    shortTitle = txt::FitWidth(shortTitle, 80);
    description = txt::FitWidth(description, 160);
    ctx.ProbKind = txt::Left(txt::Trim(ctx.ProbKind) + "3", 1);
    const std::string header = place.TopicNumber + "000" + ctx.ProbSubject + place.TopicTitle +
                               std::string(80, ' ') + "5" + "000" + "000" + std::string(160, ' ') + "\r\n";
    if (headers.insert(txt::Upper(header)).second) list += header;
    list += place.TopicNumber + place.EntryNumber + ctx.ProbSubject + place.TopicTitle + shortTitle + ctx.ProbKind +
            ctx.ProbType + txt::ZeroPad(ctx.ProbMaxItems, 3) + description + "\r\n";
  };

  // A type that declares no maximum keeps the one declared before it in this
  // module, and the module's opening value before any: never one that another
  // module, or a problem generated before, left behind.
  ctx.ProbMaxItems = m.OpeningMaxItems;
  for (int t = 1; t <= m.TypeCount; ++t) {
    ctx.ProbSubject = "";
    ctx.ProbRoutineFound = true;
    const std::string number = std::to_string(t);
    description = m.Lookup("D_" + m.TopicCode + "_" + number, -1, &place);
    shortTitle = m.Lookup("S_" + m.TopicCode + "_" + number, -1, nullptr);
    if (m.Routines[t]) m.Routines[t]();
    if (!edu.SysEduKey.empty()) {
      if (ctx.ProbSubject.empty() || shortTitle.empty() || place.TopicTitle.empty()) continue;
      for (int s : marked) {
        GetProblemDescription(s, t, nameColon, ctx.ProbSubject, shortTitle, description, place);
        if (!ctx.ProbSubject.empty() && !place.TopicTitle.empty() && !shortTitle.empty()) emit(t);
      }
    } else if (!ctx.ProbSubject.empty() && ctx.ProbRoutineFound) {
      emit(t);
    }
  }
  return nameColon + list;
}

}  // namespace

std::string NoRoutineStatement(EntryKind entry, const std::string& moduleName, const std::string& probType) {
  const SharedTextTable& t = SharedTexts();
  const std::string name = entry == EntryKind::Newer ? moduleName + ":" : moduleName;
  return "<" + t.ErrInModuleText + " " + txt::ReplaceAll(name, "_", "__") + ". " + t.ErrNoRoutineText + probType +
         ">&LF";
}

const NewerModule* RunningNewerModule() { return g_running; }

std::string NewerCatalogueList(NewerModule& m) {
  RunningScope running(&m);
  Ctx().ProbCatalogMode = true;
  return CatalogueList(m);
}

EntryResult CreateProbNewer(NewerModule& m, const ProblemCodeFields& code) {
  RunningScope running(&m);
  ProblemContext& ctx = Ctx();
  ctx.ProbCatalogMode = false;
  ReadCodeIntoContext(code);
  const int t = code.Type;
  // Only a type that the loaded texts give a short title is this module's to
  // generate: the title's lookup, when it misses, clears ProbRoutineFound and
  // the result then says the texts were not found.
  m.Lookup("S_" + m.TopicCode + "_" + std::to_string(t), -1, nullptr);
  if (t >= 1 && t <= m.TypeCount && m.Routines[t]) m.Routines[t]();
  else WriteNoRoutine(EntryKind::Newer, m.Name);
  return Written();
}

EntryResult CreateProbOlder(OlderModule& m, const ProblemCodeFields& code) {
  RunningScope running(nullptr);
  ReadCodeIntoContext(code);
  const auto it = m.Routines.find(code.Type);
  if (it != m.Routines.end() && it->second) it->second();
  else WriteNoRoutine(EntryKind::Older, m.Name);
  return Written();
}

bool DeclareType(const std::string& kind, std::optional<int> maxItems) {
  ProblemContext& ctx = Ctx();
  // The maximum holds in both modes: a list reads it back for its item count.
  if (maxItems) ctx.ProbMaxItems = *maxItems;
  if (!ctx.ProbCatalogMode) return false;
  ctx.ProbKind = kind;
  if (const NewerModule* m = RunningNewerModule()) ctx.ProbSubject = m->Lookup("Asig", -1, nullptr);
  return true;
}

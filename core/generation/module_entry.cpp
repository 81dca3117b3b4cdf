#include "core/generation/module_entry.h"

#include <set>

#include "core/generation/problem_context.h"
#include "core/generation/problem_record.h"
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

void ReadCodeIntoContext(const std::string& command) {
  ProblemContext& ctx = Ctx();
  const ProblemCodeFields f = ReadProblemCode(command);
  ctx.ProbType = f.Type;
  ctx.ProbSerial = f.Serial;
  ctx.ProbVariant = f.Variant;
  ctx.ProbItemCount = f.ItemCount;
  ctx.ProbGroupSize = f.GroupSize;
  ctx.ProbGroupIndex = f.GroupIndex;
}

int TypeNumberOf(const std::string& probType) { return static_cast<int>(txt::RoundToLong(txt::Val(probType))); }

void WriteNoRoutine(EntryKind entry, const std::string& moduleName) {
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = NoRoutineStatement(entry, moduleName, ctx.ProbType);
  ctx.ProbSolution = "&LF";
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
  std::string description, shortTitle, entryNumber, topicNumber, topicTitle;

  auto emit = [&](int t) {
    ctx.ProbType = txt::ZeroPad(t, 3);
    topicNumber = Digits3(topicNumber);
    entryNumber = Digits3(entryNumber);
    ctx.ProbSubject = txt::FitWidth(ctx.ProbSubject, 65);
    topicTitle = txt::FitWidth(topicTitle, 80);
    shortTitle = txt::FitWidth(shortTitle, 80);
    description = txt::FitWidth(description, 160);
    ctx.ProbKind = txt::Left(txt::Trim(ctx.ProbKind) + "3", 1);
    ctx.ProbMaxItems = Digits3(ctx.ProbMaxItems);
    const std::string header = topicNumber + "000" + ctx.ProbSubject + topicTitle + std::string(80, ' ') + "5" +
                               "000" + "000" + std::string(160, ' ') + "\r\n";
    if (headers.insert(txt::Upper(header)).second) list += header;
    list += topicNumber + entryNumber + ctx.ProbSubject + topicTitle + shortTitle + ctx.ProbKind + ctx.ProbType +
            ctx.ProbMaxItems + description + "\r\n";
  };

  for (int t = 1; t <= m.TypeCount; ++t) {
    ctx.ProbSubject = "";
    ctx.ProbRoutineFound = true;
    const std::string number = std::to_string(t);
    description = m.Lookup("D_" + m.TopicCode + "_" + number, -1, entryNumber, topicNumber, topicTitle);
    std::string a, b, c;
    shortTitle = m.Lookup("S_" + m.TopicCode + "_" + number, -1, a, b, c);
    if (m.Routines[t]) m.Routines[t]();
    if (!edu.SysEduKey.empty()) {
      if (ctx.ProbSubject.empty() || shortTitle.empty() || topicTitle.empty()) continue;
      for (int s : marked) {
        GetProblemDescription(s, t, nameColon, ctx.ProbSubject, topicTitle, shortTitle, description, topicNumber,
                              entryNumber);
        if (!ctx.ProbSubject.empty() && !topicTitle.empty() && !shortTitle.empty()) emit(t);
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

std::string CreateProbNewer(NewerModule& m, const std::string& command, std::string& statement,
                            std::string& solution, bool catalogueFlag) {
  RunningScope running(&m);
  ProblemContext& ctx = Ctx();
  ctx.ProbCatalogMode = catalogueFlag;
  if (catalogueFlag) return CatalogueList(m);

  ReadCodeIntoContext(command);
  ctx.ProbStatement.clear();
  ctx.ProbSolution.clear();
  const int t = TypeNumberOf(ctx.ProbType);
  std::string a, b, c;
  m.Lookup("S_" + m.TopicCode + "_" + std::to_string(t), -1, a, b, c);
  if (t >= 1 && t <= m.TypeCount && m.Routines[t]) m.Routines[t]();
  else WriteNoRoutine(EntryKind::Newer, m.Name);
  statement = ctx.ProbStatement;
  solution = ctx.ProbSolution;
  return "";
}

std::string CreateProbOlder(OlderModule& m, const std::string& command, std::string& statement,
                            std::string& solution) {
  RunningScope running(nullptr);
  ProblemContext& ctx = Ctx();
  ReadCodeIntoContext(command);
  ctx.ProbStatement.clear();
  ctx.ProbSolution.clear();
  const auto it = m.Routines.find(TypeNumberOf(ctx.ProbType));
  if (it != m.Routines.end() && it->second) it->second();
  else WriteNoRoutine(EntryKind::Older, m.Name);
  statement = ctx.ProbStatement;
  solution = ctx.ProbSolution;
  return "";
}

bool DeclareType(const std::string& kind, const std::string& maxItems) {
  ProblemContext& ctx = Ctx();
  // The maximum holds in both modes: a list reads it back for its item count.
  if (!maxItems.empty()) ctx.ProbMaxItems = maxItems;
  if (!ctx.ProbCatalogMode) return false;
  ctx.ProbKind = kind;
  if (const NewerModule* m = RunningNewerModule()) {
    std::string a, b, c;
    ctx.ProbSubject = m->Lookup("Asig", -1, a, b, c);
  }
  return true;
}

bool DeclareType(const std::string& kind, int maxItems) { return DeclareType(kind, std::to_string(maxItems)); }

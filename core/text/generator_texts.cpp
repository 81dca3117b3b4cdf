/*
 * Holds the generator text stores and looks up wording by key. MAT, FIS and QUI modules load
 * lazily from the lang folder on their first lookup, picked by the first letter of the module
 * name. The subject store is filled elsewhere and searched only within one subject's index range.
 * Keys are trimmed and upper-cased before comparison, and "D_" keys also resolve their description
 * place. Misses are reported, and syntax errors are shown once per file until ResetGeneratorTexts.
 */
#include "core/text/generator_texts.h"

#include <set>

#include "core/text/missed_keys.h"
#include "core/text/text_file.h"
#include "core/text/text_util.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/program_env.h"
#include "platform/random.h"

namespace fs = std::filesystem;

GeneratorTextStores& GenTexts() {
  static GeneratorTextStores stores;
  return stores;
}

namespace {

// A module with a syntax error is reported once per file and run, not at every
// lookup that retries its load.
std::set<std::string>& ReportedFiles() {
  static std::set<std::string> files;
  return files;
}

void ReportOnce(const fs::path& path, const std::string& message) {
  // set::insert returns false for a path already present, so the message is skipped.
  if (!ReportedFiles().insert(path.string()).second) return;
  platform::ShowMessage(message);
}

TextStore* StoreFor(const std::string& name) {
  const std::string upper = txt::Upper(name);
  // Only the first letter decides: "MAT" selects MatTexts. A name starting with any other letter
  // has no store.
  switch (upper.empty() ? '\0' : upper[0]) {
    case 'M': return &GenTexts().MatTexts;
    case 'F': return &GenTexts().FisTexts;
    case 'Q': return &GenTexts().QuiTexts;
    default: return nullptr;
  }
}

std::string PickVariant(const std::string& text, int variant) {
  if (!txt::Contains(text, "@@")) return text;
  const std::vector<std::string> variants = txt::Split(text, "@@");
  const double n = static_cast<double>(variants.size());
  size_t pick;
  // 0.9999 keeps the product below n for Rnd values up to 1. A given variant wraps around, so 4
  // with three variants picks the second.
  if (variant < 0) pick = static_cast<size_t>(platform::Rnd() * 0.9999 * n);
  else pick = static_cast<size_t>(variant) % variants.size();
  return variants[pick];
}

std::string Lookup(TextStore& store, const char* moduleName, const std::string& key, int variant,
                   DescriptionPlace* place) {
  // A failed load leaves Loaded false, so each later lookup retries the load.
  if (!store.Loaded) LoadLanguageModule(moduleName);
  // Only stored keys that are already trimmed and upper-case can match.
  const std::string normal = txt::Upper(txt::Trim(key));
  if (store.Loaded) {
    for (size_t i = 0; i < store.Keys.size(); ++i) {
      if (store.Keys[i] != normal) continue;
      std::string text = store.Values[i];
      if (txt::StartsWith(normal, "D_"))
        ResolveDescription(store.Keys, store.Values, 0, i, text, place);
      return PickVariant(text, variant);
    }
  }
  ReportMissedGeneratorText(moduleName, normal);
  return "";
}

}  // namespace

void LoadLanguageModule(const std::string& name) {
  const fs::path path = platform::ProgramFolder() / "lang" / ("ENG_MGE_" + name + ".lmo");
  if (!platform::FileExists(path)) return;
  std::string content;
  if (!txt::ReadTextFile(path, content)) return;
  ParsedModule parsed = ParseGeneratorModule(content);
  if (parsed.Result == ModuleParse::SyntaxError) {
    ReportModuleSyntaxError(path.string(), parsed.BadLine);
    return;
  }
  if (parsed.Result != ModuleParse::Ok) return;
  TextStore* store = StoreFor(name);
  // A module whose name selects no store is reported once and not kept.
  if (!store) {
    ReportOnce(path, "Error: \r\n" + path.string());
    return;
  }
  store->Keys = std::move(parsed.Keys);
  store->Values = std::move(parsed.Values);
  store->Loaded = true;
}

void ForgetLanguageModules() {
  GeneratorTextStores& stores = GenTexts();
  for (TextStore* store : {&stores.MatTexts, &stores.FisTexts, &stores.QuiTexts}) *store = TextStore{};
}

std::string GetTextMAT(const std::string& key, int variant, DescriptionPlace* place) {
  return Lookup(GenTexts().MatTexts, "MAT", key, variant, place);
}
std::string GetTextFIS(const std::string& key, int variant, DescriptionPlace* place) {
  return Lookup(GenTexts().FisTexts, "FIS", key, variant, place);
}
std::string GetTextQUI(const std::string& key, int variant, DescriptionPlace* place) {
  return Lookup(GenTexts().QuiTexts, "QUI", key, variant, place);
}

std::string GetTextBySubject(const std::string& key, int subject, int variant, DescriptionPlace* place) {
  SubjectTextStore& st = GenTexts().Subjects;
  const std::string normal = txt::Upper(txt::Trim(key));
  const std::string store = "SUBJECT" + std::to_string(subject);
  // An unloaded store or a subject outside the index is reported as a miss.
  if (!st.GenTextLoaded || subject < 1 || static_cast<size_t>(subject) >= st.GenTextSubjectIndex.size()) {
    ReportMissedGeneratorText(store, normal);
    return "";
  }
  const size_t first = st.GenTextSubjectIndex[subject - 1];
  const size_t end = st.GenTextSubjectIndex[subject];
  for (size_t i = first; i < end && i < st.GenTextKeys.size(); ++i) {
    if (st.GenTextKeys[i] != normal) continue;
    // Subject texts are trimmed, and no variant is picked from them: the variant argument is not
    // used.
    std::string text = txt::Trim(st.GenTextValues[i]);
    if (txt::StartsWith(normal, "D_"))
      ResolveDescription(st.GenTextKeys, st.GenTextValues, first, i, text, place);
    return text;
  }
  ReportMissedGeneratorText(store, normal);
  return "";
}

void ReportModuleSyntaxError(const std::string& path, const std::string& badLine) {
  ReportOnce(path, "Error en módulo " + path + "\r\nSintaxis incorrecta en la etiqueta\r\n'" + badLine + "'");
}

void ResetGeneratorTexts() {
  GenTexts() = GeneratorTextStores{};
  // Clearing the reported files lets a syntax error be shown again after a reset.
  ReportedFiles().clear();
}

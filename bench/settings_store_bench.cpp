// The settings store on a file of many keys: 400,000 keys in one section
// (3.6 MB, under the size limit) besides the program's own. "Start" opens the
// file and reads what the main window reads as it loads; "close" saves what it
// writes as it closes, changed, and writes the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/sizes.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"

namespace fs = std::filesystem;

namespace {

const int kJunkKeys = Sized(400000, 1000);

// Section and key of the values read at start.
std::vector<std::pair<std::string, std::string>> StartKeys() {
  std::vector<std::pair<std::string, std::string>> keys = {
      {"SEPA", "DEC"},          {"SEPA", "LIS"},          {"INTERV", "LEFT_OPEN"},  {"INTERV", "LEFT_CLOSE"},
      {"INTERV", "RIGHT_OPEN"}, {"INTERV", "RIGHT_CLOSE"}, {"STAT", "StDesv"},       {"STAT", "Abfreq"},
      {"SCIENT", "NOTAT"},      {"PRODUCTO", "PRIMARY"},  {"DIVISION", "PRIMARY"},  {"CURRENCY", "SYMBOL"},
      {"CURRENCY", "NOMSIN"},   {"CURRENCY", "NOMPLU"},   {"SYSEDU", "cmbtext"},    {"Ver", "EdicBotones"},
      {"INI_WIN", "SHOW"},      {"CheckUPDATE", "PERIOD"}, {"CheckUPDATE", "LAST_OLCON"}, {"LastPath", "Path"},
  };
  for (const char* section : {"OPT_GEO_ESP", "OPT_GEO_LEN"})
    for (const char* key : {"POS_OBJ", "POS_IMG", "POS_FOC", "POS_RAD"}) keys.emplace_back(section, key);
  for (int n = 1; n <= 9; ++n) {
    keys.emplace_back("Reciente", "Titulo" + std::to_string(n));
    keys.emplace_back("Reciente", "Archivo" + std::to_string(n));
  }
  return keys;
}

const fs::path& ManyKeysFile() {
  static const fs::path file = [] {
    const fs::path f = platform::TempFolder() / "settings-bench" / "settings.ini";
    fs::create_directories(f.parent_path());
    std::ofstream out(f, std::ios::binary);
    out << "[SEPA]\nDEC=\",\"\nLIS=\":\"\n\n[Reciente]\nTitulo1=one.col\nArchivo1=/home/t/one.col\n\n[Junk]\n";
    char line[32];
    for (int k = 0; k < kJunkKeys; ++k) {
      std::snprintf(line, sizeof line, "j%06d=\n", k);
      out << line;
    }
    return f;
  }();
  return file;
}

// Copies the file of many keys afresh and points the store at the copy.
void OpenFreshCopy() {
  const fs::path copy = ManyKeysFile().parent_path() / "copy.ini";
  fs::copy_file(ManyKeysFile(), copy, fs::copy_options::overwrite_existing);
  platform::SetSettingsFile(copy);
}

void BM_SettingsStartWithManyKeys(benchmark::State& state) {
  const auto keys = StartKeys();
  for (auto _ : state) {
    state.PauseTiming();
    OpenFreshCopy();
    state.ResumeTiming();
    size_t found = 0;
    for (const auto& [section, key] : keys) found += !platform::GetSetting(section, key).empty();
    if (found != 4) state.SkipWithError("the values of the file were not read");
  }
  platform::SetSettingsFile(platform::TempFolder() / "settings" / "settings.ini");
}
BENCHMARK(BM_SettingsStartWithManyKeys)->Unit(benchmark::kMillisecond);

void BM_SettingsCloseWithManyKeys(benchmark::State& state) {
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    OpenFreshCopy();
    platform::GetSetting("SEPA", "DEC");  // the file is read at start, not at close
    const std::string mark = std::to_string(++round);
    state.ResumeTiming();
    platform::SaveSetting("Ver", "EdicBotones", "S");
    for (int n = 1; n <= 9; ++n) {
      platform::SaveSetting("Reciente", "Titulo" + std::to_string(n), "file" + mark + ".col");
      platform::SaveSetting("Reciente", "Archivo" + std::to_string(n), "/home/t/file" + mark + ".col");
    }
    platform::SaveSetting("LastPath", "Path", "/home/t/" + mark);
    platform::SaveSetting("SYSEDU", "cmbtext", "International.sed");
    platform::SetSettingsFile(platform::TempFolder() / "settings" / "settings.ini");  // writes the file
  }
  platform::SetSettingsFile(ManyKeysFile().parent_path() / "copy.ini");
  if (platform::GetSetting("Reciente", "Titulo9") != "file" + std::to_string(round) + ".col")
    state.SkipWithError("the values were not written");
  platform::SetSettingsFile(platform::TempFolder() / "settings" / "settings.ini");
}
BENCHMARK(BM_SettingsCloseWithManyKeys)->Unit(benchmark::kMillisecond);

}  // namespace

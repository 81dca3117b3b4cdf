#include "document/recent_files.h"

#include "core/text/text_util.h"
#include "document/collection.h"
#include "document/document_host.h"
#include "platform/files.h"
#include "platform/settings_store.h"

void PutRecentFileFirst(const std::string& path) {
  DocumentState& d = Doc();
  const std::string wanted = txt::Upper(path);
  size_t i = d.RecentFiles.size() - 1;
  for (size_t k = 0; k < d.RecentFiles.size(); ++k) {
    if (txt::Upper(d.RecentFiles[k]) == wanted) {
      i = k;
      break;
    }
  }
  for (size_t j = i; j > 0; --j) {
    d.RecentFiles[j] = d.RecentFiles[j - 1];
    d.RecentCaptions[j] = d.RecentCaptions[j - 1];
  }
  d.RecentFiles[0] = path;
  d.RecentCaptions[0] = ShownFileName(path);
  Host().RecentFilesChanged();
}

namespace {

// A path as the settings hold it, in the platform's own form: older settings
// may separate folders with "\".
std::string StoredSettingPath(const std::string& section, const std::string& key) {
  return platform::StoredPath(platform::GetSetting(section, key)).string();
}

}  // namespace

void LoadFileSettings() {
  DocumentState& d = Doc();
  for (size_t n = 1; n <= d.RecentFiles.size(); ++n) {
    d.RecentCaptions[n - 1] = platform::GetSetting("Reciente", "Titulo" + std::to_string(n));
    d.RecentFiles[n - 1] = StoredSettingPath("Reciente", "Archivo" + std::to_string(n));
  }
  // A folder holding a NUL would be taken cut at it: no folder instead. (A
  // recent file holding one stays in the list, and is refused when chosen.)
  d.LastFolder = StoredSettingPath("LastPath", "Path");
  if (platform::HoldsNul(d.LastFolder)) d.LastFolder.clear();
  Host().RecentFilesChanged();
}

void SaveFileSettings() {
  const DocumentState& d = Doc();
  for (size_t n = 1; n <= d.RecentFiles.size(); ++n) {
    platform::SaveSetting("Reciente", "Titulo" + std::to_string(n), d.RecentCaptions[n - 1]);
    platform::SaveSetting("Reciente", "Archivo" + std::to_string(n), d.RecentFiles[n - 1]);
  }
  platform::SaveSetting("LastPath", "Path", d.LastFolder);
}

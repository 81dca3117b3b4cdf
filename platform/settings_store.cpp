#include "platform/settings_store.h"

#include <QSettings>
#include <QStandardPaths>
#include <memory>

#include "platform/program_env.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path& FileSlot() {
  static fs::path file;
  return file;
}

std::unique_ptr<QSettings>& StoreSlot() {
  static std::unique_ptr<QSettings> store;
  return store;
}

// The file the store reads and writes. The settings file is used only when it
// is a regular file of sane size, or not there yet: a FIFO or a device would
// block the start, a huge file would be read whole. Otherwise the store starts
// empty in a file of the run's own temporary folder, and the other is left alone.
fs::path StoreFile() {
  const fs::path file = SettingsFile();
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (status.type() == fs::file_type::not_found) return file;
  if (!ec && fs::is_regular_file(status)) {
    const std::uintmax_t size = fs::file_size(file, ec);
    if (!ec && size <= kMaxSettingsFileBytes) return file;
  }
  const fs::path own = TempFolder() / "settings.ini";
  fs::remove(own, ec);
  return own;
}

QSettings& Store() {
  auto& store = StoreSlot();
  if (!store) store = std::make_unique<QSettings>(QString::fromStdString(StoreFile().string()), QSettings::IniFormat);
  return *store;
}

QString Find(const QStringList& names, const QString& wanted) {
  for (const QString& name : names)
    if (name.compare(wanted, Qt::CaseInsensitive) == 0) return name;
  return QString();
}

// The stored spelling of section/key, or "" when it is not there.
QString StoredKey(QSettings& s, const std::string& section, const std::string& key, QString* groupOut) {
  const QString group = Find(s.childGroups(), QString::fromStdString(section));
  if (groupOut) *groupOut = group.isEmpty() ? QString::fromStdString(section) : group;
  if (group.isEmpty()) return QString();
  s.beginGroup(group);
  const QString found = Find(s.childKeys(), QString::fromStdString(key));
  s.endGroup();
  return found.isEmpty() ? QString() : group + "/" + found;
}

}  // namespace

fs::path SettingsFile() {
  fs::path& file = FileSlot();
  if (file.empty()) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QString::fromStdString((fs::temp_directory_path()).string());
    file = fs::path(base.toStdString()) / "ombrix" / "settings.ini";
  }
  return file;
}

void SetSettingsFile(const fs::path& file) {
  StoreSlot().reset();
  FileSlot() = file;
}

std::string GetSetting(const std::string& section, const std::string& key, const std::string& fallback) {
  QSettings& s = Store();
  const QString stored = StoredKey(s, section, key, nullptr);
  if (stored.isEmpty()) return fallback;
  return s.value(stored).toString().toStdString();
}

void SaveSetting(const std::string& section, const std::string& key, const std::string& value) {
  QSettings& s = Store();
  QString group;
  QString stored = StoredKey(s, section, key, &group);
  const QString text = QString::fromStdString(value);
  // The file is written again only for a change (the program saves most of
  // its settings on every exit, unchanged).
  if (!stored.isEmpty() && s.value(stored).toString() == text) return;
  if (stored.isEmpty()) stored = group + "/" + QString::fromStdString(key);
  s.setValue(stored, text);
  s.sync();
}

void DeleteSetting(const std::string& section, const std::string& key) {
  QSettings& s = Store();
  const QString stored = StoredKey(s, section, key, nullptr);
  if (stored.isEmpty()) return;
  s.remove(stored);
  s.sync();
}

}  // namespace platform

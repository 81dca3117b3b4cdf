#include "platform/settings_store.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/program_env.h"
#include "platform/utf8.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The open settings file.
// - Names are matched through indexes of names folded to one case, made once
//   and kept up to date by the changes, so that a look-up does not list a
//   section's keys and compare them one by one: a section of many thousand
//   keys made every look-up take a good part of a second. Sections are
//   indexed from the file's section lines; a section's keys on the first
//   look-up in it, so that only the sections asked for are parsed. Where a
//   file spells two names alike but for case, the first in sorted order is the
//   one used.
// - `file` holds the file as it was last read or written. Changes wait in
//   `changes` and go to the file together (WriteChanges): when the event loop
//   next runs, so that the many values a command saves are one write, when
//   the application quits, and at exit. Dropping `file` never writes.
struct OpenStore {
  fs::path path;
  std::unique_ptr<QSettings> file;
  // Folded section name: the spellings of the file's section lines.
  QHash<QString, QStringList> sectionLines;
  // Folded section name: the section's stored spelling, "" when it has none.
  QHash<QString, QString> sections;
  // Stored section spelling: its keys by folded name.
  QHash<QString, QHash<QString, QString>> keys;
  // "Section/Key" as stored: the new value, or none for a deletion.
  QHash<QString, std::optional<QVariant>> changes;
  bool writeArranged = false;
};

fs::path& FileSlot() {
  static fs::path file;
  return file;
}

OpenStore& Slot() {
  static OpenStore store;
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

void WriteChanges(OpenStore& s) {
  s.writeArranged = false;
  if (!s.file || s.changes.isEmpty()) return;
  for (auto it = s.changes.cbegin(); it != s.changes.cend(); ++it) {
    if (it.value()) s.file->setValue(it.key(), *it.value());
    else s.file->remove(it.key());
  }
  s.changes.clear();
  s.file->sync();
}

// At exit the changes go only into a folder that is still there: tests and
// benchmarks keep their settings in the run's own temporary folder, which is
// gone by then and is not made again. The file is closed while the toolkit's
// own bookkeeping of settings files still exists.
void WriteAtExit() {
  OpenStore& s = Slot();
  std::error_code ec;
  if (fs::is_directory(s.path.parent_path(), ec)) WriteChanges(s);
  s = OpenStore{};
}

// A section line's name as the settings reader decodes it: "\\" stands for
// "/", "%XX" and "%UXXXX" for the character of that code.
QString DecodedName(const QString& raw) {
  QString name;
  for (qsizetype i = 0; i < raw.size();) {
    if (raw[i] == u'\\') {
      name += u'/';
      ++i;
      continue;
    }
    const qsizetype digits = i + 1 < raw.size() && raw[i + 1] == u'U' ? 4 : 2;
    const qsizetype first = i + (digits == 4 ? 2 : 1);
    bool ok = false;
    const ushort code = raw[i] == u'%' && first + digits <= raw.size() ? raw.mid(first, digits).toUShort(&ok, 16) : 0;
    if (ok) {
      name += QChar(code);
      i = first + digits;
    } else {
      name += raw[i++];
    }
  }
  return name;
}

// The sections named by the lines of the file that begin with "[" (blanks
// before it aside): every section the settings reader finds is among them, as
// each of its lines begins a line here too; a "[" inside a value of several
// lines adds a name that has no keys, which the look-up passes over. Read from
// the bytes, because asking the reader for its sections parses every one.
void IndexSectionLines(OpenStore& s) {
  QFile in(QString::fromStdString(s.path.string()));
  if (!in.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = in.readAll();
  for (qsizetype pos = 0; pos < bytes.size();) {
    qsizetype end = pos;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    QByteArrayView line = QByteArrayView(bytes).sliced(pos, end - pos).trimmed();
    pos = end + 1;
    if (line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
    if (!line.startsWith('[')) continue;
    const qsizetype close = line.indexOf(']');
    const QByteArrayView raw = line.sliced(1, (close < 0 ? line.size() : close) - 1).trimmed();
    if (raw.compare("general", Qt::CaseInsensitive) == 0) continue;  // keys outside every section
    const QString name = raw.compare("%general", Qt::CaseInsensitive) == 0 ? QStringLiteral("General")
                                                                            : DecodedName(QString::fromUtf8(raw));
    const QString section = name.section(u'/', 0, 0);
    if (section.isEmpty()) continue;
    QStringList& spellings = s.sectionLines[section.toCaseFolded()];
    if (!spellings.contains(section)) spellings.append(section);
  }
}

OpenStore& Store() {
  OpenStore& s = Slot();
  if (s.file) return s;
  s.path = StoreFile();
  s.file = std::make_unique<QSettings>(QString::fromStdString(s.path.string()), QSettings::IniFormat);
  IndexSectionLines(s);
  if (QCoreApplication* app = QCoreApplication::instance())
    QObject::connect(app, &QCoreApplication::aboutToQuit, s.file.get(), [] { WriteChanges(Slot()); });
  // Registered after the first settings file was opened, so that it runs
  // before the toolkit's bookkeeping of settings files is destroyed.
  static const bool exitWriteRegistered = std::atexit(WriteAtExit) == 0;
  (void)exitWriteRegistered;
  return s;
}

// A change is written when the event loop next runs (when there is one).
void ArrangeWrite(OpenStore& s) {
  if (s.writeArranged || !QCoreApplication::instance()) return;
  s.writeArranged = true;
  QMetaObject::invokeMethod(s.file.get(), [] { WriteChanges(Slot()); }, Qt::QueuedConnection);
}

// The stored spelling of a section, "" when the file has no such section.
QString StoredSection(OpenStore& s, const QString& folded) {
  const auto known = s.sections.constFind(folded);
  if (known != s.sections.cend()) return known.value();
  QString stored;
  for (const QString& spelling : s.sectionLines.value(folded)) {
    if (!stored.isEmpty() && stored < spelling) continue;
    s.file->beginGroup(spelling);
    if (!s.file->childKeys().isEmpty() || !s.file->childGroups().isEmpty()) stored = spelling;
    s.file->endGroup();
  }
  s.sections.insert(folded, stored);
  return stored;
}

// A section's keys by folded name, made on the first look-up in it.
QHash<QString, QString>& KeysOf(OpenStore& s, const QString& section) {
  const auto known = s.keys.find(section);
  if (known != s.keys.end()) return known.value();
  QHash<QString, QString>& index = s.keys[section];
  s.file->beginGroup(section);
  for (const QString& key : s.file->childKeys()) {
    const auto same = index.find(key.toCaseFolded());
    if (same == index.end()) index.insert(key.toCaseFolded(), key);
    else if (key < same.value()) same.value() = key;
  }
  s.file->endGroup();
  return index;
}

// The stored spelling of a section (the one given when the file has no such
// section) and of a key in it ("" when there is no such key).
struct StoredName {
  QString section, key;
  QString Full() const { return section + u'/' + key; }
};

StoredName Find(OpenStore& s, const std::string& section, const std::string& key) {
  StoredName n;
  n.section = StoredSection(s, QString::fromStdString(section).toCaseFolded());
  if (n.section.isEmpty()) {
    n.section = QString::fromStdString(section);
    return n;
  }
  n.key = KeysOf(s, n.section).value(QString::fromStdString(key).toCaseFolded());
  return n;
}

std::optional<QVariant> ValueInFile(const OpenStore& s, const QString& full) {
  const QVariant value = s.file->value(full);
  if (!value.isValid()) return std::nullopt;  // removed by another program since it was read
  return value;
}

// A value is kept as text, except one that is not UTF-8 (a path whose bytes
// are in another encoding): it is kept as its bytes, so that it comes back
// exactly as it was saved instead of with replacement characters.
QVariant StoredForm(const std::string& value) {
  if (!IsValidUtf8(value)) return QVariant(QByteArray::fromStdString(value));
  return QVariant(QString::fromStdString(value));
}

std::string FromStoredForm(const QVariant& value) {
  if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().toStdString();
  return value.toString().toStdString();
}

std::optional<QVariant> StoredValue(const OpenStore& s, const QString& full) {
  const auto change = s.changes.constFind(full);
  return change != s.changes.cend() ? change.value() : ValueInFile(s, full);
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
  WriteChanges(Slot());
  Slot() = OpenStore{};
  FileSlot() = file;
}

std::string GetSetting(const std::string& section, const std::string& key, const std::string& fallback) {
  OpenStore& s = Store();
  const StoredName n = Find(s, section, key);
  if (n.key.isEmpty()) return fallback;
  const std::optional<QVariant> value = StoredValue(s, n.Full());
  return value ? FromStoredForm(*value) : fallback;
}

void SaveSetting(const std::string& section, const std::string& key, const std::string& value) {
  OpenStore& s = Store();
  StoredName n = Find(s, section, key);
  const QVariant text = StoredForm(value);
  if (n.key.isEmpty()) {
    n.key = QString::fromStdString(key);
    s.sections.insert(n.section.toCaseFolded(), n.section);
    KeysOf(s, n.section).insert(n.key.toCaseFolded(), n.key);
  } else if (StoredValue(s, n.Full()) == text) {
    return;
  }
  // The file is written again only for a change (the program saves most of
  // its settings on every exit, unchanged).
  if (ValueInFile(s, n.Full()) == text) s.changes.remove(n.Full());
  else s.changes.insert(n.Full(), text);
  ArrangeWrite(s);
}

void DeleteSetting(const std::string& section, const std::string& key) {
  OpenStore& s = Store();
  const StoredName n = Find(s, section, key);
  if (n.key.isEmpty()) return;
  QHash<QString, QString>& keys = KeysOf(s, n.section);
  keys.remove(n.key.toCaseFolded());
  if (keys.isEmpty()) s.sections.insert(n.section.toCaseFolded(), QString());
  if (ValueInFile(s, n.Full())) s.changes.insert(n.Full(), std::nullopt);
  else s.changes.remove(n.Full());
  ArrangeWrite(s);
}

}  // namespace platform

#include "platform/program_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/files.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path& ProgramFolderSlot() {
  static fs::path folder;
  return folder;
}

fs::path& TempFolderSlot() {
  static fs::path folder;
  return folder;
}

fs::path& DocumentsSlot() {
  static fs::path folder;
  return folder;
}

// Removes the folder by its bytes before Qt's own removal, which looks names
// up as text and leaves behind any that are not UTF-8 (a picture or a
// collection named in Latin-1).
struct RemovedByBytes {
  void operator()(QTemporaryDir* dir) const {
    if (dir->isValid() && dir->autoRemove()) {
      std::error_code ec;
      fs::remove_all(fs::path(QFile::encodeName(dir->path()).toStdString()), ec);
    }
    delete dir;
  }
};

std::unique_ptr<QTemporaryDir, RemovedByBytes>& TempDirSlot() {
  static std::unique_ptr<QTemporaryDir, RemovedByBytes> dir;
  return dir;
}

}  // namespace

const std::string& AppTitle() {
  static const std::string title = "Ombrix";
  return title;
}

fs::path ProgramFolder() {
  fs::path& folder = ProgramFolderSlot();
  if (folder.empty()) {
    if (QCoreApplication::instance())
      folder = fs::path(QCoreApplication::applicationDirPath().toStdString());
    else {
      std::error_code ec;
      const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
      folder = ec ? fs::current_path() : exe.parent_path();
    }
  }
  return folder;
}

void SetProgramFolder(const fs::path& folder) { ProgramFolderSlot() = folder; }

void InitProgramFolderFromExecutable(const char* argv0) {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    SetProgramFolder(exe.parent_path());
    return;
  }
  if (argv0) SetProgramFolder(fs::absolute(fs::path(argv0), ec).parent_path());
}

namespace {

constexpr char kSystemTempFolder[] = "/tmp";

// True, said on stderr, when TMPDIR names something that cannot hold the
// program's temporary folder: nothing, a file, a folder the user may not write
// to. Qt would then make its folders at "/" (as root) or nowhere.
bool TmpdirUnusable() {
  const char* given = std::getenv("TMPDIR");
  if (!given || !*given) return false;
  struct stat status {};
  if (::stat(given, &status) == 0 && S_ISDIR(status.st_mode) && ::access(given, W_OK | X_OK) == 0) return false;
  std::fprintf(stderr, "%s: TMPDIR (%s) is not a folder the program can write to; using %s\n", AppTitle().c_str(),
               given, kSystemTempFolder);
  return true;
}

// The folder the private temporary folder is made in: TMPDIR's when it can
// serve, else /tmp. Never "/": Qt's temporary path is "" when TMPDIR names
// nothing.
QString TemporaryBase() {
  const QString named = TmpdirUnusable() ? QString() : QDir::tempPath();
  return named.isEmpty() ? QString::fromLatin1(kSystemTempFolder) : named;
}

}  // namespace

void SettleTmpdir() {
  if (TmpdirUnusable()) setenv("TMPDIR", kSystemTempFolder, 1);
}

void PrepareProcess() {
  SettleTmpdir();
  IgnoreFileSizeSignal();
}

fs::path TempFolder() {
  if (!TempFolderSlot().empty()) return TempFolderSlot();
  auto& dir = TempDirSlot();
  static QString base;
  if (!dir) {
    base = TemporaryBase();
    dir.reset(new QTemporaryDir(base + "/ombrix-XXXXXX"));
    dir->setAutoRemove(true);
  }
  if (!dir->isValid()) return fs::path(QFile::encodeName(base).toStdString());
  return fs::path(QFile::encodeName(dir->path()).toStdString());
}

void SetTempFolder(const fs::path& folder) { TempFolderSlot() = folder; }

fs::path QlTempPath() { return TempFolder() / "qltemp"; }

fs::path QlTempFolder() {
  const fs::path q = QlTempPath();
  std::error_code ec;
  fs::create_directories(q, ec);
  return q;
}

void EmptyQlTemp() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(QlTempPath(), ec)) {
    std::error_code ignored;
    if (entry.is_regular_file(ignored)) fs::remove(entry.path(), ignored);
  }
}

void CleanupTempFolder() { TempDirSlot().reset(); }

void KeepTempFolder() {
  TempFolder();
  if (TempDirSlot()) TempDirSlot()->setAutoRemove(false);
}

fs::path UserDocumentsFolder() {
  if (!DocumentsSlot().empty()) return DocumentsSlot();
  const fs::path documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  std::error_code ec;
  if (!documents.empty() && fs::is_directory(documents, ec)) return documents;
  return fs::path(QDir::homePath().toStdString());
}

void SetUserDocumentsFolder(const fs::path& folder) { DocumentsSlot() = folder; }

}  // namespace platform

#include "platform/save_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

SaveFileResult Failure(SaveFileResult::Kind kind, int code, const QString& description) {
  SaveFileResult r;
  r.kind = kind;
  r.code = code;
  r.description = description.toStdString();
  return r;
}

}  // namespace

SaveFileResult SaveFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
  const QString name = QString::fromStdString(path.string());
  const QFileInfo target(name);
  if (target.exists() && (target.isDir() || !target.isWritable()))
    return Failure(SaveFileResult::AccessDenied, QFileDevice::PermissionsError,
                   target.isDir() ? "The path names a folder" : "The file is write-protected");
  const QFileInfo folder(target.absolutePath());
  if (!folder.isDir()) return Failure(SaveFileResult::Failed, QFileDevice::OpenError, "The folder does not exist");
  if (!folder.isWritable())
    return Failure(SaveFileResult::AccessDenied, QFileDevice::PermissionsError, "The folder is write-protected");

  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) {
    const auto kind = file.error() == QFileDevice::PermissionsError ? SaveFileResult::AccessDenied
                                                                    : SaveFileResult::Failed;
    return Failure(kind, file.error(), file.errorString());
  }
  const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  if (written != static_cast<qint64>(bytes.size())) {
    const int code = file.error();
    const QString why = file.errorString();
    file.cancelWriting();
    return Failure(SaveFileResult::Failed, code, why);
  }
  if (!file.commit()) return Failure(SaveFileResult::Failed, file.error(), file.errorString());
  return {};
}

}  // namespace platform

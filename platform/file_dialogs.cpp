#include "platform/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace platform {

namespace {

std::string Trimmed(const QString& s) { return s.trimmed().toStdString(); }

class SystemFileDialogs : public FileDialogBackend {
 public:
  std::string Open(const std::string& filter, const std::string& title, const std::string& folder) override {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return "";
    return Trimmed(QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                                QString::fromStdString(folder),
                                                QString::fromStdString(PipeFilterToDialogFilter(filter))));
  }
  std::string Save(const std::string& filter, const std::string& title, const std::string& folder,
                   const std::string& proposedName) override {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return "";
    QString start = QString::fromStdString(folder);
    if (!proposedName.empty()) start = start.isEmpty() ? QString::fromStdString(proposedName)
                                                       : start + "/" + QString::fromStdString(proposedName);
    return Trimmed(QFileDialog::getSaveFileName(QApplication::activeWindow(), QString::fromStdString(title), start,
                                                QString::fromStdString(PipeFilterToDialogFilter(filter))));
  }
};

FileDialogBackend*& Current() {
  static FileDialogBackend* backend = nullptr;
  return backend;
}

FileDialogBackend& Active() {
  static SystemFileDialogs system;
  return Current() ? *Current() : system;
}

std::string BareName(std::string name) {
  for (char sep : {'\\', '/'}) {
    const size_t p = name.rfind(sep);
    if (p != std::string::npos) name.erase(0, p + 1);
  }
  return name;
}

}  // namespace

std::string ShowOpenDialog(const std::string& filter, const std::string& title, const std::string& initialFolder) {
  return Active().Open(filter, title, initialFolder);
}

std::string ShowSaveDialog(const std::string& filter, const std::string& title, const std::string& initialFolder,
                           const std::string& proposedName) {
  return Active().Save(filter, title, initialFolder, BareName(proposedName));
}

FileDialogBackend* SetFileDialogBackend(FileDialogBackend* backend) {
  FileDialogBackend* previous = Current();
  Current() = backend;
  return previous;
}

std::string PipeFilterToDialogFilter(const std::string& filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= filter.size()) {
    const size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::string out;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string name = parts[i];
    const std::string& pattern = parts[i + 1];
    if (name.empty() && pattern.empty()) continue;
    if (name.find('(') == std::string::npos) name += " (" + pattern + ")";
    if (!out.empty()) out += ";;";
    out += name;
  }
  return out;
}

}  // namespace platform

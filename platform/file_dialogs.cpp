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
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title), QString::fromStdString(folder),
                       QString::fromStdString(PipeFilterToDialogFilter(filter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The window system's dialogs take a proposal's folders as the place to
    // open in and keep only its name; this dialog keeps the path in its name
    // box and stays in `folder`.
    if (proposedName.find('/') != std::string::npos) dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Relative to the folder the dialog shows, so that a proposal below it
    // does not move the dialog into a folder of the same spelling.
    if (!proposedName.empty()) dialog.selectFile(QString::fromStdString(proposedName));
    // The dialog adds the suffix itself, so that its question before
    // replacing a file is about the file that will be written.
    dialog.setDefaultSuffix(QString::fromStdString(DefaultSuffix(filter)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return Trimmed(dialog.selectedFiles().first());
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

// A "\" is an ordinary character of a file name here.
std::string BareName(const std::string& name) {
  const size_t p = name.rfind('/');
  return p == std::string::npos ? name : name.substr(p + 1);
}

}  // namespace

std::string ShowOpenDialog(const std::string& filter, const std::string& title, const std::string& initialFolder) {
  return Active().Open(filter, title, initialFolder);
}

std::string ShowSaveDialog(const std::string& filter, const std::string& title, const std::string& initialFolder,
                           const std::string& proposedName, const std::string& pathBelow) {
  std::string proposal = BareName(proposedName);
  if (!proposal.empty() && !pathBelow.empty()) proposal = pathBelow + "/" + proposal;
  std::string chosen = Active().Save(filter, title, initialFolder, proposal);
  const std::string suffix = DefaultSuffix(filter);
  if (!chosen.empty() && !suffix.empty() && BareName(chosen).find('.') == std::string::npos) chosen += "." + suffix;
  return chosen;
}

std::string DefaultSuffix(const std::string& filter) {
  const size_t bar = filter.find('|');
  if (bar == std::string::npos) return "";
  std::string pattern = filter.substr(bar + 1, filter.find_first_of("|;", bar + 1) - bar - 1);
  while (!pattern.empty() && pattern.front() == ' ') pattern.erase(0, 1);
  while (!pattern.empty() && pattern.back() == ' ') pattern.pop_back();
  if (pattern.rfind("*.", 0) != 0) return "";
  const std::string suffix = pattern.substr(2);
  if (suffix.empty() || suffix.find_first_of("*?.[") != std::string::npos) return "";
  return suffix;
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

#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

namespace {

class SystemClipboard : public ClipboardBackend {
 public:
  bool GetText(std::string& text) override {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return local_.GetText(text);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return false;
    text = data->text().toStdString();
    return true;
  }
  bool SetText(const std::string& text) override {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return local_.SetText(text);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
    return true;
  }

 private:
  MemoryClipboard local_;  // without a GUI application (command-line tools)
};

ClipboardBackend*& Current() {
  static ClipboardBackend* backend = nullptr;
  return backend;
}

ClipboardBackend& Active() {
  static SystemClipboard system;
  return Current() ? *Current() : system;
}

}  // namespace

bool GetClipboardText(std::string& text) {
  text.clear();
  return Active().GetText(text);
}

bool SetClipboardText(const std::string& text) { return Active().SetText(text); }

ClipboardBackend* SetClipboardBackend(ClipboardBackend* backend) {
  ClipboardBackend* previous = Current();
  Current() = backend;
  return previous;
}

}  // namespace platform

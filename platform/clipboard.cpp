/*
 * Sends each clipboard call to the installed backend or, when none is installed, to the window
 * system's clipboard. Without a GUI application, that default falls back to a clipboard held in
 * this process. Every getter clears its output before asking the backend. A single watcher, held
 * in a function-local static, receives change notices. WatchClipboard connects the Qt clipboard's
 * change signal once, the first time it is called while a GUI application exists.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

namespace {

class SystemClipboard : public ClipboardBackend {
 public:
  bool GetText(std::string& text) override { return ReadText(text) == ClipboardText::Read; }
  ClipboardText ReadText(std::string& text) override {
    // The check runs on every call, so the choice follows whether a GUI application exists at that
    // moment.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return local_.ReadText(text);
    // Content that nobody holds, or whose holder did not answer in time, has
    // no formats; a text offered that did not come is empty.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || data->formats().isEmpty()) return ClipboardText::NoAnswer;
    if (!data->hasText()) return ClipboardText::None;
    text = data->text().toStdString();
    return text.empty() ? ClipboardText::NoAnswer : ClipboardText::Read;
  }
  bool SetText(const std::string& text) override {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return local_.SetText(text);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
    return true;
  }
  bool GetData(const std::string& format, std::string& data) override {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return local_.GetData(format, data);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const QString type = QString::fromStdString(format);
    if (!mime || !mime->hasFormat(type)) return false;
    const QByteArray bytes = mime->data(type);
    data.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
  }
  bool SetTextAndData(const std::string& text, const std::string& format, const std::string& data) override {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return local_.SetTextAndData(text, format, data);
    auto* mime = new QMimeData;
    mime->setText(QString::fromStdString(text));
    mime->setData(QString::fromStdString(format), QByteArray(data.data(), static_cast<qsizetype>(data.size())));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(mime);  // the clipboard owns it
    return true;
  }

 private:
  // Holds text and data only for the life of this object and is used only when no GUI application
  // runs.
  MemoryClipboard local_;  // without a GUI application (command-line tools)
};

struct ClipboardWatcher {
  const void* owner = nullptr;
  std::function<void()> changed;
};

// Built on first use and shared by WatchClipboard, StopWatchingClipboard and ClipboardChanged.
ClipboardWatcher& Watcher() {
  static ClipboardWatcher watcher;
  return watcher;
}

ClipboardBackend*& Current() {
  static ClipboardBackend* backend = nullptr;
  return backend;
}

// With nothing installed the default is used, so SetClipboardBackend(nullptr) restores it.
ClipboardBackend& Active() {
  static SystemClipboard system;
  return Current() ? *Current() : system;
}

}  // namespace

bool GetClipboardText(std::string& text) {
  // Cleared first, so a failed read leaves an empty string rather than the caller's earlier
  // content.
  text.clear();
  return Active().GetText(text);
}

ClipboardText ReadClipboardText(std::string& text) {
  text.clear();
  return Active().ReadText(text);
}

bool SetClipboardText(const std::string& text) { return Active().SetText(text); }

bool GetClipboardData(const std::string& format, std::string& data) {
  data.clear();
  return Active().GetData(format, data);
}

bool SetClipboardTextAndData(const std::string& text, const std::string& format, const std::string& data) {
  return Active().SetTextAndData(text, format, data);
}

void WatchClipboard(const void* owner, std::function<void()> changed) {
  // Replaces any earlier watcher, even when the signal is already connected.
  Watcher() = {owner, std::move(changed)};
  // The window system's clipboard says when it changes.
  static bool connected = false;
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  // `connected` stays false while there is no GUI application, so a later call made once one
  // exists still connects.
  if (connected || !app) return;
  connected = true;
  // The lambda reads the watcher only when the signal fires, so replacing the watcher needs no new
  // connection.
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, app, [] { ClipboardChanged(); });
}

void StopWatchingClipboard(const void* owner) {
  // Only the current owner can clear it, so a replaced owner cannot stop its successor's calls.
  if (Watcher().owner == owner) Watcher() = {};
}

void ClipboardChanged() {
  // A copy, so that the watcher may stop watching while it runs.
  const std::function<void()> changed = Watcher().changed;
  if (changed) changed();
}

ClipboardBackend* SetClipboardBackend(ClipboardBackend* backend) {
  // The previous backend is returned so that a scoped installer can put it back.
  ClipboardBackend* previous = Current();
  Current() = backend;
  return previous;
}

}  // namespace platform

// The system clipboard's text, and data of the program's own beside it, behind
// a replaceable backend: the program uses the window system's clipboard; tests
// install an in-memory one.
//
// Another program's clipboard content comes from that program. On X11 a read
// gives up when the other program does not answer within five seconds, or does
// not deliver all of its data within five seconds together: then no format or
// an empty text is found, and the data offered comes empty.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scoped_install.h"

namespace platform {

// What a read of the clipboard's text found.
enum class ClipboardText {
  Read,
  None,      // the clipboard holds no text
  NoAnswer,  // nothing could be read: nobody holds the clipboard, or its holder did not answer in time
};

class ClipboardBackend {
 public:
  virtual ~ClipboardBackend() = default;
  // False when the clipboard holds no text or cannot be read.
  virtual bool GetText(std::string& text) = 0;
  // The same read, telling a clipboard without text from one that gave nothing.
  virtual ClipboardText ReadText(std::string& text) { return GetText(text) ? ClipboardText::Read : ClipboardText::None; }
  // Replaces the clipboard's content by the text.
  virtual bool SetText(const std::string& text) = 0;
  // The clipboard's data of a format (a MIME type); false when it holds none.
  virtual bool GetData(const std::string& /*format*/, std::string& /*data*/) { return false; }
  // Replaces the clipboard's content by the text and, beside it, the data in
  // the format; a program that reads only text finds the text.
  virtual bool SetTextAndData(const std::string& text, const std::string& /*format*/, const std::string& /*data*/) {
    return SetText(text);
  }
};

bool GetClipboardText(std::string& text);
ClipboardText ReadClipboardText(std::string& text);
bool SetClipboardText(const std::string& text);
bool GetClipboardData(const std::string& format, std::string& data);
bool SetClipboardTextAndData(const std::string& text, const std::string& format, const std::string& data);

// Calls `changed` after each change of the clipboard's content, whichever
// program made it, so that nobody has to poll it. One watcher at a time: a new
// one replaces the one before; StopWatchingClipboard ends the calls when
// `owner` is still the watcher.
void WatchClipboard(const void* owner, std::function<void()> changed);
void StopWatchingClipboard(const void* owner);
// Tells the watcher that the content changed (the backends call it).
void ClipboardChanged();

// Installs a backend and returns the previous one; nullptr restores the
// default (the window system's clipboard, or a private one without a GUI).
ClipboardBackend* SetClipboardBackend(ClipboardBackend* backend);

// A clipboard of this process only.
class MemoryClipboard : public ClipboardBackend {
 public:
  bool GetText(std::string& out) override {
    if (!hasText) return false;
    out = text;
    return true;
  }
  bool SetText(const std::string& value) override {
    text = value;
    hasText = true;
    data.clear();
    ClipboardChanged();
    return true;
  }
  bool GetData(const std::string& format, std::string& out) override {
    const auto found = data.find(format);
    if (found == data.end()) return false;
    out = found->second;
    return true;
  }
  bool SetTextAndData(const std::string& value, const std::string& format, const std::string& bytes) override {
    text = value;
    hasText = true;
    data = {{format, bytes}};
    ClipboardChanged();
    return true;
  }
  std::string text;
  bool hasText = false;
  std::map<std::string, std::string> data;  // by format
};

using ScopedClipboard = ScopedInstall<ClipboardBackend, SetClipboardBackend>;

}  // namespace platform

// Message boxes behind a replaceable sink: the windows install one that shows
// real boxes; tools and tests get one that never blocks.
#pragma once

#include <string>
#include <vector>

#include "platform/scoped_install.h"

namespace platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgResult { Ok, Cancel, Yes, No };

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual MsgResult Show(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) = 0;
};

// Shows a message with the application title as caption unless one is given.
MsgResult ShowMessage(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::None, const std::string& caption = "");

// A message with the critical icon and the Ok button: what a command could not
// do, and why.
void ShowCritical(const std::string& text);

// Installs a sink and returns the previous one; nullptr restores the default,
// which writes the text to standard error and answers Ok, Yes or the first button.
MessageSink* SetMessageSink(MessageSink* sink);

// A sink that records every message and gives a fixed answer.
class RecordingMessageSink : public MessageSink {
 public:
  explicit RecordingMessageSink(MsgResult answer = MsgResult::Ok) : answer_(answer) {}
  MsgResult Show(const std::string& text, const std::string& caption, MsgButtons buttons,
                 MsgIcon icon) override {
    messages.push_back(text);
    return answer_;
  }
  std::vector<std::string> messages;
  void SetAnswer(MsgResult answer) { answer_ = answer; }

 private:
  MsgResult answer_;
};

// Installs a sink for the lifetime of this object.
using ScopedMessageSink = ScopedInstall<MessageSink, SetMessageSink>;

}  // namespace platform

/*
 * Routes messages to an installed sink, or else to a fallback that prints the caption and text to
 * stderr without waiting. The fallback answers Yes to yes/no questions and Ok otherwise. An empty
 * caption becomes AppTitle().
 */
#include "platform/messages.h"

#include <cstdio>

#include "platform/program_env.h"

namespace platform {

namespace {

class StderrSink : public MessageSink {
 public:
  MsgResult Show(const std::string& text, const std::string& caption, MsgButtons buttons,
                 MsgIcon icon) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    switch (buttons) {
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel: return MsgResult::Yes;
      default: return MsgResult::Ok;
    }
  }
};

MessageSink*& CurrentSink() {
  static MessageSink* sink = nullptr;
  return sink;
}

}  // namespace

MsgResult ShowMessage(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& caption) {
  static StderrSink fallback;
  MessageSink* sink = CurrentSink() ? CurrentSink() : &fallback;
  return sink->Show(text, caption.empty() ? AppTitle() : caption, buttons, icon);
}

void ShowCritical(const std::string& text) { ShowMessage(text, MsgButtons::Ok, MsgIcon::Critical); }

// Only the pointer is kept and never deleted, so the sink must outlive its installation. The old
// sink is returned so the caller can restore it.
MessageSink* SetMessageSink(MessageSink* sink) {
  MessageSink* previous = CurrentSink();
  CurrentSink() = sink;
  return previous;
}

}  // namespace platform

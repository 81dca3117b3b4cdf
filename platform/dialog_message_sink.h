#pragma once

#include "platform/messages.h"

namespace platform {

// Shows messages in modal message boxes (installed by the program's windows).
class DialogMessageSink : public MessageSink {
 public:
  MsgResult Show(const std::string& text, const std::string& caption, MsgButtons buttons, MsgIcon icon) override;
};

}  // namespace platform

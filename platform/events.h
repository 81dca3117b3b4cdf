#pragma once

namespace platform {

// Lets queued window events run (no effect without an application object).
void LetEventsRun();

}  // namespace platform

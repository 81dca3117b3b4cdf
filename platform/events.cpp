/*
 * Runs one pass of Qt's pending events, skipped before any application exists.
 */
#include "platform/events.h"

#include <QCoreApplication>

namespace platform {

void LetEventsRun() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace platform

/*
 * Holds the one shared page frame, built on first call.
 */
#include "render/page_frame.h"

PageFrame& Page() {
  static PageFrame frame;
  return frame;
}

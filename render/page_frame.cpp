#include "render/page_frame.h"

PageFrame& Page() {
  static PageFrame frame;
  return frame;
}

double& PageZoom() {
  static double zoom = 1.0;
  return zoom;
}

// "#A3V(" ... "#BCH(": regular polygons and rings. Not drawn yet: the construct shows the error marking.
#include "render/constructs/constructs.h"

void DrawPolygon(RenderState& st, const std::string& construct) { DrawErrorMarking(st, construct); }

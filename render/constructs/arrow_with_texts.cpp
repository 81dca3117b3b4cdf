// "#ATX(": arrows with texts. Not drawn yet: the construct shows the error marking.
#include "render/constructs/constructs.h"

void DrawArrowWithTexts(RenderState& st, const std::string& construct) { DrawErrorMarking(st, construct); }

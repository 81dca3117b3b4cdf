// "#CEQ(": chemical equations. Not drawn yet: the construct shows the error marking.
#include "render/constructs/constructs.h"

void DrawChemicalEquation(RenderState& st, const std::string& construct) { DrawErrorMarking(st, construct); }

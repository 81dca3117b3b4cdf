// "#UDB(": a character bonded to texts above and below. Not drawn yet: the construct shows the error marking.
#include "render/constructs/constructs.h"

void DrawBondedSymbol(RenderState& st, const std::string& construct) { DrawErrorMarking(st, construct); }

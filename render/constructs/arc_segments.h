#pragma once

#include "render/render_state.h"

// An arc drawn counter-clockwise from start to end degrees as n straight
// segments whose pen width runs from w1 towards w2 (twips).
void DrawArcSegments(RenderState& st, double cx, double cy, double r, double start, double end, double w1,
                     double w2, int n);

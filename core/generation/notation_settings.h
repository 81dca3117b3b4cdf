// The user's notation and optics sign settings, read from the settings store
// over the start-up defaults. The program's main window and the tools that
// generate problems read them the same way.
#pragma once

#include "core/generation/notation.h"

class WindowTextStore;

// Reads sections SEPA, INTERV, STAT, SCIENT, PRODUCTO, DIVISION, CURRENCY,
// OPT_GEO_ESP and OPT_GEO_LEN into `n`. Defaults that are window texts come
// from the main window's module; an optics sign that is not +1 or -1 keeps
// the convention's default, so no answer is ever multiplied by 0.
void LoadNotationSettings(NotationStrings& n, WindowTextStore& mainWindowTexts);

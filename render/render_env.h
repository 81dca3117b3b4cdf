// What the renderer needs to know of the rest of the program: passed in, so
// that the renderer stands on its own.
#pragma once

#include <string>

#include "core/generation/notation.h"

struct RenderEnv {
  double Pi = 3.14159265358979323846;
  NotationStrings Notation;
  std::string SineNameText;  // replaces "&sen"
  std::string AndWordText;   // replaces "&and"

  bool operator==(const RenderEnv&) const = default;
};

// The environment from the program's current settings and window texts.
RenderEnv CurrentRenderEnv();

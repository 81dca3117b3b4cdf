// The language-neutral notation codes of markup, replaced by the current
// notation strings before a line is laid out.
#pragma once

#include <string>

struct RenderEnv;

std::string TranslateNotationCodes(const std::string& line, const RenderEnv& env);

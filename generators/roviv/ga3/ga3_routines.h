// The space analytic geometry module: vectors, planes and lines in space,
// their relative positions and problems with parameters.
#pragma once

namespace ga3 {

// Installs the module's type table.
void RegisterTypes();

}  // namespace ga3

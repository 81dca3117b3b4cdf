// The earlier modern-physics module: its types 2 and 3 are the shared English
// radioactivity and photoelectric problems (installed by the newer module's
// folder); type 4, special relativity, is written here.
#pragma once

namespace earlier_mod {

void RegisterTypes();

void SpecialRelativity();  // type 4

}  // namespace earlier_mod

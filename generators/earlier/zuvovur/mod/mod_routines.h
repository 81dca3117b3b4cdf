// The earlier modern-physics module: its types 2 and 3 are the shared English
// radioactivity and photoelectric problems (installed by this folder's
// table); type 4, special relativity, is written here.
#pragma once

namespace earlier::mod {

void RegisterTypes();

void SpecialRelativity();  // type 4

}  // namespace earlier::mod

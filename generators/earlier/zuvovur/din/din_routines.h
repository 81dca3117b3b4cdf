// The earlier dynamics module. Type 2 (mixed dynamics) is always written here:
// the newer module leaves it empty.
#pragma once

namespace earlier_din {

void RegisterTypes();

void MixedDynamics();  // type 2

}  // namespace earlier_din

// The linear algebra module's two types served by the shared plane and line
// problems: a system of three equations to discuss and solve (type 4), and the
// same with a parameter (type 5).
#pragma once

namespace alg {

void RegisterPlaneLineTypes();

}  // namespace alg

// The earlier optics module: spherical mirrors and thin lenses, computed in
// one internal sign convention and printed with the teacher's sign settings.
#pragma once

#include <string>

namespace earlier::opt {

void RegisterTypes();

void SphericalMirrors();  // type 3
void ThinLenses();        // type 4

// "real, demagnified, and inverted" and its kin, without the closing stop.
std::string ImageWords(bool real, double magnification);

}  // namespace earlier::opt

// Lettered lists of conversions inside the metric system: a quantity written
// in one to three units of a ladder (3.5 hg + 12 dag) expressed in one unit of
// the same ladder. Mass, capacity, length, area and volume each use one
// ladder; land area mixes square metres with hectares, ares and centiares, and
// volume and capacity mixes cubic metres with kilolitres, litres and
// millilitres. The wording is the maths texts' whichever module calls them.
#pragma once

namespace common {

void ConvMass();
void ConvCapacity();
void ConvLength();
void ConvArea();
void ConvVolume();
void ConvLandArea();
void ConvVolumeCapacity();

}  // namespace common

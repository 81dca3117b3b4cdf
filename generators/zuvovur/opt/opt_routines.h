// The optics module: photons and electromagnetic waves, refraction, spherical
// mirrors and thin lenses. Every routine takes its statement from the physics
// texts and answers on one line. Lengths are worked out in one fixed sign
// convention; a signed position, focal length or radius is multiplied by the
// user's sign setting only where the solution writes it, and statements show
// magnitudes.
#pragma once

#include <string>

namespace opt {

void RegisterTypes();

void PhotonsAndWaves();  // type 1
void Refraction();       // type 2
void Mirrors();          // type 3
void Lenses();           // type 4

// The image phrase: real or virtual, larger, same size or smaller, upright or
// inverted (nothing for a magnification of 0).
std::string ImageDescription(bool isReal, double m);

// Type 3's sub-kinds, by the variant.
enum class MirrorKind {
  MirrorFromMagnifiedVirtual,  // object inside the focus of a concave mirror
  ConcaveRealImage,
  ConvexImage,
  MirrorFromConvex,
  ConcaveInsideFocus,
  ConvexFromMagnification,
  MirrorFromReducedReal,  // object beyond the centre
  ObjectAtFocus,
  ConcaveFromMagnification,
  MirrorFromMagnifiedReal  // object between focus and centre
};

// Type 4's sub-kinds, by the variant.
enum class LensKind {
  ConvergingFromPower,
  ConvergingFromMagnification,
  ConvergingImage,
  Biconcave,
  DivergingFromMagnification,
  ObjectAtFocus,
  DivergingFromPower,
  ConvergingMagnifiedVirtual,
  DivergingImage,
  Biconvex,
  ConvergingFromImageAndMagnification,
  LensesInContact
};

// Type 2's sub-kinds, by the variant.
enum class RefractionKind {
  RefractedAngle,
  LimitAngle,
  Prism,
  SecondIndex,
  Slab,
  IncidenceFromRefracted,
  RefractedAngleFromAir,
  IndexFromLimitAngle,
  IncidenceFromAir,
  IndexFromLimitAngleInAir
};

// Type 1's sub-kinds, by the variant.
enum class PhotonKind {
  FmWavelength,
  FmFrequencyFromEnergy,
  AmFrequency,
  LightPhotonEnergy,
  LightOrUltravioletWavelength,
  GammaPhotonEnergy,
  LightWavelength,
  LightFrequency
};

}  // namespace opt

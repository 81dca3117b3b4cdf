// The oscillations, waves and sound module: simple harmonic motion, the
// harmonic wave, the Doppler effect and sound levels. Every routine takes its
// whole statement from one physics text (the sound levels add a data line),
// fills its placeholders and answers on one line. Types 5, 6 and 7 stay the
// registry's placeholders: the older module writes them.
#pragma once

#include <string>

namespace vos {

void RegisterTypes();

void HarmonicKinematics();  // type 1
void HarmonicDynamics();    // type 2
void HarmonicEnergy();      // type 3
void WaveEquation();        // type 4
void Doppler();             // type 8
void SoundLevel();          // type 9

// The term k·x of a wave whose wavelength is `tenths` tenths of a metre,
// written as a multiple of π ("2& &pi& &+Ix&-I", "&pi& &+Ix&-I& /& 3"), or ""
// when the wave number has no such short form.
std::string ExactWaveNumberText(int tenths);

// Type 1's sub-kinds, by the variant.
enum class KinematicsKind { LawFromAmplitude, ReadLaw, LawFromMaxSpeed, LawFromMaxima, ReadVelocityLaw };

// Type 2's sub-kinds, by the variant: a mass on a spring (0-5), a pendulum (6, 7).
enum class DynamicsKind {
  SpringConstant,
  Mass,
  Frequency,
  PeriodFromMaxSpeed,
  AmplitudeFromMaxSpeed,
  ReadLaw,
  PendulumFromLaw,
  PendulumFromLength
};

// Type 3's sub-kinds, by the variant.
enum class EnergyKind { FromConstant, FromExtension, FromFrequency, ReadLaw, FromMaxSpeed };

// Type 8's stories, by the variant.
enum class DopplerKind {
  ObserverApproaches,
  AmbulancePassing,
  SirenObserverApproaches,
  TrainsApproach,
  PatrolCar,
  SourceSpeed,
  FriendApproaches,
  HelicopterPassing
};

}  // namespace vos

// The earlier kinematics module: launches and accelerated motion, rotation,
// plane motion from polynomial vectors, motion in stages and encounters.
// Every routine writes its own English wording.
#pragma once

namespace earlier::cin {

void RegisterTypes();

void HorizontalLaunch();       // type 1
void AcceleratedMotion();      // type 2
void UniformCircularMotion();  // type 3
void VectorKinematics();       // type 4
void MotionInStages();         // type 6
void AngularAcceleration();    // type 7
void EncounterProblems();      // type 11

}  // namespace earlier::cin

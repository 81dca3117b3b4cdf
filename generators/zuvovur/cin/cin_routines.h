// The kinematics module: launches, accelerated motion and free fall, circular
// motion, intrinsic acceleration, speed units, uniform motion and encounters.
// Each routine draws its values and writes the statement and the solution;
// the solution writers take the drawn values, so that a problem's answers
// follow from its givens alone.
#pragma once

#include <string>

namespace cin {

void RegisterTypes();

void HorizontalLaunch();       // type 1
void AcceleratedMotion();      // type 2
void CircularMotion();         // type 3
void IntrinsicAcceleration();  // type 5
void SpeedUnits();             // type 8
void ObliqueLaunch();          // type 10
void Encounter();              // type 11
void UniformMotion();          // type 12

// Launch from the ground or from a height (type 10's two sub-kinds).
enum class LaunchFrom { Ground, Height };

// The solutions from the drawn values (speeds in m/s, heights in m, angles in degrees).
std::string HorizontalLaunchSolution(double v0, double y0);
std::string ObliqueLaunchSolution(LaunchFrom from, double v0, double y0, double alphaDegrees);
// W in rpm, R in cm, T in s; the sub-kind 0-3. The answers are worked from
// what the sub-kind's statement prints: W, R and T as drawn, the speed as
// `speed` (in m/s, the value printed in m/s or km/h), and the centripetal
// acceleration and turns rounded to 0.01.
std::string CircularMotionSolution(int subKind, double w, double r, double t, double speed,
                                   const std::string& turnsWord);
// The radius of curvature at t0 of r(t) = (A t² + C, B t³ + D), rounded as written.
double CurvatureRadius(double a, double b, double t0);
// The tangential and normal acceleration texts of r(t) = (A t² + C, B t³ + D).
std::string TangentialAccelerationMarkup(double a, double b);
std::string NormalAccelerationMarkup(double a, double b);

}  // namespace cin

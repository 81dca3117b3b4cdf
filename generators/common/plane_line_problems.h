// Three linear equations in x, y and z, read either as a system to discuss and
// solve or as a plane and a line (the meeting of two planes) whose relative
// position is asked. The linear algebra and the space geometry modules call
// these with their own wording.
#pragma once

namespace common {

enum class PlaneLineWording {
  LinearSystem,  // "discuss and solve the system"
  PlaneAndLine,  // the first equation is the plane, the other two the line
};

// By ProbVariant mod 3: exactly one solution (the line cuts the plane), no
// solution (the line is parallel to it), a line of solutions (the line lies
// in the plane). Writes ProbStatement and ProbSolution.
void PlaneLineProblem(PlaneLineWording wording);

// The same with one coefficient a parameter, a letter of "bdhkpq" by
// ProbVariant mod 6. Even variants: one value gives no solution, every other
// value one, and the solution at a given value is asked; odd variants: one
// value gives a line of solutions, every other value one point.
void PlaneLineParamProblem(PlaneLineWording wording);

}  // namespace common

// Random vectors with whole components and a whole length.
#pragma once

// x, y whole from 3 to maximum with x^2 + y^2 = length^2 and length <= maximum;
// a maximum below 5 gives 3, 4, 5. reduce divides x and y by their common
// divisor and recomputes the length.
void RandomIntLengthVector2(double& x, double& y, double& length, double maximum, bool reduce);

// x, y, z whole from 1 to maximum with x^2 + y^2 + z^2 = length^2 and
// length <= maximum; xyRelation -1 asks x = y, 0 asks x != y, any other value
// nothing. reduce divides all four by their common divisor. A maximum below 3
// has no such vector: a GeneratorFailure.
void RandomIntLengthVector3(double& x, double& y, double& z, double& length, double maximum,
                            int xyRelation, bool reduce);

/*
 * Computes 3x3 and 4x4 determinants in plain double arithmetic, plus the 3D cross product; Det4
 * reduces to four Det3 calls.
 */
#include "core/services/determinants.h"

double Det3(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
            double a32, double a33) {
  return a11 * a22 * a33 + a21 * a32 * a13 + a23 * a12 * a31 - a31 * a22 * a13 - a33 * a21 * a12 -
         a11 * a32 * a23;
}

double Det4(double a11, double a12, double a13, double a14, double a21, double a22, double a23,
            double a24, double a31, double a32, double a33, double a34, double a41, double a42,
            double a43, double a44) {
  // Each minor m_i1 drops row i and column 1; the terms alternate in sign down the first column.
  const double m11 = Det3(a22, a23, a24, a32, a33, a34, a42, a43, a44);
  const double m21 = Det3(a12, a13, a14, a32, a33, a34, a42, a43, a44);
  const double m31 = Det3(a12, a13, a14, a22, a23, a24, a42, a43, a44);
  const double m41 = Det3(a12, a13, a14, a22, a23, a24, a32, a33, a34);
  return a11 * m11 - a21 * m21 + a31 * m31 - a41 * m41;
}

void CrossProduct(double a1, double a2, double a3, double b1, double b2, double b3, double& c1,
                  double& c2, double& c3) {
  // Each component pairs the other two coordinates, so c1 comes from the second and third entries
  // of a and b.
  c1 = a2 * b3 - a3 * b2;
  c2 = a3 * b1 - a1 * b3;
  c3 = a1 * b2 - a2 * b1;
}

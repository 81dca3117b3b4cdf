// Small determinants and the cross product.
#pragma once

// Entries row by row (the same result column by column). Rule of Sarrus.
double Det3(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
            double a32, double a33);

// Expansion along the first column with Det3 minors.
double Det4(double a11, double a12, double a13, double a14, double a21, double a22, double a23,
            double a24, double a31, double a32, double a33, double a34, double a41, double a42,
            double a43, double a44);

// c = a x b.
void CrossProduct(double a1, double a2, double a3, double b1, double b2, double b3, double& c1,
                  double& c2, double& c3);

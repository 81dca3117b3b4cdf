// The markup vocabulary: small functions that return balanced markup, so that
// every opening code a generator writes has its closing code by construction.
// Numbers go in as markup already (kit::Number, FractionMarkup ...).
//
//   using namespace kit::markup;
//   Fraction(Italic("x") + "^2", kit::Number(3)) + " = " + Root("3", kit::Number(5))
#pragma once

#include <string>
#include <vector>

namespace kit::markup {

// Styles: "&+I" text "&-I", "&+B" text "&-B".
std::string Italic(const std::string& text);
std::string Bold(const std::string& text);

// One-character scripts: "_" and "^" before each character of the text (the
// script codes cover a single character each): Sub("12") is "_1_2".
std::string Sub(const std::string& text);
std::string Sup(const std::string& text);
// A superscript and a subscript one above the other, to the right of what
// precedes, aligned left: "#SPB(L" upper "#T)(" lower "#SPB)". A side left
// blank is given as " ".
std::string Scripts(const std::string& upper, const std::string& lower);

// Square root "#SQR(" radicand "#SQR)" and n-th root "#RAD(#RI(" index "#RI)" radicand "#RAD)".
std::string SquareRoot(const std::string& radicand);
std::string Root(const std::string& index, const std::string& radicand);

// A power whose exponent is more than one character: "#POT(" base "#PB)(" exponent "#POT)".
std::string Power(const std::string& base, const std::string& exponent);

// A stacked fraction "#COC(" numerator "#N)(" denominator "#COC)".
std::string Fraction(const std::string& numerator, const std::string& denominator);

// The number e raised to an exponent of any length: "#EXP(" exponent "#EXP)".
std::string Exp(const std::string& exponent);

// A text with a smaller one centred below it, as the "lim" of a limit with
// what the variable tends to: "#TST(" text "#TS)(#ST1(" below "#ST1)#TST)".
std::string Stacked(const std::string& text, const std::string& below);

// Brackets that grow with what they hold: "#NES(" open close text "#NES)",
// open and close one of ( ) [ ] { } | each ("()" by default), or the interval
// codes "&(" and "&)" for an open end ("&(&)", "[&)", "&(]").
std::string Brackets(const std::string& text, const std::string& pair = "()");

// An arc over text (the period of a repeating decimal): "#ARC(" text "#ARC)".
std::string Arc(const std::string& text);

// Rows one under the other, aligned "L", "C" or "R": "#RWS(" align "#RW1(" row
// "#RW1)" ... "#RWS)" (at most nine rows).
std::string Rows(const std::string& align, const std::vector<std::string>& rows);

// The written long division: the divisor in the corner after the dividend
// ("#CDE(" divisor "#CDE)"), or the dividend under the bracket after the
// divisor ("#CDI(" dividend "#CDI)").
std::string DivisionCorner(const std::string& divisor);
std::string DivisionBracket(const std::string& dividend);

// Decorations over, under or around a text:
//   VectorArrow     "#VEC(" text "#VEC)"  an arrow over a tall text (A, AB, a capital F, nabla)
//   LowVectorArrow  "#VED(" text "#VED)"  an arrow drawn lower, over a short letter (v, u, a)
//   Bar             "#SED(" text "#SED)"  a bar drawn low, over a short letter (the mean x bar)
//   Segment         "#SEG(" text "#SEG)"  a rule over the whole text (a segment AB, a table's closing rule)
//   Ruled           "#UDL(" text "#UDL)"  rules over and under the text (a table's heading row)
//   Hat             "#AND(" text "#AND)"  a wide hat (an estimated value)
//   Boxed           "#REC(" text "#REC)"  a box around the text (a blank to fill in)
std::string VectorArrow(const std::string& text);
std::string LowVectorArrow(const std::string& text);
std::string Bar(const std::string& text);
std::string Segment(const std::string& text);
std::string Ruled(const std::string& text);
std::string Hat(const std::string& text);
std::string Boxed(const std::string& text);

// A picture at its size in millimetres (a negative height hangs it below the line).
std::string Picture(const std::string& name, double widthMm, double heightMm);

}  // namespace kit::markup

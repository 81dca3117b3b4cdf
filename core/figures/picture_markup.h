// The markup that places a picture in a text: "#IMG('name'DXmm=w:DYmm=h:#IMG)".
#pragma once

#include <string>

// The picture at widthMm x heightMm millimetres. A negative height hangs the
// picture below its line instead of standing on it.
std::string PictureMarkup(const std::string& name, double widthMm, double heightMm);

// A picture of width x height (pixels, or any unit) fitted into a box of
// boxWidthMm x boxHeightMm keeping its aspect: as tall as the box, or, when
// that would be too wide, as wide as the box; the free side rounded to
// tenths of a millimetre.
std::string FittedPictureMarkup(const std::string& name, double width, double height, double boxWidthMm,
                                double boxHeightMm);

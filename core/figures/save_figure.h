// Saving the figure canvas as a picture that markup can name.
#pragma once

#include <string>

// Writes the figure canvas as a JPEG file (quality 95) into the instance's
// qltemp folder and returns its name without folder: "temp", the year,
// month, day, hour, minute and second (no leading zeros), a number from
// 100000 to 199999 drawn at random, ".jpg". A name already taken gets a new
// number, so figures saved within one second never overwrite each other. A
// figure that cannot be written (folder missing or not writable, disk full)
// is a GeneratorFailure.
std::string SaveFigureAsJpeg();

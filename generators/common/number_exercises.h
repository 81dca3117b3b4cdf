// Lettered lists of number exercises: numbers written in scientific notation
// and back, whole numbers rounded to the tens ... millions, decimals rounded
// to tenths ... hundred-millionths. The numbers are built digit by digit as
// texts, so a very small or very large number is written out in full. The
// wording is the maths texts'.
#pragma once

namespace common {

// Which way a notation list goes.
enum class NotationGiven { Ordinary, Scientific };

void SciNotationExercise(NotationGiven given);
void RoundWholeNumbers();
void RoundDecimals();

}  // namespace common

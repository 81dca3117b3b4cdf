// The solution lines the earlier electricity and waves modules share.
#pragma once

#include "generators/kit/answer_line.h"

namespace earlier {

// Lettered answers with a comma and four blanks between them, or a single
// answer without a label: "&SP=10: &+Ba)&-B 4 m/s,    &+Bb)&-B 2 s.&LF".
inline const kit::AnswerStyle kAnswers{kit::LabelForm::Space, ",    ", kit::LineOpening::Spaced};

}  // namespace earlier

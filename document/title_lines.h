// The collection's title in the title block: bold Arial at 12 points over a
// rule across the text width, on as many lines as the text width needs.
#pragma once

#include <string>

// The title's markup, its last line ended. A title that fits on one line is
// that line, the rule under it. A longer one, or one holding line ends, is
// broken into lines within the text width of the page at 100 %, so that it
// keeps its lines at every zoom and on paper, and the rule goes under the
// last; what would not fit on a page is left out. The lines hold the title's
// notation codes as written: the page replaces them as it draws them.
// `title` comes without marks (WithoutMarks): its lines become source lines
// of the page. `pointsBefore` is the size of the text the title follows:
// each line of a broken title starts in it, as a title of one line does, so
// that the rule and the space under it are the same for a title of one line
// and of several.
std::string UnderlinedTitle(const std::string& title, int pointsBefore);

// Laying the collection in memory out: its items, their pages, and the page
// shown afterwards.
#pragma once

// Rebuilds Doc().LayoutItems from the collection (the table is made anew),
// paginates with the program's fonts, sets PageCount, makes the page of
// problem showProblem current (0 keeps the current page when it still
// exists), marks the collection modified and tells the window to show the
// page. Commands are held off (AppBusy) meanwhile.
void LayOutCollection(int showProblem);

// The page where problem p starts; p = 0: the current page when it exists, else 1.
int PageOfProblem(int p);

// The problem of a mark region on `page`: the item of that page whose mark
// number is markId stands for problem |ProblemIndex|; 0 when there is none.
int ProblemOfMark(int page, long markId);

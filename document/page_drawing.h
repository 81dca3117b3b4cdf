// Drawing one laid-out page on the page canvas or on a printer sheet, with
// its page number.
#pragma once

#include <string>

#include "document/collection.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "render/page_frame.h"
#include "render/render_markup.h"
#include "render/render_target.h"

// The text of page `page` of the layout (PageText of its items), copied: the
// layout's title block, the page's items in order, the page number's line. `part`,
// when given, receives what the page shows of its first item when that item
// goes on over pages; the text then holds only what a render with `part`
// reads of it.
std::string PageText(int page, RegionPart* part = nullptr);

// The number printed on page `page`: page + PAGINI - 1.
long long PrintedPageNumber(const CollectionHeader& h, int page);

// Where the page number goes on a canvas of size W x H (twips) with the
// margins the renderer left, for a label of size w x h.
struct PageNumberSpot {
  double X = 0;
  double Y = 0;
};
PageNumberSpot PlacePageNumber(const CollectionHeader& h, long long printedNumber, double W, double H,
                               const PageMargins& m, double w, double hLabel);

// Draws page `page` on the target (a screen picture, cleared by its owner, or
// a printer's sheet) at the target's zoom, with its number (grey on the
// screen); `frame` receives the page's problem regions and margins.
void DrawPage(const RenderTarget& target, int page, PageFrame& frame);

// The paper the pages are printed on (A4, portrait) and the area the page is
// drawn in: the renderer keeps its paper margins short of 16 mm by a
// printer's unprintable edge, so the area starts that far in from the corner;
// it is as large as the screen page's text area plus those margins, so a page
// ends on paper where it ends on the screen.
platform::PrintSetup PagePrintSetup();

// Draws page `page` on the job's sheet and starts a new sheet; no screen
// page is touched.
void PrintPage(platform::PrintJob& job, int page);

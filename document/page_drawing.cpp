/*
 * Draws one page of the collection onto a screen or printer canvas. PageText gathers the markup of
 * the layout items on the page behind the title block, RenderMarkup draws it, and the header's
 * page-number code places the number. An item crossing pages carries render states in ResumeAt,
 * from which each page's part is cut. PagePrintSetup and PrintPage serve printing.
 */
#include "document/page_drawing.h"

#include "document/layout_items.h"
#include "document/page_size.h"
#include "document/pagination.h"
#include "render/render_markup.h"
#include "render/render_state.h"

namespace {

void PrintPageNumber(platform::Canvas& c, int page, const PageMargins& margins, double points,
                     platform::Colour colour) {
  const CollectionHeader& h = Doc().Header;
  if (!PageNumberPlacement(h).Shown) return;
  platform::FontState font;
  font.Name = kStartFontName;
  c.SetFont(font);
  c.SetFontSize(points);
  c.SetForeColor(colour);
  const long long number = PrintedPageNumber(h, page);
  const std::string label = std::to_string(number);
  const PageNumberSpot spot =
      PlacePageNumber(h, number, c.Width(), c.Height(), margins, c.TextWidth(label), c.TextHeight(label));
  c.MoveTo(spot.X, spot.Y);
  c.Print(label);
}

// What an item shows on `page`: taken up where the page before stopped, and
// up to where the next page takes it up.
RegionPart PartOnPage(const LayoutItem& item, int page) {
  // j is the page's place within the item, 0 on its first page, where nothing is resumed. For an
  // item starting on page 4 with two ResumeAt entries, page 5 shows from ResumeAt[0] until
  // ResumeAt[1], and page 6 from ResumeAt[1] to the end.
  const size_t j = static_cast<size_t>(page - item.Page);
  RegionPart part;
  if (j > 0) part.Resume = item.ResumeAt[j - 1];
  if (j < item.ResumeAt.size()) part.Until = item.ResumeAt[j];
  return part;
}

}  // namespace

std::string PageText(int page, RegionPart* part) {
  MarkupPieces items;
  if (part) *part = RegionPart{};
  for (const LayoutItem& item : Doc().LayoutItems) {
    // The loop stops at the first item that starts after the page, taking every later item to
    // start later still.
    if (item.Page > page) break;
    if (!item.OnPage(page)) continue;
    // Only the first item of a page goes on from the page before or on to the next.
    if (part && items.empty()) *part = PartOnPage(item, page);
    AddRegion(items, item.Markup, part && items.empty() ? *part : RegionPart{});
  }
  return JoinPieces(PageText(Doc().Header, Doc().TitleBlock, items));
}

long long PrintedPageNumber(const CollectionHeader& h, int page) {
  // Page 1 prints as PAGINI: with PAGINI 5, page 3 prints as 7.
  return static_cast<long long>(page) + h.PAGINI - 1;
}

PageNumberSpot PlacePageNumber(const CollectionHeader& h, long long printedNumber, double W, double H,
                               const PageMargins& m, double w, double hLabel) {
  const PageNumberCode code = PageNumberPlacement(h);
  const double right = W - m.MarginRight - w, left = m.MarginLeft;
  const bool even = printedNumber % 2 == 0;
  double x = right;
  // Alignment 1, and any other value, puts the label flush with the right margin, and 3 centres it
  // between the margins. With 4, printed page 7 goes right and page 8 goes left; 5 does the
  // opposite.
  switch (code.Alignment) {
    case 2: x = left; break;
    case 3: x = left + (W - m.MarginRight - left) / 2 - w / 2; break;
    case 4: x = even ? left : right; break;
    case 5: x = even ? right : left; break;
    default: break;
  }
  // At the foot the label ends at the bottom margin; otherwise its top sits at the top margin.
  return {x, code.AtFoot ? H - m.MarginBottom - hLabel : m.MarginTop};
}

void DrawPage(const RenderTarget& target, int page, PageFrame& frame) {
  const double zoom = target.PageZoom;
  double size = zoom * kPagePoints;
  RegionPart part;
  // A copy: window events run between the lines, and one may lay the
  // collection out anew. It holds only the page's own part of a long item.
  const std::string text = PageText(page, &part);
  RenderMarkup(text, size, target, frame, CurrentRenderEnv(), nullptr, nullptr, part);
  // On screen the number's size follows the screen's twips per pixel and the zoom, in grey. On
  // paper it is 11 points in colour 0.
  if (target.ScreenTarget())
    PrintPageNumber(target.Canvas, page, frame.Margins, platform::ScreenTwipsPerPixelX() * 11 / 15 * zoom,
                    platform::Rgb(128, 128, 128));
  else
    PrintPageNumber(target.Canvas, page, frame.Margins, 11, 0);
}

platform::PrintSetup PagePrintSetup() {
  platform::PrintSetup setup;
  const PageMargins& edge = kUnprintableEdge;
  setup.FrameLeft = edge.MarginLeft;
  setup.FrameTop = edge.MarginTop;
  const double textWidth = kPageWidthPixels * platform::ScreenTwipsPerPixelX() - 2 * kSixteenMm;
  const double textHeight = kPageHeightPixels * platform::ScreenTwipsPerPixelY() - 2 * kSixteenMm;
  // The frame is the page less 16 mm on each side, widened on each side by the room between that
  // margin and the unprintable edge, and placed at the edge.
  setup.FrameWidth = textWidth + (kSixteenMm - edge.MarginLeft) + (kSixteenMm - edge.MarginRight);
  setup.FrameHeight = textHeight + (kSixteenMm - edge.MarginTop) + (kSixteenMm - edge.MarginBottom);
  return setup;
}

void PrintPage(platform::PrintJob& job, int page) {
  PageFrame frame;
  DrawPage(RenderTarget::Paper(job.Sheet()), page, frame);
  // NewPage follows the drawing, so every printed page is followed by a page break.
  job.NewPage();
}

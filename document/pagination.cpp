#include "document/pagination.h"

#include <algorithm>
#include <cstdlib>

#include "document/layout_items.h"
#include "platform/events.h"
#include "render/render_markup.h"

namespace {

// Items [from, to) of the range on `page`; the first of them already has its
// page when it goes on from an earlier one (it shows from line `firstLine` on).
void Place(std::vector<LayoutItem>& items, size_t from, size_t to, int page, int firstLine) {
  for (size_t k = from + (firstLine > 0 ? 1 : 0); k < to; ++k) items[k].Page = page;
}

// What follows the items on a page: the page number's line at the foot.
std::string PageClosing(const CollectionHeader& h) {
  const PageNumberCode number = PageNumberPlacement(h);
  return number.Shown && number.AtFoot ? " &LF" : "";
}

// Renders items [from, to) as a page into `frame`, the first of them from its
// output line `firstLine` on; true when the page ran out of room. Every mark
// entry of `frame` also tells whether the page would fit when cut just before
// that mark.
bool Overflows(const std::vector<LayoutItem>& items, size_t from, size_t to, int firstLine, const CollectionHeader& h,
               const RenderTarget& page, const RenderEnv& env, PageFrame& frame) {
  std::string markup;
  for (size_t k = from; k < to; ++k) markup += items[k].Markup;
  double size = 12;
  const std::string closing = PageClosing(h);
  return RenderMarkup(PageText(h, markup), size, page, frame, env, nullptr, &closing, {firstLine, 0}) &&
         frame.Overflowed;
}

// Whether the first `count` items of the page just rendered into `frame`
// (starting with item `from`) fit on a page of their own: read from the
// render when it found out, else rendered.
bool FirstItemsOverflow(const std::vector<LayoutItem>& items, size_t from, size_t count, int firstLine,
                        const CollectionHeader& h, const RenderTarget& page, const RenderEnv& env, PageFrame& frame) {
  if (count < frame.MarkTable.size()) {
    const int fits = frame.MarkTable[count].ClosingFits;
    if (fits >= 0) return fits == 0;
  }
  return Overflows(items, from, from + count, firstLine, h, page, env, frame);
}

// Whether the lines of `item` from `firstLine` on all fit on a page, whatever
// follows them (the page's end, the end of the text): rendered with a mark
// right after the item, where its region ends.
bool OwnLinesFit(const LayoutItem& item, int firstLine, const CollectionHeader& h, const RenderTarget& page,
                 const RenderEnv& env) {
  PageFrame frame;
  double size = 12;
  RenderMarkup(PageText(h, item.Markup + "#MARK=000"), size, page, frame, env, nullptr, nullptr, {firstLine, 0});
  return !frame.Overflowed || frame.MarkCount() > 1;
}

// One pass over items [first, last): pages from `page` on. Returns the last
// page used.
int PaginateRange(std::vector<LayoutItem>& items, size_t first, size_t last, int page, const CollectionHeader& h,
                  const RenderTarget& target, const RenderEnv& env, const std::function<void(int)>& progress) {
  size_t pageStart = first;
  int firstLine = 0;  // the output lines of items[pageStart] shown on earlier pages
  size_t trialEnd = std::min(last, first + kItemsPerTrial);
  PageFrame frame;
  while (pageStart < last) {
    platform::LetEventsRun();
    if (!Overflows(items, pageStart, trialEnd, firstLine, h, target, env, frame)) {
      if (trialEnd < last) {
        // Everything fitted and items remain: try this page with more of them.
        trialEnd = std::min(last, trialEnd + kItemsPerTrial);
        continue;
      }
      Place(items, pageStart, trialEnd, page, firstLine);
      if (trialEnd >= last) return page;
      pageStart = trialEnd;
      firstLine = 0;
    } else if (frame.MarkCount() == 1 &&
               (pageStart + 1 < trialEnd || !OwnLinesFit(items[pageStart], firstLine, h, target, env))) {
      // The page's first item does not end on it: it goes on over the next
      // page from its first line that this page cannot hold with the page's
      // end after it. The page shows at least one line of it.
      LayoutItem& item = items[pageStart];
      if (firstLine == 0) item.Page = page;
      firstLine += std::max(1, frame.FirstRegionLinesBeforeClosing);
      item.ContinuedAt.push_back(firstLine);
    } else {
      // The page ran out inside the item of the last mark met (every mark
      // line met belongs to one item of the trial, in order).
      const size_t met = static_cast<size_t>(frame.MarkCount());
      size_t fitted = met > 0 ? met - 1 : 0;
      // An item whose own lines fit a page of their own but not what follows
      // them stands alone; before any mark (a title block taller than a page):
      // one item a page.
      if (fitted == 0) fitted = 1;
      fitted = std::min(fitted, trialEnd - pageStart);
      // The page must also hold what follows its last item (the page
      // number's line at the foot, the end of the text): step back until it does.
      while (fitted > 1 && FirstItemsOverflow(items, pageStart, fitted, firstLine, h, target, env, frame)) --fitted;
      Place(items, pageStart, pageStart + fitted, page, firstLine);
      pageStart += fitted;
      firstLine = 0;
    }
    if (progress) progress(page);
    ++page;
    trialEnd = std::min(last, pageStart + kItemsPerTrial);
  }
  return page - 1;
}

}  // namespace

std::string PageText(const CollectionHeader& h, const std::string& itemsMarkup) {
  std::string text = TitleBlockMarkup(h) + itemsMarkup;
  const PageNumberCode number = PageNumberPlacement(h);
  if (number.Shown && number.AtFoot) text += PageClosing(h);
  else if (number.Shown) text = " &LF" + text;
  return text;
}

int PaginateItems(std::vector<LayoutItem>& items, const CollectionHeader& h, platform::Canvas& canvas,
                  const RenderEnv& env, const std::function<void(int)>& progress) {
  for (LayoutItem& item : items) {
    item.Page = 0;
    item.ContinuedAt.clear();
  }
  RenderTarget target = RenderTarget::Screen(canvas, 1.0);
  target.MeasureOnly = true;

  size_t problemsEnd = items.size();
  if (SolutionPlacement(h) == 3) {
    const auto firstSolution =
        std::find_if(items.begin(), items.end(), [](const LayoutItem& item) { return item.ProblemIndex < 0; });
    problemsEnd = static_cast<size_t>(firstSolution - items.begin());
  }
  int pages = PaginateRange(items, 0, problemsEnd, 1, h, target, env, progress);
  if (problemsEnd < items.size())
    pages = PaginateRange(items, problemsEnd, items.size(), pages + 1, h, target, env, progress);
  return std::max(pages, 1);
}

int PageOfProblem(const std::vector<LayoutItem>& items, int pageCount, int currentPage, int p) {
  if (p == 0) return currentPage >= 1 && currentPage <= pageCount ? currentPage : 1;
  for (const LayoutItem& item : items)
    if (std::abs(item.ProblemIndex) == std::abs(p)) return item.Page > 0 ? item.Page : 1;
  return 1;
}

#include "document/pagination.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "core/pictures/picture_cache.h"
#include "core/pictures/picture_files.h"
#include "document/layout_items.h"
#include "document/page_size.h"
#include "platform/events.h"
#include "render/render_markup.h"

namespace {

// Where a page starts: with item `item`, taken up where `resume` says when
// the item goes on from an earlier page (null when the page starts with it).
struct PageStart {
  size_t item = 0;
  std::shared_ptr<const RegionResume> resume;

  bool GoesOn() const { return resume != nullptr; }
  RegionPart Part() const { return {resume}; }
};

// Items [start.item, to) on `page`; the first of them already has its page
// when it goes on from an earlier one.
void Place(std::vector<LayoutItem>& items, const PageStart& start, size_t to, int page) {
  for (size_t k = start.item + (start.GoesOn() ? 1 : 0); k < to; ++k) items[k].Page = page;
}

// Where in its item a page takes it up: {0, 0} where the page starts with
// the item, else the end of the source line it goes on in and the byte of
// that line it goes on from. For items of the same text the same place means
// the same state, as the lines before it are the same.
struct TakeUpPlace {
  size_t source = 0;
  size_t at = 0;
  bool operator==(const TakeUpPlace&) const = default;
};

TakeUpPlace PlaceOf(const PageStart& start) {
  return start.resume ? TakeUpPlace{start.resume->NextSource, start.resume->At} : TakeUpPlace{};
}

// What follows the items on a page: the page number's line at the foot.
std::string PageClosing(const CollectionHeader& h) {
  const PageNumberCode number = PageNumberPlacement(h);
  return number.Shown && number.AtFoot ? " &LF" : "";
}

// Renders items [start.item, to) as a page into `frame`, the first of them
// taken up where `start` says; true when the page ran out of room. Every mark
// entry of `frame` also tells whether the page would fit when cut just before
// that mark. With `ownLines`, a mark right after the items ends the last
// one's region and nothing follows it.
bool Overflows(const std::vector<LayoutItem>& items, const PageStart& start, size_t to, const CollectionHeader& h,
               const std::string& title, const RenderTarget& page, const RenderEnv& env, PageFrame& frame,
               bool ownLines = false) {
  MarkupPieces markup;
  const RegionPart part = start.Part();
  for (size_t k = start.item; k < to; ++k) AddRegion(markup, items[k].Markup, k == start.item ? part : RegionPart{});
  const std::string endMark = MarkLine(0);
  if (ownLines) markup.push_back(endMark);
  double size = kPagePoints;
  const std::string closing = PageClosing(h);
  return RenderMarkup(PageText(h, title, markup), size, page, frame, env, nullptr, ownLines ? nullptr : &closing,
                      part) &&
         frame.Overflowed;
}

// Whether the first `count` items of the page just rendered into `frame`
// fit on a page of their own: read from the render when it found out, else
// rendered.
bool FirstItemsOverflow(const std::vector<LayoutItem>& items, const PageStart& start, size_t count,
                        const CollectionHeader& h, const std::string& title, const RenderTarget& page,
                        const RenderEnv& env, PageFrame& frame) {
  if (count < frame.MarkTable.size()) {
    const int fits = frame.MarkTable[count].ClosingFits;
    if (fits >= 0) return fits == 0;
  }
  return Overflows(items, start, start.item + count, h, title, page, env, frame);
}

// Whether the lines of the page's first item from where it starts all fit on
// a page, whatever follows them (the page's end, the end of the text).
bool OwnLinesFit(const std::vector<LayoutItem>& items, const PageStart& start, const CollectionHeader& h,
                 const std::string& title, const RenderTarget& page, const RenderEnv& env) {
  PageFrame frame;
  return !Overflows(items, start, start.item + 1, h, title, page, env, frame, true) || frame.MarkCount() > 1;
}

// What one page does with the items from its first: it holds `placed` of
// them (ending with the last of the range when allFit), or, when its first
// item goes on to the next page (placed 0), that page takes it up where
// `resume` says. Found by rendering items [start, start + read) of the range;
// whether more items followed them may also have counted.
struct PageOutcome {
  size_t placed = 0;
  std::shared_ptr<const RegionResume> resume;
  bool allFit = false;
  size_t read = 1;
};

// Lays out the page starting at `start` (items before `last` may follow it).
PageOutcome LayOutPage(const std::vector<LayoutItem>& items, const PageStart& start, size_t last,
                       const CollectionHeader& h, const std::string& title, const RenderTarget& target,
                       const RenderEnv& env, PageFrame& frame) {
  PageOutcome out;
  const size_t pageStart = start.item;
  size_t trialEnd = std::min(last, pageStart + kItemsPerTrial);
  while (true) {
    if (!Overflows(items, start, trialEnd, h, title, target, env, frame)) {
      out.read = std::max(out.read, trialEnd - pageStart);
      if (trialEnd < last) {
        // Everything fitted and items remain: try this page with more of them.
        trialEnd = std::min(last, trialEnd + kItemsPerTrial);
        platform::LetEventsRun();
        continue;
      }
      out.placed = trialEnd - pageStart;
      out.allFit = true;
      return out;
    }
    // The render read the items up to the one it ran out in.
    const size_t met = static_cast<size_t>(frame.MarkCount());
    out.read = std::max(out.read, met);
    // (A page that runs out inside its first item shows at least one line
    // of it, and the render keeps where the next page takes it up.)
    if (met == 1 && frame.FirstRegionResume) {
      if (pageStart + 1 < trialEnd || !OwnLinesFit(items, start, h, title, target, env)) {
        // The page's first item does not end on it: it goes on over the next
        // page from its first line that this page cannot hold with the page's
        // end after it. The page shows at least one line of it.
        out.resume = frame.FirstRegionResume;
        return out;
      }
    }
    // The page ran out inside the item of the last mark met (every mark
    // line met belongs to one item of the trial, in order).
    size_t fitted = met > 0 ? met - 1 : 0;
    // An item whose own lines fit a page of their own but not what follows
    // them stands alone; before any mark (a title block taller than a page):
    // one item a page.
    if (fitted == 0) fitted = 1;
    fitted = std::min(fitted, trialEnd - pageStart);
    // The page must also hold what follows its last item (the page
    // number's line at the foot, the end of the text): step back until it does.
    while (fitted > 1 && FirstItemsOverflow(items, start, fitted, h, title, target, env, frame)) --fitted;
    out.placed = fitted;
    return out;
  }
}

// The text of an item that a page's layout depends on: all but its mark's number.
std::string_view ItemBody(const LayoutItem& item) { return WithoutMarkNumber(item.Markup); }

size_t BodyHash(const LayoutItem& item) { return std::hash<std::string_view>()(ItemBody(item)); }

// The text of a page without items: what the header gives every page.
std::string EmptyPageText(const CollectionHeader& h, const std::string& title) {
  return JoinPieces(PageText(h, title, {}));
}

size_t PageKey(size_t firstItemHash, const TakeUpPlace& place) {
  return firstItemHash ^ (place.source * 0x9E3779B97F4A7C15ull) ^ (place.at * 0xC2B2AE3D27D4EB4Full);
}

}  // namespace

struct PageMemo::State {
  struct Page {
    size_t start = 0;  // index of its first item in bodies
    TakeUpPlace takeUp;  // where in that item it starts
    bool more = false;  // items followed those it read
    PageOutcome outcome;
  };
  // What the pages were laid out with.
  const platform::Canvas* canvas = nullptr;
  std::string pageText, closing;
  RenderEnv env;
  std::uint64_t pictures = 0;
  // The items, without their mark numbers, and the pages.
  std::vector<std::string> bodies;
  std::vector<Page> pages;
  std::unordered_multimap<size_t, size_t> pagesByStart;

  bool SameSetting(const platform::Canvas* c, const CollectionHeader& h, const std::string& title,
                   const RenderEnv& e) const {
    return canvas == c && pageText == EmptyPageText(h, title) && closing == PageClosing(h) && env == e &&
           pictures == PictureChanges();
  }

  // The outcome of the page starting with item `start` of `items` at
  // `takeUp`, when a page of the memo is sure to come out the same. `hashes`
  // are those of the items' bodies.
  const PageOutcome* Find(const std::vector<LayoutItem>& items, const std::vector<size_t>& hashes, size_t start,
                          size_t last, const TakeUpPlace& takeUp) const {
    const auto [from, to] = pagesByStart.equal_range(PageKey(hashes[start], takeUp));
    for (auto it = from; it != to; ++it) {
      const Page& p = pages[it->second];
      if (p.takeUp != takeUp || p.more != (start + p.outcome.read < last) || start + p.outcome.read > last ||
          p.start + p.outcome.read > bodies.size())
        continue;
      bool same = true;
      for (size_t k = 0; k < p.outcome.read && same; ++k) same = SameBody(items, start + k, p.start + k);
      if (same) return &p.outcome;
    }
    return nullptr;
  }

 private:
  // Whether item k has the body of item j of the memo; the last pair found
  // alike is kept, as every page of an item longer than a page asks again.
  bool SameBody(const std::vector<LayoutItem>& items, size_t k, size_t j) const {
    if (k == sameItem_ && j == sameBody_) return true;
    if (bodies[j] != ItemBody(items[k])) return false;
    sameItem_ = k;
    sameBody_ = j;
    return true;
  }
  mutable size_t sameItem_ = std::string::npos, sameBody_ = std::string::npos;
};

PageMemo::PageMemo() = default;
PageMemo::~PageMemo() = default;
void PageMemo::Clear() { state_.reset(); }

namespace {

// One pass over items [first, last): pages from `page` on, taken from `old`
// where it has them, each recorded in `now`. Returns the last page used.
int PaginateRange(std::vector<LayoutItem>& items, const std::vector<size_t>& hashes, size_t first, size_t last,
                  int page, const CollectionHeader& h, const std::string& title, const RenderTarget& target,
                  const RenderEnv& env, const std::function<void(int)>& progress, const PageMemo::State* old,
                  PageMemo::State* now, int& reused) {
  PageStart start{first, nullptr};
  PageFrame frame;
  while (start.item < last) {
    platform::LetEventsRun();
    const TakeUpPlace takeUp = PlaceOf(start);
    const PageOutcome* known = old ? old->Find(items, hashes, start.item, last, takeUp) : nullptr;
    const PageOutcome outcome = known ? *known : LayOutPage(items, start, last, h, title, target, env, frame);
    if (known) ++reused;
    if (now) {
      now->pages.push_back({start.item, takeUp, start.item + outcome.read < last, outcome});
      now->pagesByStart.emplace(PageKey(hashes[start.item], takeUp), now->pages.size() - 1);
    }
    if (outcome.placed == 0) {
      LayoutItem& item = items[start.item];
      if (!start.GoesOn()) item.Page = page;
      start.resume = outcome.resume;
      item.ResumeAt.push_back(start.resume);
    } else {
      Place(items, start, start.item + outcome.placed, page);
      start = {start.item + outcome.placed, nullptr};
      if (outcome.allFit) return page;
    }
    if (progress) progress(page);
    ++page;
  }
  return page - 1;
}

}  // namespace

MarkupPieces PageText(const CollectionHeader& h, const std::string& title, const MarkupPieces& items) {
  MarkupPieces pieces;
  pieces.reserve(items.size() + 3);
  const PageNumberCode number = PageNumberPlacement(h);
  if (number.Shown && !number.AtFoot) pieces.push_back(" &LF");
  pieces.push_back(title);
  pieces.insert(pieces.end(), items.begin(), items.end());
  if (number.Shown && number.AtFoot) pieces.push_back(" &LF");
  return pieces;
}

int PaginateItems(std::vector<LayoutItem>& items, const CollectionHeader& h, const std::string& title,
                  platform::Canvas& canvas, const RenderEnv& env, const std::function<void(int)>& progress,
                  PageMemo* memo) {
  std::vector<size_t> hashes;
  hashes.reserve(items.size());
  for (LayoutItem& item : items) {
    item.Page = 0;
    item.ResumeAt.clear();
    hashes.push_back(BodyHash(item));
  }
  RenderTarget target = RenderTarget::Screen(canvas, 1.0);
  target.MeasureOnly = true;

  std::unique_ptr<PageMemo::State> old, now;
  int reused = 0;
  if (memo) {
    // Pages are taken from the memo without rendering them: their pictures
    // are looked up first, so that a picture file changed since counts.
    for (const std::string& name : MarkupPictureNames(title)) CachedPicture(name);
    for (const LayoutItem& item : items)
      for (const std::string& name : MarkupPictureNames(item.Markup)) CachedPicture(name);
    old = std::move(memo->state_);
    if (old && !old->SameSetting(&canvas, h, title, env)) old.reset();
    now = std::make_unique<PageMemo::State>();
    now->canvas = &canvas;
    now->pageText = EmptyPageText(h, title);
    now->closing = PageClosing(h);
    now->env = env;
    now->pictures = PictureChanges();
  }

  size_t problemsEnd = items.size();
  if (SolutionPlacement(h) == 3) {
    const auto firstSolution =
        std::find_if(items.begin(), items.end(), [](const LayoutItem& item) { return item.ProblemIndex < 0; });
    problemsEnd = static_cast<size_t>(firstSolution - items.begin());
  }
  int pages =
      PaginateRange(items, hashes, 0, problemsEnd, 1, h, title, target, env, progress, old.get(), now.get(), reused);
  if (problemsEnd < items.size())
    pages = PaginateRange(items, hashes, problemsEnd, items.size(), pages + 1, h, title, target, env, progress,
                          old.get(), now.get(), reused);
  if (memo) {
    // The pictures are those the pages were measured with only when none
    // changed meanwhile.
    if (now->pictures == PictureChanges()) {
      now->bodies.reserve(items.size());
      for (const LayoutItem& item : items) now->bodies.emplace_back(ItemBody(item));
      memo->state_ = std::move(now);
    }
    memo->reused_ = reused;
  }
  return std::max(pages, 1);
}

int PageOfProblem(const std::vector<LayoutItem>& items, int pageCount, int currentPage, int p) {
  if (p == 0) return currentPage >= 1 && currentPage <= pageCount ? currentPage : 1;
  for (const LayoutItem& item : items)
    if (std::abs(item.ProblemIndex) == std::abs(p)) return item.Page > 0 ? item.Page : 1;
  return 1;
}

// Gives every layout item its page by rendering runs of items on a page-sized
// canvas and reading where the renderer ran out of room.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "document/collection.h"
#include "document/layout_item.h"
#include "platform/canvas.h"
#include "render/render_env.h"
#include "render/render_markup.h"

// At most this many items are added to a trial at a time.
constexpr int kItemsPerTrial = 49;

// The text of one page: the page number's line where it goes (in front of
// the items at the head, after them at the foot), the title block `title`
// (the header's TitleBlockMarkup) and the items' text. The pieces point into
// `title` and the items, which must outlive them.
MarkupPieces PageText(const CollectionHeader& h, const std::string& title, const MarkupPieces& items);

// What a pagination found page by page, kept so that the next one can take
// a page from it instead of rendering it again: a page that starts with the
// same item at the same line, where every item its renders read is the same
// (item numbers aside) and the items go on after them alike. It holds only
// for the same canvas, header texts, environment and pictures; anything else
// starts it afresh. An edit of one problem so renders only the pages from the
// one holding that problem until the pages fall in step again.
class PageMemo {
 public:
  PageMemo();
  ~PageMemo();
  PageMemo(const PageMemo&) = delete;
  PageMemo& operator=(const PageMemo&) = delete;
  // Forgets every page.
  void Clear();
  // The pages of the last pagination that were taken from the one before.
  int PagesReused() const { return reused_; }

  struct State;

 private:
  friend int PaginateItems(std::vector<LayoutItem>& items, const CollectionHeader& h, const std::string& title,
                           platform::Canvas& canvas, const RenderEnv& env, const std::function<void(int)>& progress,
                           PageMemo* memo);
  std::unique_ptr<State> state_;
  int reused_ = 0;
};

// Places every item: each page starts with the title block `title` (the
// header's TitleBlockMarkup); an item that does
// not fit on a page that already holds items starts the next page; an item
// longer than a page starts a page and goes on over the next ones, as many
// output lines a page as fit (at least one: a line taller than a page is drawn
// cut off), and the items after it follow its end. With solutions
// on a separate page (placement 3) the solution items start a page of their
// own. `canvas` is the screen page, laid out at 100 %;
// `progress` hears the number of each page filled. With a memo, pages are
// taken from the pagination before where they are sure to come out the same,
// and the memo then holds this pagination. Returns the page count (at least 1).
int PaginateItems(std::vector<LayoutItem>& items, const CollectionHeader& h, const std::string& title,
                  platform::Canvas& canvas, const RenderEnv& env, const std::function<void(int)>& progress = {},
                  PageMemo* memo = nullptr);

// The page where problem p starts (the page of its own item); p = 0 keeps
// `currentPage` when it lies within 1..pageCount. 1 when there is none.
int PageOfProblem(const std::vector<LayoutItem>& items, int pageCount, int currentPage, int p);

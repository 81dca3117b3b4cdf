#include "document/collection_layout.h"

#include <cstdlib>
#include <memory>

#include "core/pictures/picture_cache.h"
#include "core/pictures/picture_files.h"
#include "document/collection.h"
#include "document/command_scope.h"
#include "document/document_host.h"
#include "document/layout_items.h"
#include "document/measuring_canvas.h"
#include "document/pagination.h"

namespace {

// The pages of the last layout on the scratch page.
PageMemo& LastPages() {
  static PageMemo memo;
  return memo;
}

// The pictures the collection names stay read; those of a collection left
// behind are let go.
void KeepCollectionPictures(const std::string& titleBlock, const std::vector<LayoutItem>& items) {
  std::vector<std::string> names = MarkupPictureNames(titleBlock);
  for (const LayoutItem& item : items)
    for (std::string& name : MarkupPictureNames(item.Markup)) names.push_back(std::move(name));
  KeepOnlyPictures(names);
}

}  // namespace

void LayOutCollection(int showProblem) {
  DocumentState& d = Doc();
  {
    CommandScope busy(CommandScope::Busy);
    d.LayoutItems = BuildLayoutItems(d.Header, d.CollectionProblems, CurrentLayoutTexts());
    d.LayoutItemCount = static_cast<int>(d.LayoutItems.size());
    // The title block is written once a layout: every page is laid out and
    // drawn with it.
    d.TitleBlock = TitleBlockMarkup(d.Header);
    KeepCollectionPictures(d.TitleBlock, d.LayoutItems);
    Host().PaginationStarted();
    d.PageCount = PaginateItems(d.LayoutItems, d.Header, d.TitleBlock, ScratchPage(), CurrentRenderEnv(),
                                [](int page) { Host().PaginationProgress(page); }, &LastPages());
    d.CurrentPage = PageOfProblem(showProblem);
  }
  d.CollectionModified = true;
  Host().CollectionLaidOut(d.CurrentPage);
}

int PageOfProblem(int p) {
  const DocumentState& d = Doc();
  return PageOfProblem(d.LayoutItems, d.PageCount, d.CurrentPage, p);
}

int ProblemOfMark(int page, long markId) {
  const auto& items = Doc().LayoutItems;
  for (size_t k = 0; k < items.size(); ++k)
    if (items[k].OnPage(page) && (static_cast<long>(k) + 1) % 1000 == markId) return std::abs(items[k].ProblemIndex);
  return 0;
}

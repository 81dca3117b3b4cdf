#include "document/collection_layout.h"

#include <cstdlib>
#include <memory>

#include "document/collection.h"
#include "document/command_scope.h"
#include "document/document_host.h"
#include "document/layout_items.h"
#include "document/measuring_canvas.h"
#include "document/pagination.h"

namespace {

MeasuringCanvas& ScratchPage() {
  static MeasuringCanvas page(kPageWidthPixels, kPageHeightPixels);
  return page;
}

}  // namespace

void LayOutCollection(int showProblem) {
  DocumentState& d = Doc();
  {
    CommandScope busy(CommandScope::Busy);
    d.LayoutItems = BuildLayoutItems(d.Header, d.CollectionProblems, CurrentLayoutTexts());
    d.LayoutItemCount = static_cast<int>(d.LayoutItems.size());
    Host().PaginationStarted();
    d.PageCount = PaginateItems(d.LayoutItems, d.Header, ScratchPage(), CurrentRenderEnv(),
                                [](int page) { Host().PaginationProgress(page); });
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

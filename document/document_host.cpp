#include "document/document_host.h"

#include "document/collection.h"

void DocumentHost::BuildCollectionItems(int showProblem) {
  // Without a page canvas every problem counts as one laid-out item.
  DocumentState& d = Doc();
  d.LayoutItemCount = d.Header.ProblemCount;
  d.CollectionModified = true;
}

namespace {

DocumentHost*& Installed() {
  static DocumentHost* host = nullptr;
  return host;
}

}  // namespace

DocumentHost& Host() {
  static DocumentHost headless;
  return Installed() ? *Installed() : headless;
}

DocumentHost* SetDocumentHost(DocumentHost* host) {
  DocumentHost* previous = Installed();
  Installed() = host;
  return previous;
}

/*
 * Keeps one installed host pointer; Host() answers with it, or with a static headless host whose
 * default methods do nothing and answer cancel.
 */
#include "document/document_host.h"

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

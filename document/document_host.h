// What the document commands need of the main window: notices of what they
// did (a new layout, the page being printed, the window states), the selection
// on the page, the wizard and the dialogs.
// The window installs its own host; without one, a headless host stands in
// (tools, tests, benchmarks). A request answers with its outcome as a value:
// nullopt (or false) when the user cancelled.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/collection.h"
#include "document/print_choices.h"
#include "document/selection_tree.h"
#include "platform/scoped_install.h"

// What the wizard answers after Finish: the new collection's header (its
// problem count is the document's to set, from the tree) and the tree of the
// chosen subject's topics and types.
struct WizardAnswer {
  CollectionHeader Header;
  std::vector<ArbolItem> Tree;
};

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;

  // The document tells the window what it did; it never asks the window to
  // do document work.

  // Pagination began; the progress tells each page filled.
  virtual void PaginationStarted() {}
  virtual void PaginationProgress(int pagesFound) {}
  // The collection was laid out anew and `page` (Doc().CurrentPage) is the
  // page to show: the window gives its commands back and shows it.
  virtual void CollectionLaidOut(int page) {}
  // Shows page CurrentPage (the page being printed, or the page shown again
  // afterwards): the window draws it at its own zoom and updates the page labels.
  virtual void DrawCurrentPage() {}
  // Print commands: the toolbar, the menus and the page arrows off and on.
  virtual void SetCommandsEnabled(bool enabled) {}
  // The print dialog on the collection in memory (folder without files) or on
  // the collection files of a folder: the choices made, folder included.
  virtual std::optional<PrintChoices> ShowPrintDialog(const CollectionFolder& folder) { return std::nullopt; }
  // The folder picker for a folder of collections: the folder chosen, with its
  // collection files.
  virtual std::optional<CollectionFolder> ShowFolderPicker() { return std::nullopt; }
  // The personalised-collections dialog: the class, the new folder and the
  // problems that get new numbers.
  virtual std::optional<ClassCollectionsChoices> ShowClassCollectionsDialog() { return std::nullopt; }
  // The print button's tooltip.
  virtual void SetPrintTooltip(const std::string& text) {}
  // Folder printing's progress panel: counter line, file line, bar (0 to 1).
  virtual void ShowFolderProgress(const std::string& counter, const std::string& file, double fraction) {}
  virtual void HideFolderProgress() {}
  // Disables menus, toolbar and page arrows and hides the page while problems
  // are generated; the layout ends it.
  virtual void EnterGeneratingState() {}
  // Window shares of the no-collection and collection states.
  virtual void NoColeccion() {}
  virtual void HayColeccion() {}
  virtual void ActualizarBotones() {}
  virtual void ActualizaMenusCheckeados() {}
  virtual void SetCaption(const std::string& caption) {}
  virtual void SetBusyPointer(bool busy) {}
  virtual void RecentFilesChanged() {}

  // The problem of every selected mark region of the page, in region order.
  virtual std::vector<int> SelectedProblems() { return {}; }
  virtual int ScrollPosition() { return 0; }
  virtual void SetScrollPosition(int value) {}

  // Shows the wizard (and afterwards restores the window's menus and wheel
  // hook): its answer after Finish. The document is left as it was.
  virtual std::optional<WizardAnswer> ShowWizard() { return std::nullopt; }
  // Shows the collection-properties dialog on a copy of Doc().Header: the
  // header as edited there after OK. The document is left as it was.
  virtual std::optional<CollectionHeader> ShowCollectionProperties() { return std::nullopt; }
  // New was chosen: the start window must not appear any more.
  virtual void SuppressStartWindow() {}
  // Hands a collection file to a new instance of the program.
  virtual void OpenInNewInstance(const std::string& path) {}
};

// The installed host (the headless one when none is installed).
DocumentHost& Host();
// Installs a host and returns the previous one; nullptr restores the headless one.
DocumentHost* SetDocumentHost(DocumentHost* host);

using ScopedDocumentHost = platform::ScopedInstall<DocumentHost, SetDocumentHost>;

// Fixture of the collection document's tests: a fresh document, the main
// window's texts, an in-memory clipboard, scripted file dialogs and a host that
// records what the document asks of the window.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/collection.h"
#include "document/document_host.h"
#include "document/print_choices.h"
#include "platform/clipboard.h"
#include "platform/file_dialogs.h"

// While it lives, no file may grow past the given size: writing more fails as
// on a full disk (the signal that would end the process is ignored).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

class RecordingHost : public DocumentHost {
 public:
  void CollectionLaidOut(int page) override { layouts.push_back(page); }
  void ActualizarBotones() override { ++refreshes; }
  void SetBusyPointer(bool busy) override { busyPointer = busy; }
  void SetCommandsEnabled(bool enabled) override { commandsEnabled = enabled; }
  void NoColeccion() override { ++emptyStates; }
  void SetCaption(const std::string& caption) override { this->caption = caption; }
  std::vector<int> SelectedProblems() override { return selection; }
  int ScrollPosition() override { return scroll; }
  void SetScrollPosition(int value) override { scroll = value; }
  std::optional<WizardAnswer> ShowWizard() override {
    ++wizardsShown;
    return wizard;
  }
  std::optional<CollectionHeader> ShowCollectionProperties() override {
    ++propertiesShown;
    return properties;
  }
  // The print dialog answers `print` on the folder it was shown on.
  std::optional<PrintChoices> ShowPrintDialog(const CollectionFolder& folder) override {
    printDialogs.push_back(folder);
    if (!print) return std::nullopt;
    PrintChoices answer = *print;
    answer.ColFolderPath = folder.Path;
    answer.ColFolderFiles = folder.Files;
    return answer;
  }
  std::optional<CollectionFolder> ShowFolderPicker() override {
    ++folderPickersShown;
    return pickedFolder;
  }
  std::optional<ClassCollectionsChoices> ShowClassCollectionsDialog() override { return classChoices; }
  void OpenInNewInstance(const std::string& path) override { newInstances.push_back(path); }

  std::vector<int> selection;
  std::vector<int> layouts;  // the page each layout showed
  int emptyStates = 0;
  int refreshes = 0;
  bool busyPointer = false;
  bool commandsEnabled = true;
  int scroll = 0;
  std::string caption;
  std::vector<std::string> newInstances;
  // The dialogs' canned answers (nullopt: cancelled) and what they were shown on.
  std::optional<WizardAnswer> wizard;
  std::optional<CollectionHeader> properties;
  std::optional<PrintChoices> print;
  std::optional<CollectionFolder> pickedFolder;
  std::optional<ClassCollectionsChoices> classChoices;
  int wizardsShown = 0;
  int propertiesShown = 0;
  int folderPickersShown = 0;
  std::vector<CollectionFolder> printDialogs;
};

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A laid-out collection of n problems named "A", "B", ... (statement "A",
  // solution "a"), numbered from 1, with no file. With onePerPage each
  // statement is followed by TallFiller(), so that problem k stands on page k.
  void MakeCollection(int n, bool onePerPage = false);
  // Empty lines enough that two problems no longer share a page.
  static std::string TallFiller();
  // The statements of the collection in order, each up to its first line
  // end, joined: "ABC".
  std::string Order() const;
  // The messages shown so far.
  std::vector<std::string>& Messages();
  std::filesystem::path Folder() const { return folder_; }
  // Writes a file of the test's folder; its path.
  std::string WriteSample(const std::string& name, const std::string& bytes) const;

  RecordingHost host;
  platform::MemoryClipboard clipboard;
  platform::ScriptedFileDialogs dialogs;

 private:
  std::filesystem::path folder_;
  DocumentHost* previousHost_ = nullptr;
  platform::ClipboardBackend* previousClipboard_ = nullptr;
  platform::FileDialogBackend* previousDialogs_ = nullptr;
};

// A problem record with the given texts (module ANEU_MATE_NRP, type 1).
ProblemRecord MakeRecord(const std::string& statement, const std::string& solution);

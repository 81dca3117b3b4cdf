// Fixture of the collection document's tests: a fresh document, the main
// window's texts, an in-memory clipboard, scripted file dialogs and a host that
// records what the document asks of the window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "document/collection.h"
#include "document/document_host.h"
#include "platform/clipboard.h"
#include "platform/file_dialogs.h"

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
  bool ShowWizard(std::vector<ArbolItem>& tree) override { return wizard ? wizard(tree) : false; }
  bool ShowCollectionProperties() override { return properties ? properties() : false; }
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
  std::function<bool(std::vector<ArbolItem>&)> wizard;
  std::function<bool()> properties;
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

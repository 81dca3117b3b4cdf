// Fixture of the main window's tests: a private settings file, an in-memory
// clipboard, a fresh document and stand-in pages (three problems a page,
// drawn with the real renderer so that the mark table is real).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "ui/main/form_main.h"

// The main window with the wizard and the collection-properties dialog
// answered by the test (unset: cancelled), so that no test waits on them.
class AnsweringWindow : public FormMain {
 public:
  using FormMain::FormMain;
  std::optional<WizardAnswer> ShowWizard() override {
    if (!wizard) return std::nullopt;
    return wizard();
  }
  std::optional<CollectionHeader> ShowCollectionProperties() override {
    if (!properties) return std::nullopt;
    return properties();
  }

  std::function<std::optional<WizardAnswer>()> wizard;
  std::function<std::optional<CollectionHeader>()> properties;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A shown main window of 1244 x 747 pixels, activated once.
  AnsweringWindow& Open(std::vector<std::string> arguments = {});
  // Closes and destroys the window (its closing question and unloading run).
  void Close();
  // A laid-out collection of n problems, three to a page.
  void MakeCollection(int n);
  void Resize(int width, int height);
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Wheel(int rotation);
  // A left (or other) click on the page canvas at pixel y.
  void ClickCanvas(int y, Qt::MouseButton button = Qt::LeftButton);
  std::vector<std::string>& Messages();

  std::unique_ptr<AnsweringWindow> window;
  platform::MemoryClipboard clipboard;
  std::filesystem::path folder;
  int pagesShown = 0;

 private:
  platform::ClipboardBackend* previousClipboard_ = nullptr;
};

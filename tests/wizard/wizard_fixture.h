// Fixture of the wizard's tests: a program folder with the wizard's texts and
// pictures, a maths text module of two topics and a physics one, fake type
// routines for them, a private settings file and an empty collection.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tests/test_support.h"
#include "ui/wizard/frm_wizard.h"

class WizardTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds and shows a wizard over tree_ (the load reads the settings).
  FrmWizard& Open();
  // Presses Next until the wizard shows `step` (it must lie ahead).
  void NextUntil(int step);
  // The element of the tree whose title is `title` (0 when there is none).
  int Element(const std::string& title) const;
  // Makes the element current and ticks it through the tree's check mark.
  void Tick(const std::string& title);
  // Expands every topic of the tree, so that every row is shown.
  void ExpandAll();
  // Saves a picture of the wizard when OMBRIX_WIZARD_SHOTS names a folder.
  void Shot(const std::string& name);

  std::vector<ArbolItem> tree_;
  std::unique_ptr<FrmWizard> wizard_;
  testing_support::ScopedRoutines routines_;
};

// A type routine that declares its kind and, when generating, writes
// "<module> <type>" as its statement.
TypeRoutine FakeType(const std::string& kind, std::optional<int> maxItems, const std::string& name);

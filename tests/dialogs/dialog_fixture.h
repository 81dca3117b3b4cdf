// Fixture of the dialogs' tests: a private settings file and folder, scripted
// file dialogs, a recording shell, the real main window as the document's
// host with the program's own hooks, and helpers that answer a modal dialog.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"
#include "platform/shell.h"
#include "tests/test_support.h"
#include "ui/main/form_main.h"

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The main window, shown, without splash or start window unless a test
  // installs them again.
  FormMain& Window();
  // A laid-out collection of n problems, "Problem k" each, three to a page,
  // with a title; made by the document code from a fake type of the numbers
  // module whose statement names the record's variant number.
  void MakeCollection(int n);
  // Runs `act` on the modal dialog of type T as soon as it is open (and again
  // for each further answer queued); `open` shows it.
  template <typename T>
  void Answer(std::function<void(T&)> act) {
    answers_->push_back([act](QWidget* w) {
      auto* d = qobject_cast<T*>(w);
      if (!d) {
        ADD_FAILURE() << "expected another modal dialog, found " << (w ? w->metaObject()->className() : "none");
        if (w) w->close();
        return;
      }
      act(*d);
    });
    ArmAnswers();
  }
  std::vector<std::string>& Messages() { return testing_support::Messages().messages; }
  // The pages of a PDF file, and the text of one page.
  static int PdfPages(const std::filesystem::path& pdf);
  static std::string PdfText(const std::filesystem::path& pdf, int page);
  // The words of one page with their boxes, in points from the top left, and
  // the page's width.
  struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  };
  static std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf, int page, double& pageWidth);

  std::filesystem::path folder;
  platform::ScriptedFileDialogs dialogs;
  platform::RecordingShell shell;  // what the dialogs hand to the shell
  std::unique_ptr<FormMain> window;
  testing_support::ScopedRoutines routines;

 private:
  // One look for an open modal dialog per queued answer, again after the
  // events when none is open yet.
  void ArmAnswers();
  std::shared_ptr<std::deque<std::function<void(QWidget*)>>> answers_ =
      std::make_shared<std::deque<std::function<void(QWidget*)>>>();
  platform::FileDialogBackend* previousDialogs_ = nullptr;
  platform::ShellBackend* previousShell_ = nullptr;
};

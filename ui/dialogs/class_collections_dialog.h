// The personalised-collections dialog: the class list, where the new folder
// of the students' collections goes, and which problems get new numbers.
// OK answers them; the File menu command then writes the collections.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/text/window_texts.h"
#include "document/print_choices.h"
#include "ui/dialogs/dialog_parts.h"

class ClickLabel;
class QListWidget;
class QPushButton;
class QTimer;

class FormMultiColPer : public SkinDialog {
  Q_OBJECT

 public:
  static constexpr int kPollMilliseconds = 200;
  // More names than this bring a question before going on.
  static constexpr int kLargeClass = 101;

  // `place`: where the students' new folder is proposed ("": in the user's
  // documents folder).
  FormMultiColPer(QWidget* parent, std::string place);

  void Command1_Click();  // Search...: the class list
  void Command2_Click();  // Change...: the place of the new folder
  void Cmd_SEL_Click(int index);
  void OkCommand();
  void CancelCommand() override { reject(); }
  void Timer1_Timer();

  const std::string& StudentListFile() const { return studentListFile_; }
  // Where the new folder goes as the dialog shows it (Change... moves it), and its name.
  const std::string& Place() const { return place_; }
  const std::string& NewFolderName() const { return newFolderName_; }
  // After OK: the class, the new folder and the problems that get new
  // numbers; nullopt until then and when the dialog closes otherwise.
  const std::optional<ClassCollectionsChoices>& Answer() const { return answer_; }
  ClickLabel* ClassListLabel() const { return lblAlumFile_; }
  QLabel* TargetLabel() const { return lblFolder_; }
  QListWidget* ProblemList() const { return list1_; }
  QLabel* NoticeLine(int i) const { return notice_[static_cast<size_t>(i)]; }
  SkinButton* Button(int i) const { return buttons_[static_cast<size_t>(i)]; }
  QTimer* Timer1() const { return timer1_; }

  void done(int result) override;

 private:
  void BuildControls();
  void Form_Load();
  void SetLanguage();
  std::string Text(const std::string& key) { return texts_.GetL_win(key); }

  std::string place_;
  std::string newFolderName_;
  std::optional<ClassCollectionsChoices> answer_;
  std::string studentListFile_;
  bool closed_ = false;
  WindowTextStore texts_{"PRI"};
  MainWindowTexts mainTexts_;

  std::array<QLabel*, 9> label1_{};  // 0-4 steps, 5 and 6 headings, 8 list hint (7 unused)
  ClickLabel* lblAlumFile_ = nullptr;
  QLabel* lblFolder_ = nullptr;
  QPushButton* command1_ = nullptr;  // find the class list
  QPushButton* command2_ = nullptr;  // change the target folder
  QListWidget* list1_ = nullptr;     // the problems, ticked to be generated anew
  std::array<QLabel*, 2> notice_{};
  QLabel* lblSel_ = nullptr;
  std::array<QPushButton*, 3> cmdSel_{};
  std::array<SkinButton*, 2> buttons_{};
  QTimer* timer1_ = nullptr;  // keeps the OK button and the notice in step with the choices
};

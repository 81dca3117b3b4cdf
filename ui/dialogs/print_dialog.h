// The print dialog: printer choice, page choice, copies and collation, and in
// folder mode the ticked list of the folder's collection files. It prints
// nothing itself: it leaves its outcome in PrintChoices for the print commands.
#pragma once

#include <array>
#include <string>

#include "core/text/window_texts.h"
#include "document/print_choices.h"
#include "ui/dialogs/dialog_parts.h"
#include "ui/dialogs/page_choice.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class ReversedScrollBar;

class FrmImprimir : public SkinDialog {
  Q_OBJECT

 public:
  // Folder mode when `choices` names collection files; `currentPage` is the
  // page the main window shows.
  FrmImprimir(QWidget* parent, PrintChoices& choices, int currentPage);
  ~FrmImprimir() override;

  // The Print command: checks, fills the choices and closes; after a refused
  // check the dialog stays open and PrintConfirmed false.
  void PrintCommand();
  void CancelCommand() override;

  bool FolderMode() const { return folderMode_; }
  QComboBox* PrinterList() const { return combo1_; }
  QRadioButton* Option(PageChoice choice) const { return options_[static_cast<size_t>(choice)]; }
  QLineEdit* CopiesBox() const { return text1_; }
  ReversedScrollBar* CopiesSpinner() const { return vScroll1_; }
  QLineEdit* PageBox() const { return text2_; }
  QCheckBox* Collate() const { return chkCollate_; }
  QLabel* CollatePicture(int i) const { return imgCollate_[static_cast<size_t>(i)]; }
  QListWidget* FileList() const { return list1_; }
  QLineEdit* FolderBox() const { return txtPath_; }
  QPushButton* SelectButton(int i) const { return cmdSel_[static_cast<size_t>(i)]; }
  SkinButton* Button(int i) const { return buttons_[static_cast<size_t>(i)]; }
  // Tick all (0), none (1) or invert (2).
  void Cmd_SEL_Click(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void Form_Load();
  void SetLanguage();
  void PlaceFilePanel();
  void FillFileList();
  void PaintFrames();
  void FillPrinterList();
  void Combo1_Click();
  // Copies box and spinner.
  bool Text1_KeyDown(QKeyEvent* event);
  void Text1_Change();
  void Text1_Normalise();
  void VScroll1_Change(int value);
  void ChkCOLLATE_Click();
  PageChoice SelectedChoice() const;
  // Asks where the "PDF file" printer writes; false when cancelled.
  bool AskPdfFile();
  std::string Text(const std::string& key) { return texts_.GetL_win(key); }

  PrintChoices& choices_;
  int currentPage_;
  bool folderMode_;
  bool activated_ = false;
  bool syncingCopies_ = false;
  WindowTextStore texts_{"PRI"};
  MainWindowTexts mainTexts_;

  PaintedSurface* surface_ = nullptr;
  QWidget* shapes_[3] = {};
  QWidget* band_ = nullptr;
  QComboBox* combo1_ = nullptr;  // the printers
  std::array<QRadioButton*, 5> options_{};
  QLabel* label1_ = nullptr;               // "Number of copies:"
  QLineEdit* text1_ = nullptr;             // the copies
  ReversedScrollBar* vScroll1_ = nullptr;  // their spinner
  QCheckBox* chkCollate_ = nullptr;
  QLineEdit* text2_ = nullptr;  // the pages typed
  QLabel* label5_ = nullptr;    // how to type them
  std::array<QLabel*, 2> imgCollate_{};
  QLabel* lblFolder_ = nullptr;
  QLineEdit* txtPath_ = nullptr;
  QListWidget* list1_ = nullptr;  // the folder's collection files
  QLabel* lblSel_ = nullptr;
  std::array<QPushButton*, 3> cmdSel_{};
  std::array<SkinButton*, 2> buttons_{};
};

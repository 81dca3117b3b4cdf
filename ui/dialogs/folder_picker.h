// The folder picker: a folder of saved collections (whose collection files it
// hands back for printing) or the place of a new folder (refusing a place where
// the new name is taken). The last accepted folder is stored and is where the
// picker opens next time.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/text/window_texts.h"
#include "document/print_choices.h"
#include "ui/dialogs/dialog_parts.h"

class QComboBox;
class QFileSystemModel;
class QListWidget;
class QTreeView;

// The collection files (".col" in any case) of a folder: ordinary, not
// hidden, sorted without regard to case.
std::vector<std::string> CollectionFilesOf(const std::string& folder);

// What the picker is asked for.
enum class FolderPick { Collections, NewFolderPlace };

struct FolderPickRequest {
  FolderPickRequest(FolderPick mode, std::string newFolderName = "", std::string proposedPlace = "")
      : Mode(mode), NewFolderName(std::move(newFolderName)), ProposedPlace(std::move(proposedPlace)) {}
  FolderPick Mode;
  // The place of a new folder: the new folder's name, and where the picker
  // opens when no accepted folder is stored.
  std::string NewFolderName;
  std::string ProposedPlace;
};

class FormBuscaCarpeta : public SkinDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxFiles = 511;

  FormBuscaCarpeta(QWidget* parent, FolderPickRequest request);

  void OkCommand();
  void CancelCommand() override;

  // The folder the tree has open; making another one current runs the
  // folder change.
  std::string CurrentFolder() const { return currentFolder_; }
  void OpenFolder(const std::string& folder);
  // Another drive (root) chosen.
  void Drive1_Change();

  QComboBox* DriveList() const { return drive1_; }
  QTreeView* FolderTree() const { return dir1_; }
  QListWidget* FileList() const { return list1_; }
  QLabel* CountLabel() const { return label6_; }
  QLabel* NewFolderLabel() const { return label2_; }
  SkinButton* Button(int i) const { return buttons_[static_cast<size_t>(i)]; }
  bool OkAvailable() const { return okAvailable_; }
  // After OK: the folder chosen, with its collection files when collections
  // were asked for; nullopt until then and after Cancel.
  const std::optional<CollectionFolder>& Answer() const { return answer_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool KeyPreview(QKeyEvent* event) override;

 private:
  void BuildControls();
  void Form_Load();
  void Dir1_Change();
  void ShowCurrentFolder();
  void KeepCurrentInView();
  void PaintFrames(const std::string& leftTitle, const std::string& rightTitle);

  bool ForCollections() const { return request_.Mode == FolderPick::Collections; }

  const FolderPickRequest request_;
  std::optional<CollectionFolder> answer_;
  WindowTextStore texts_{"SEF"};
  MainWindowTexts mainTexts_;
  std::string currentFolder_;
  bool okAvailable_ = true;
  bool followCurrent_ = true;  // until the user takes the tree in hand
  bool showPending_ = false;

  PaintedSurface* surface_ = nullptr;
  QWidget* leftPanel_ = nullptr;
  QWidget* rightPanel_ = nullptr;
  QWidget* band_ = nullptr;
  QComboBox* drive1_ = nullptr;  // the drives
  QTreeView* dir1_ = nullptr;    // the folders
  QFileSystemModel* model_ = nullptr;
  QListWidget* list1_ = nullptr;  // the folder's collection files
  QLabel* label6_ = nullptr;      // how many there are
  QLabel* label1_ = nullptr;      // "New folder in:"
  QLabel* label2_ = nullptr;      // the new folder's path
  std::array<SkinButton*, 2> buttons_{};
};

// Shows the picker modally: its answer.
std::optional<CollectionFolder> ShowFolderPickerDialog(QWidget* parent, const FolderPickRequest& request);

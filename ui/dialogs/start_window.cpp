/*
 * Shows the start window and records the user's choice. The constructor builds a heading, five
 * choices and a show-at-start check box. Each choice has a shadow, a picture and two caption
 * lines, and all three visible parts are wired to the same press, release and click handlers.
 * Form_Load places the choices and writes built-in captions, which SetLanguage then replaces from
 * the "INO" text module when it loads. A click stores a command in startCommand_ and accepts,
 * Cancel clears it and rejects, and done saves the check box state as INI_WIN/SHOW on the first
 * close.
 */
#include "ui/dialogs/start_window.h"

#include <QCheckBox>
#include <filesystem>

#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "ui/common/qt_text.h"
#include "ui/common/skin_widgets.h"

namespace {

// A ClickLabel rather than a plain label, so a caption line reports press, release and click for
// its choice.
ClickLabel* CaptionLine(QWidget* parent, double points, bool bold) {
  auto* l = new ClickLabel(parent);
  l->setFont(ScreenFont(points, bold));
  l->setStyleSheet("color: white; background: transparent;");
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

}  // namespace

FormIniOpt::FormIniOpt(QWidget* parent) : SkinDialog(parent) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  label4_ = new QLabel(this);
  QFont heading("Times New Roman");
  // The heading takes the Times New Roman family but the point size ScreenFont computes for 18, so
  // it scales like the rest of the text.
  heading.setPointSizeF(ScreenFont(18).pointSizeF());
  label4_->setFont(heading);
  label4_->setStyleSheet("color: rgb(0,0,128); background: transparent;");
  label4_->setGeometry(35, 25, 445, 30);

  for (int i = 0; i < kChoices; ++i) {
    const size_t k = static_cast<size_t>(i);
    shape1_[k] = new ShapeWidget(this, QRect(0, 0, 271, 44), QColor(192, 192, 192), QColor(224, 224, 224));
    imageOP_[k] = new ClickLabel(this);
    label2_[k] = CaptionLine(this, 10, false);
    label1_[k] = CaptionLine(this, 11, true);
    for (ClickLabel* part : {imageOP_[k], label1_[k], label2_[k]}) {
      // The index is captured by value, so a press on the picture or on either caption line acts
      // on the same choice.
      connect(part, &ClickLabel::pressed, this, [this, i](Qt::MouseButton) { ImageOP_MouseDown(i); });
      connect(part, &ClickLabel::released, this, [this, i] { ImageOP_MouseUp(i); });
      connect(part, &ClickLabel::clicked, this, [this, i] { ImageOP_Click(i); });
    }
  }
  new ShapeWidget(this, QRect(-16, 406, 765, 79), QColor(226, 234, 255), QColor(255, 192, 128), 3);
  check1_ = new QCheckBox(QString::fromUtf8("Mostrar esta ventana al inicio"), this);
  check1_->setGeometry(18, 433, 234, 22);
  check1_->setFont(ScreenFont(10));
  check1_->setStyleSheet("background: rgb(226,234,255);");
  // Ticked by default; done() reads and stores whatever state it has at close.
  check1_->setChecked(true);
  cancel_ = new SkinButton(this, ButtonFace());
  cancel_->Command = [this] { CancelCommand(); };

  Form_Load();
}

void FormIniOpt::Form_Load() {
  SetClientSize(509, 481);
  // Cleared so that a window closed without any choice reports "".
  startCommand_.clear();
  cancel_->SetHome(316, 430);
  const QPixmap folderBar = DialogPicture("ImageOP0");
  for (int i = 0; i < kChoices; ++i) {
    const size_t k = static_cast<size_t>(i);
    // The new-collection choice (4) gets its own picture; choices 0 to 3 share ImageOP0.
    imageOP_[k]->setPixmap(i == kNewCollection ? DialogPicture("ImageOP4") : folderBar);
    imageOP_[k]->resize(271, 44);
    // The shadow lies 2 pixels right and below the choice's home. A press moves the picture 1
    // pixel toward it, so the choice looks pushed in.
    shape1_[k]->move(Home(i) + QPoint(2, 2));
    label1_[k]->resize(200, 18);
    label2_[k]->resize(200, 18);
    // Starts each choice in the raised position. Home(4) is at (114,80) and Home(0) at (114,320),
    // since y = 80 + 60 × (4 − index).
    ImageOP_MouseUp(i);
  }
  // Built-in captions, kept when the text module cannot be read.
  label4_->setText(QString::fromUtf8("¿Qué quiere usted hacer?"));
  label2_[4]->setText(QString::fromUtf8("Crear"));
  label1_[4]->setText(QString::fromUtf8("Nueva colección"));
  label2_[3]->setText(QString::fromUtf8("Abrir"));
  label1_[3]->setText(QString::fromUtf8("Colección guardada..."));
  for (int i = 0; i < 3; ++i) label2_[static_cast<size_t>(i)]->setText(QString::fromUtf8("Abrir ejemplo"));
  label1_[0]->setText(QString::fromUtf8("QUÍMICA"));
  label1_[1]->setText(QString::fromUtf8("FÍSICA"));
  label1_[2]->setText(QString::fromUtf8(" MATEMÁTICAS"));
  cancel_->SetCaption("Cancelar");
  // Loaded after the built-in captions are set, so a text module that cannot be read leaves those
  // captions in place.
  texts_.LoadIdioma("INO");
  SetLanguage();
}

void FormIniOpt::SetLanguage() {
  // A second attempt to load; if the module is still not loaded, the built-in captions stay.
  if (!texts_.Loaded()) texts_.LoadIdioma("INO");
  if (!texts_.Loaded()) return;
  setWindowTitle("Ombrix - Roviv and Zuvovur");
  auto text = [this](const char* key) { return Q(texts_.GetL_win(key)); };
  label4_->setText(text("WhatYouDo"));
  label2_[4]->setText(text("Create"));
  label1_[4]->setText(text("NewWorksheet"));
  label2_[3]->setText(text("OpenASaved"));
  label1_[3]->setText(text("Worksheet"));
  for (int i = 0; i < 3; ++i) label2_[static_cast<size_t>(i)]->setText(text("OpenExampleOf"));
  label1_[0]->setText(text("TitleExample0"));
  label1_[1]->setText(text("TitleExample1"));
  label1_[2]->setText(text("TitleExample2"));
  cancel_->SetCaption(mainTexts_.Get("But_Cancel"));
  check1_->setText(text("ShowOnStartUp"));
}

void FormIniOpt::ImageOP_MouseDown(int index) {
  const size_t k = static_cast<size_t>(index);
  const QPoint home = Home(index);
  imageOP_[k]->move(home + QPoint(1, 1));
  // A press shifts both caption lines by one pixel, from (75,22) and (75,4) to (76,23) and (76,5);
  // ImageOP_MouseUp puts them back.
  label1_[k]->move(home + QPoint(76, 23));
  label2_[k]->move(home + QPoint(76, 5));
}

void FormIniOpt::ImageOP_MouseUp(int index) {
  const size_t k = static_cast<size_t>(index);
  const QPoint home = Home(index);
  imageOP_[k]->move(home);
  label1_[k]->move(home + QPoint(75, 22));
  label2_[k]->move(home + QPoint(75, 4));
}

void FormIniOpt::ImageOP_Click(int index) {
  const std::string sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
  // The examples folder path is the program folder, a separator, the folder name from the text key
  // FolderExamples, and a trailing separator.
  const std::string examples = platform::ProgramFolder().string() + sep + texts_.GetL_win("FolderExamples") + sep;
  switch (index) {
    case kNewCollection:
      startCommand_ = "WIZARD:";
      break;
    case kSavedCollection:
      startCommand_ = "OPEN?:";
      break;
    default:
      // Choices 0 to 2 open an example: "OPEN:" plus the examples folder plus the text of
      // FileExample0, FileExample1 or FileExample2.
      startCommand_ = "OPEN:" + examples + texts_.GetL_win("FileExample" + std::to_string(index));
      break;
  }
  accept();
}

void FormIniOpt::CancelCommand() {
  startCommand_.clear();
  reject();
}

// closed_ ensures the setting is read and saved only on the first call, even if done runs again.
void FormIniOpt::done(int result) {
  if (!closed_) {
    closed_ = true;
    showStartWindow_ = check1_->isChecked();
    platform::SaveSetting("INI_WIN", "SHOW", showStartWindow_ ? "1" : "0");
  }
  SkinDialog::done(result);
}

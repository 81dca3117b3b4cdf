/*
 * Shows the new-version notice for an UpdateResult. The constructor builds a white upper panel, a
 * blue lower panel, six text labels, a read-only line holding the download address, a product
 * picture and OK and Cancel buttons, and loads the "A2R" texts. SetLanguage_VER runs only when an
 * update was found. It places the controls, fills the captions, writes the installed and available
 * versions beside their captions and shows the address. OK, or a mouse release on the address
 * line, calls OpenAddress, which opens only an https address and then accepts. Cancel or the C key
 * rejects.
 */
#include "ui/dialogs/version_notice.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <cmath>

#include "core/text/text_util.h"
#include "platform/shell.h"
#include "ui/common/product_identity.h"
#include "ui/common/qt_text.h"
#include "ui/common/skin_widgets.h"

namespace {

constexpr int kOuterWidth = 500;
constexpr int kOuterHeight = 414;
const QColor kPanelBorder(102, 153, 255);

QLabel* TextLine(QWidget* parent, double points, bool bold) {
  auto* l = new QLabel(parent);
  l->setFont(ScreenFont(points, bold));
  l->setStyleSheet("color: black; background: transparent;");
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

// Replaces every %NOM% in a text with the product title followed by " TOVK".
std::string WithProductName(const std::string& text) {
  return txt::ReplaceAll(text, "%NOM%", std::string(kProductTitle) + " TOVK");
}

}  // namespace

VersionNoticeDialog::VersionNoticeDialog(QWidget* parent, const UpdateResult& update)
    : SkinDialog(parent), update_(update) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  SetClientSize(kOuterWidth, kOuterHeight);
  const int inner = kOuterWidth;

  shape1_ = new ShapeWidget(this, QRect(3, 5, inner - 5, 333), QColor(Qt::white), kPanelBorder, 10);
  shape2_ = new ShapeWidget(this, QRect(3, 333, inner - 5, 77), QColor(226, 234, 255), kPanelBorder, 10);
  label1_[0] = TextLine(this, 12, false);
  label1_[0]->setWordWrap(true);
  text1_ = new QLineEdit(this);
  text1_->setReadOnly(true);
  text1_->setFrame(false);
  text1_->setFont(ScreenFont(13));
  text1_->setStyleSheet("color: rgb(0,0,128); background: transparent;");
  text1_->setCursor(Qt::PointingHandCursor);
  // The filter lets a mouse release on the read-only address line act as a click on a link.
  text1_->installEventFilter(this);
  label1_[1] = TextLine(this, 12, false);
  label1_[2] = TextLine(this, 12, false);
  label1_[3] = TextLine(this, 12, true);
  label1_[4] = TextLine(this, 12, true);
  image2_ = new QLabel(this);
  image2_->setPixmap(DialogPicture("SoftwareBox"));
  image2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label1_[5] = TextLine(this, 10, false);
  label1_[5]->setWordWrap(true);
  for (int i = 0; i < 2; ++i) {
    buttons_[static_cast<size_t>(i)] = new SkinButton(this, ButtonFace());
  }
  buttons_[0]->Command = [this] { OpenAddress(); };
  buttons_[1]->Command = [this] { CancelCommand(); };

  texts_.LoadIdioma("A2R");
  // Without an update, the labels stay unplaced and empty; ShowVersionNotice does not build the
  // dialog in that case.
  if (update_.UpdateFound) SetLanguage_VER();
  // Centred with a 20-pixel gap, a half pixel going to the even neighbour.
  const int okLeft = static_cast<int>(std::nearbyint(inner / 2.0 - 10 - 141));
  const int cancelLeft = static_cast<int>(std::nearbyint(inner / 2.0 + 10));
  const int top = static_cast<int>(std::nearbyint(shape2_->y() + 20.0));
  buttons_[0]->SetHome(okLeft, top);
  buttons_[1]->SetHome(cancelLeft, top);
}

void VersionNoticeDialog::SetLanguage_VER() {
  // The arrangement stands even without the text module, so the notice still
  // shows its versions and its address.
  const int inner = width();
  label1_[0]->setGeometry(19, 15, 462, 60);
  text1_->setGeometry(24, 80, inner - 39, 28);
  label1_[1]->move(19, 130);
  label1_[3]->move(19, 157);
  image2_->setGeometry(360, 100, 102, 160);
  label1_[5]->setGeometry(15, 280, inner - 27, 45);

  if (!texts_.Loaded()) texts_.LoadIdioma("A2R");
  if (texts_.Loaded()) {
    label1_[0]->setText(Q(WithProductName(texts_.GetL_win("New_ver_avail"))));
    label1_[1]->setText(Q(texts_.GetL_win("Installed_ver")));
    label1_[3]->setText(Q(texts_.GetL_win("Available_ver")));
    label1_[5]->setText(Q(WithProductName(texts_.GetL_win("Close_bef_ins"))));
    buttons_[0]->SetCaption(texts_.GetL_win("But_Ok"));
    buttons_[1]->SetCaption(texts_.GetL_win("But_Cancel"));
  }
  text1_->setText(Q(update_.UpdateAddress));
  text1_->setCursorPosition(0);
  // The captions are sized to their text first, because the values are placed from each caption's
  // right edge.
  for (int i : {1, 3}) label1_[static_cast<size_t>(i)]->adjustSize();
  label1_[2]->setText(Q(ProgramVersionText()));
  label1_[4]->setText(Q(update_.UpdateVersion));
  for (int i : {2, 4}) {
    QLabel* caption = label1_[static_cast<size_t>(i - 1)];
    label1_[static_cast<size_t>(i)]->adjustSize();
    // Each value goes 8 pixels right of its caption on the same row. For example, a caption at x
    // 19 that is 120 wide puts its value at x 147.
    label1_[static_cast<size_t>(i)]->move(caption->x() + caption->width() + 8, caption->y());
  }
}

void VersionNoticeDialog::OpenAddress() {
  // Only a secure web address from the update list is opened.
  const std::string& address = update_.UpdateAddress;
  const bool secure = txt::StartsWith(txt::Upper(address), "HTTPS://") && address.size() > 8 &&
                      address.find_first_of(" \t\r\n\"") == std::string::npos;
  // A refused address never reaches the shell. The warning then shows the HomePage text rather
  // than the refused address. The dialog closes either way.
  if (!secure || !platform::ShellOpen(address))
    DialogWarning(mainTexts_.Get("No_connect", true) + "\r\n" + mainTexts_.Get("HomePage"));
  accept();
}

bool VersionNoticeDialog::KeyPreview(QKeyEvent* event) {
  // Only the C key is taken, in any letter case since the check uses the key code; every other key
  // returns false.
  if (event->key() != Qt::Key_C) return false;
  reject();
  return true;
}

bool VersionNoticeDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text1_ && event->type() == QEvent::MouseButtonRelease) {
    OpenAddress();
    return true;
  }
  return SkinDialog::eventFilter(watched, event);
}

void VersionNoticeDialog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(240, 240, 240));
  p.setPen(QColor(100, 100, 100));
  // Shrinking the rectangle by one pixel keeps the right and bottom border lines inside the
  // widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ShowVersionNotice(QWidget* parent, const UpdateResult& update) {
  if (!update.UpdateFound) return;
  VersionNoticeDialog dialog(parent, update);
  dialog.exec();
}

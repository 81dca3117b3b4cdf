#include "ui/dialogs/splash_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "platform/shell.h"
#include "ui/common/product_identity.h"
#include "ui/common/skin_widgets.h"

namespace {

// Constants of this build: product name, subject lines, colour scheme, language.
constexpr const char* kProductName = "Ombrix";
// The third line is empty, and Form_Load only checks whether lines two and three together have any
// characters: 7 + 0 > 0, so fourLines is true and the first two title lines sit higher (y 20 and
// 43 instead of 25 and 60).
constexpr const char* kSubjectLines[3] = {"Mathematics", "Zuvovur", ""};
constexpr const char* kSchemeCode = "NAR";
constexpr const char* kLanguageCode = "ENG";

struct Scheme {
  QColor Top, Middle;
};
// Indexed by ColourSchemeIndex; each row gives the top and middle band colours, and row 3 is the
// fallback for any unknown scheme code. The bottom band always uses kBottomBand.
const Scheme kSchemes[4] = {{{255, 102, 51}, {250, 216, 182}},
                            {{204, 51, 102}, {250, 197, 215}},
                            {{0, 102, 51}, {197, 250, 215}},
                            {{9, 63, 171}, {159, 221, 237}}};
const QColor kBottomBand(229, 229, 229);

// A label; a link reports its clicks, every other label lets them through
// to the window, which closes.
QLabel* Text(QWidget* parent, QRect rect, double points, bool bold, const char* colour, bool link = false) {
  // Only links get a ClickLabel; the static_cast to ClickLabel* in Form_Load relies on this.
  QLabel* l = link ? new ClickLabel(parent) : new QLabel(parent);
  l->setGeometry(rect);
  l->setFont(ScreenFont(points, bold));
  l->setStyleSheet(QString("background: transparent; color: %1;").arg(colour));
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

}  // namespace

// Exact, case-sensitive match against three codes; anything else, the empty string included, gives
// 3, the last row of kSchemes. With kSchemeCode "NAR" the result is 0.
int ColourSchemeIndex(const std::string& code) {
  const char* codes[] = {"NAR", "ROS", "VER"};
  for (int i = 0; i < 3; ++i)
    if (code == codes[i]) return i;
  return 3;
}

SplashLanguage SplashLanguageTexts(const std::string& languageCode, const std::string& site) {
  struct Row {
    const char *code, *version, *reference, *page;
  };
  static const Row rows[] = {
      {"ESP", "Versi\xC3\xB3n: ", "Referencia: ", "/indexes.html"},
      {"CAT", "Versi\xC3\xB3: ", "Refer\xC3\xA8ncia: ", "/index_cat.html"},
      {"POB", "Vers\xC3\xA3o: ", "Refer\xC3\xAAncia: ", "/index_pob.html"},
      {"POP", "Vers\xC3\xA3o: ", "Refer\xC3\xAAncia: ", "/index_pop.html"},
      {"FRA", "Version : ", "R\xC3\xA9" "f\xC3\xA9rence : ", "/index_fra.html"},
      {"ITA", "Versione: ", "Cod. Art.: ", "/index_ita.html"},
  };
  // The first row whose code matches exactly supplies both prefixes and the site with that row's
  // page appended.
  for (const Row& r : rows)
    if (languageCode == r.code) return {r.version, r.reference, site + r.page};
  // Any unmatched code, including the "ENG" this build passes, gets English prefixes and the bare
  // site as the web tooltip.
  return {"Version: ", "Reference: ", site};
}

FormSplash::FormSplash(QWidget* parent, bool aboutForm) : SkinDialog(parent), aboutForm_(aboutForm) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);
  // Created before Form_Load runs, because in splash mode Form_Load starts it.
  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setSingleShot(true);
  timer1_->setInterval(kSplashMilliseconds);
  connect(timer1_, &QTimer::timeout, this, [this] { reject(); });
  Form_Load();
}

void FormSplash::Form_Load() {
  SetClientSize(541, 377);
  const int index = ColourSchemeIndex(kSchemeCode);
  const QPixmap up = DialogPicture("ImgUP" + std::to_string(index));
  const QPixmap down = DialogPicture("ImgDW" + std::to_string(index));
  // A missing picture gives a null pixmap, so fallback sizes of 519×65 and 519×75 keep the band
  // geometry defined.
  const QRect u(10, 120, up.isNull() ? 519 : up.width(), up.isNull() ? 65 : up.height());
  const QRect d(10, 240, down.isNull() ? 519 : down.width(), down.isNull() ? 75 : down.height());

  // Bands first, so that the strips, texts and logo lie above them.
  const QColor colours[3] = {kSchemes[index].Top, kSchemes[index].Middle, kBottomBand};
  // With the fallback sizes, u is (10,120,519,65) and d is (10,240,519,75). Band 0 is then
  // (10,10,520,111) and ends on row 120. Band 1 starts at 120+65-1 = 184 with height 240-120-65+2
  // = 57. Band 2 starts at 240+75-1 = 314. Each band overlaps the strip next to it by one pixel,
  // so no gap shows.
  const QRect bandRects[3] = {QRect(u.left(), 10, u.width() + 1, u.top() - 10 + 1),
                              QRect(u.left(), u.top() + u.height() - 1, u.width() + 1, d.top() - u.top() - u.height() + 2),
                              QRect(u.left(), d.top() + d.height() - 1, u.width() + 1, 50)};
  for (int i = 0; i < 3; ++i)
    bands_[static_cast<size_t>(i)] = new ShapeWidget(this, bandRects[i], colours[i], colours[i], 0);
  frame_ = new ShapeWidget(this, QRect(u.left() - 1, bandRects[0].top() - 1, u.width() + 2, 355), std::nullopt,
                           QColor(Qt::white));
  imageUp_ = Text(this, u, 10, false, "black");
  imageUp_->setPixmap(up);
  imageDw_ = Text(this, d, 10, false, "black");
  imageDw_->setPixmap(down);

  const bool fourLines = std::string(kSubjectLines[1]).size() + std::string(kSubjectLines[2]).size() > 0;
  titles_[0] = Text(this, QRect(30, fourLines ? 20 : 25, 344, 31), 18, false, "white");
  titles_[1] = Text(this, QRect(30, fourLines ? 43 : 60, 368, 50), 28, true, "white");
  titles_[2] = Text(this, QRect(30, 81, 372, 64), 28, true, "white");
  titles_[3] = Text(this, QRect(30, 119, 372, 59), 28, true, "white");
  titles_[0]->setText(kProductName);
  for (int i = 0; i < 3; ++i) titles_[static_cast<size_t>(i + 1)]->setText(kSubjectLines[i]);

  lblRef_ = Text(this, QRect(390, 20, 171, 18), 11, false, "white");
  lblVersion_ = Text(this, QRect(390, 40, 171, 18), 11, false, "white");
  // The cast holds because Text builds a ClickLabel when link is true.
  lblWeb_ = static_cast<ClickLabel*>(Text(this, QRect(200, 200, 157, 17), 11, false, "rgb(64,64,64)", true));
  lblMail_ = static_cast<ClickLabel*>(Text(this, QRect(198, 230, 159, 17), 11, false, "rgb(64,64,64)", true));
  for (ClickLabel* link : {lblWeb_, lblMail_}) {
    link->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    link->setCursor(Qt::PointingHandCursor);
  }
  lblWeb_->setText(kMakerSite);
  lblMail_->setText(kMakerMail);
  lblMail_->setToolTip(QString("mailto:") + kMakerMail);
  connect(lblWeb_, &ClickLabel::clicked, this, [this] { LblWEB_Click(); });
  connect(lblMail_, &ClickLabel::clicked, this, [this] { LlblMAIL_Click(); });
  lblCopyright_ = Text(this, QRect(20, 340, 220, 17), 9, false, "rgb(64,64,64)");
  lblCopyright_->setText(QString::fromUtf8(kMakerNotice));
  imgLogo_ = Text(this, QRect(361, 296, 158, 58), 10, false, "black");
  imgLogo_->setPixmap(DialogPicture("ImgLOGO"));

  const SplashLanguage language = SplashLanguageTexts(kLanguageCode, kMakerSite);
  lblVersion_->setText(QString::fromStdString(language.VersionPrefix + ProgramVersionText()));
  lblWeb_->setToolTip(QString::fromStdString(language.WebTooltip));
  lblRef_->setText(QString::fromStdString(language.ReferencePrefix + ProductId()));

  // The About window keeps both links and has no timer. The splash hides the links and closes
  // itself after kSplashMilliseconds.
  if (aboutForm_) return;
  lblWeb_->hide();
  lblMail_->hide();
  timer1_->start();
}

void FormSplash::LblWEB_Click() {
  const std::string home = mainTexts_.Get("HomePage");
  // The address comes from the main window texts, not from kMakerSite. When the shell cannot open
  // it, the warning shows that address.
  if (!platform::ShellOpen(home)) DialogWarning(mainTexts_.Get("No_connect", true) + "\r\n" + home);
}

void FormSplash::LlblMAIL_Click() {
  if (!platform::ShellOpen(std::string("mailto:") + kMakerMail)) DialogWarning(mainTexts_.Get("No_EMailClient", true));
}

// Reached only by presses that no child widget takes, such as those on plain labels, which let
// clicks through.
void FormSplash::mousePressEvent(QMouseEvent* event) {
  event->accept();
  reject();
}

bool FormSplash::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // The key is handled as if it had been pressed on the dialog. Returning true stops it at the
    // filter, so the watched child does not receive it.
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return SkinDialog::eventFilter(watched, event);
}

void FormSplash::keyPressEvent(QKeyEvent* event) {
  // Any key that produces a character closes the window; arrows and function
  // keys do not.
  if (!event->text().isEmpty()) reject();
}

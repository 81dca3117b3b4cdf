#include "ui/common/layout_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <string_view>
#include <vector>

#include "core/text/window_texts.h"
#include "ui/common/wizard_pictures.h"
#include "ui/common/skin_widgets.h"

namespace {

// The length a box takes typing to, kept beside the box's own maximum length,
// which SetBoxText raises for longer texts.
constexpr char kTypingLimit[] = "typingLimit";
// The whole text (UTF-8) of a box that shows only its start.
constexpr char kWholeText[] = "wholeText";
// The guard of a box that may show only the start of its text.
constexpr char kGuard[] = "startOnlyGuard";
// The most characters of a text a box shows: what a line box holds by default.
constexpr qsizetype kShownLength = 32767;

void SetColour(QWidget* w, QPalette::ColorRole role, QColor c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

// The ink of the line beneath a box that shows only the start of its text,
// and its colour for a moment after a refused key.
const QColor kLineInk(96, 96, 96);
const QColor kLineWarning(192, 0, 0);

struct ShownText {
  QString text;
  bool whole = true;
};

// What a box shows of a UTF-8 text: all of it, or its start and an ellipsis
// (a character in two halves stays whole or goes). Only the start is
// converted: no character takes more than four bytes.
ShownText ShownPart(std::string_view utf8) {
  const size_t enough = 4 * static_cast<size_t>(kShownLength + 1);
  QString start = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(std::min(utf8.size(), enough)));
  if (utf8.size() <= enough && start.size() <= kShownLength) return {start, true};
  qsizetype cut = std::min(start.size(), kShownLength);
  if (cut > 0 && start.at(cut - 1).isHighSurrogate()) --cut;
  start.truncate(cut);
  start += QChar(0x2026);
  return {start, false};
}

// Whether the box shows, unchanged, the start of a longer text it keeps beside it.
bool ShowsStartOnly(const QLineEdit* box) {
  const QByteArray whole = box->property(kWholeText).toByteArray();
  return !whole.isEmpty() && box->text() == ShownPart(std::string_view(whole.constData(), whole.size())).text;
}

// Why a box that shows only the start of its text takes no edit of it.
// A text of the boxes shown in part, from the window texts.
QString StartOnlyText(const char* key) {
  WindowTextStore texts("WIZ");
  return QString::fromStdString(texts.GetL_win(key));
}

QString StartOnlyReason() { return StartOnlyText("TextShownInPart"); }

// A key that would change a box's text.
bool EditsText(QKeyEvent* e) {
  for (const auto edit : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Delete, QKeySequence::Backspace,
                          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
                          QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
    if (e->matches(edit)) return true;
  if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) return true;
  // With Ctrl held a key is a command (select all, copy), whatever text it carries.
  if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  return !e->text().isEmpty() && e->text().at(0).isPrint();
}

// The line beneath one or more boxes: shown while one of them, not hidden,
// is locked.
class ShownInPartLine : public QLabel {
 public:
  ShownInPartLine(QWidget* parent, std::initializer_list<QLineEdit*> boxes);
  void Update() {
    setVisible(std::any_of(boxes_.begin(), boxes_.end(),
                           [](const QLineEdit* b) { return b->isReadOnly() && !b->isHidden(); }));
  }
  // Drawn in the warning colour a moment, after a refused key.
  void Flash() {
    SetColour(this, QPalette::WindowText, kLineWarning);
    flash_.start();
  }

 private:
  std::vector<QLineEdit*> boxes_;  // the line's siblings in the same window
  QTimer flash_;
};

// A box that shows only the start of a longer text is locked: an edit of
// that start would either drop the unseen rest or keep the "…", which is not
// the text's. Locked, the box is read-only, greyed, says why when the pointer
// rests on it, and the line beneath it (when the window gives it one) shows.
// The whole text selected, a key that types, pastes or deletes replaces the
// text as a whole and the box opens; any other edit is refused without a
// word to close: the line beneath already says why, and is drawn in a
// warning colour for a moment. The box locks again when its text goes back
// to that start (that start, copied, pasted over itself).
class StartOnlyGuard : public QObject {
 public:
  explicit StartOnlyGuard(QLineEdit* box) : QObject(box), box_(box), open_(box->palette()) {
    box->installEventFilter(this);
    QObject::connect(box, &QLineEdit::textChanged, this, [this] { SetLocked(ShowsStartOnly(box_)); });
  }
  // The guard of a box; made when `make` and the box has none.
  static StartOnlyGuard* Of(QLineEdit* box, bool make) {
    if (auto* guard = static_cast<StartOnlyGuard*>(box->property(kGuard).value<QObject*>())) return guard;
    if (!make) return nullptr;
    auto* guard = new StartOnlyGuard(box);
    box->setProperty(kGuard, QVariant::fromValue<QObject*>(guard));
    return guard;
  }
  void SetLocked(bool locked);
  void SetLine(ShownInPartLine* line) { line_ = line; }
  ShownInPartLine* Line() const { return line_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override;

 private:
  QLineEdit* box_;
  QPalette open_;  // the box's look when it takes edits
  QPointer<ShownInPartLine> line_;
};

ShownInPartLine::ShownInPartLine(QWidget* parent, std::initializer_list<QLineEdit*> boxes)
    : QLabel(parent), boxes_(boxes) {
  for (QLineEdit* box : boxes) StartOnlyGuard::Of(box, true)->SetLine(this);
  flash_.setSingleShot(true);
  flash_.setInterval(1500);
  QObject::connect(&flash_, &QTimer::timeout, this, [this] { SetColour(this, QPalette::WindowText, kLineInk); });
  hide();
}

void StartOnlyGuard::SetLocked(bool locked) {
  if (box_->isReadOnly() != locked) {
    box_->setReadOnly(locked);
    box_->setToolTip(locked ? StartOnlyReason() : QString());
    QPalette look = open_;
    if (locked) {
      // The look Qt gives a box that takes no input.
      const QPalette app = QApplication::palette();
      look.setColor(QPalette::Base, app.color(QPalette::Disabled, QPalette::Base));
      look.setColor(QPalette::Text, app.color(QPalette::Disabled, QPalette::Text));
    }
    box_->setPalette(look);
  }
  if (line_) line_->Update();
}

bool StartOnlyGuard::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !ShowsStartOnly(box_)) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (!EditsText(key)) return false;
  if (box_->selectionLength() == box_->text().size()) {
    SetLocked(false);
    return false;
  }
  if (line_) line_->Flash();
  else QApplication::beep();
  return true;
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, QRect r, double points, bool bold, QColor colour) {
  auto* l = new QLabel(parent);
  l->setGeometry(r);
  l->setFont(ScreenFont(points, bold));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetColour(l, QPalette::WindowText, colour);
  return l;
}

QLineEdit* MakeBox(QWidget* parent, QRect r, double points, bool bold, QColor colour, int maxLength) {
  auto* b = new QLineEdit(parent);
  b->setGeometry(r);
  b->setFont(ScreenFont(points, bold));
  b->setFrame(false);
  b->setMaxLength(maxLength);
  b->setProperty(kTypingLimit, maxLength);
  // A box given a longer text (SetBoxText) takes its own length again once
  // the text is edited down to it.
  QObject::connect(b, &QLineEdit::textChanged, b, [b, maxLength](const QString& text) {
    if (b->maxLength() <= maxLength || text.size() > maxLength) return;
    const int cursor = b->cursorPosition();
    b->setMaxLength(maxLength);
    b->setCursorPosition(cursor);
  });
  SetColour(b, QPalette::Text, colour);
  SetColour(b, QPalette::Base, Qt::white);
  return b;
}

void SetBoxText(QLineEdit* box, const std::string& text) {
  if (!box->property(kTypingLimit).isValid()) box->setProperty(kTypingLimit, box->maxLength());
  const ShownText shown = ShownPart(text);
  // Set before the text goes in: the box's change handlers read BoxText.
  box->setProperty(kWholeText, shown.whole ? QVariant() : QVariant(QByteArray::fromStdString(text)));
  const int room = std::max(box->property(kTypingLimit).toInt(), static_cast<int>(shown.text.size()));
  // A box cuts both the text it is given and the text it holds to its maximum
  // length: raise it before the text goes in, lower it only after.
  if (room > box->maxLength()) box->setMaxLength(room);
  StartOnlyGuard* guard = StartOnlyGuard::Of(box, !shown.whole);
  box->setText(shown.text);
  box->setMaxLength(room);
  if (guard) guard->SetLocked(!shown.whole);
  // A text shown in part is seen from its beginning, by which it is known.
  if (!shown.whole) box->setCursorPosition(0);
}

QLabel* MakeShownInPartLine(QWidget* parent, QRect r, std::initializer_list<QLineEdit*> boxes) {
  auto* line = new ShownInPartLine(parent, boxes);
  line->setGeometry(r);
  line->setFont(ScreenFont(8.25));
  line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetColour(line, QPalette::WindowText, kLineInk);
  line->setText(StartOnlyText("TextShownInPartLine"));
  return line;
}

QLabel* ShownInPartLineOf(QLineEdit* box) {
  const StartOnlyGuard* guard = StartOnlyGuard::Of(box, false);
  return guard ? guard->Line() : nullptr;
}

std::string BoxText(const QLineEdit* box) {
  if (ShowsStartOnly(box)) return box->property(kWholeText).toByteArray().toStdString();
  return box->text().toStdString();
}

QCheckBox* MakeCheck(QWidget* parent, QRect r, double points, std::optional<QColor> background) {
  auto* c = new QCheckBox(parent);
  c->setGeometry(r);
  c->setFont(ScreenFont(points));
  if (background) c->setStyleSheet(QString("QCheckBox { background-color: %1; }").arg(background->name()));
  return c;
}

QRadioButton* MakeOption(QWidget* parent, QRect r, double points) {
  auto* o = new QRadioButton(parent);
  o->setGeometry(r);
  o->setFont(ScreenFont(points));
  o->setStyleSheet("QRadioButton { background-color: white; }");
  return o;
}

ShapeWidget* MakePanel(QWidget* parent, QRect r, QColor fill, QColor border) {
  return new ShapeWidget(parent, r, fill, border);
}

ShapeWidget* MakeFieldBox(QWidget* parent, QRect r) {
  return new ShapeWidget(parent, r, QColor(Qt::white), QColor(176, 192, 224));
}

QWidget* MakeCanvas(QWidget* parent, QRect r, QColor background) {
  auto* w = new QWidget(parent);
  w->setGeometry(r);
  w->setAutoFillBackground(true);
  SetColour(w, QPalette::Window, background);
  return w;
}

QLabel* MakeImage(QWidget* parent, QRect r, const char* picture, bool stretch) {
  auto* l = new QLabel(parent);
  l->setGeometry(r);
  l->setScaledContents(stretch);
  l->setPixmap(WizardPicture(picture));
  return l;
}

// Makers of the wizard's controls at fixed pixel rectangles, with the
// screen-scaled Arial fonts and the looks of the window's design.
#pragma once

#include <QColor>
#include <QRect>
#include <initializer_list>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QString;
class QWidget;
class ShapeWidget;

QLabel* MakeLabel(QWidget* parent, QRect r, double points, bool bold = false, QColor colour = Qt::black);
// A text box without a border; `maxLength` limits what is typed into it.
QLineEdit* MakeBox(QWidget* parent, QRect r, double points, bool bold, QColor colour, int maxLength);
// Puts a text the program holds (UTF-8) into a box whole. The box's length
// limits typing only: a longer text (a header written by the program, a
// stored setting) is kept whole, and can be edited or shortened but not
// lengthened; once it is within the box's length, that length applies again.
// A text longer than a line box holds by default (32,767 characters) shows
// its start and "…": a box lays out all it holds at once, at some 60 bytes a
// character. The box keeps the whole text beside it for BoxText and is
// locked as long as it shows that start, since an edit of it would drop the
// unseen rest or keep the "…": read-only, greyed, with the reason as its tip
// and its line (MakeShownInPartLine) shown. A key that would edit the start
// is refused without a message to close; the line, drawn in a warning colour
// for a moment, says why. With the whole text selected, typing, pasting or
// deleting replaces it as a whole, and the box opens again.
void SetBoxText(QLineEdit* box, const std::string& text);
// The line beneath boxes filled with SetBoxText that says, while one of them
// shows only the start of its text, that the text is shown in part and can
// be replaced as a whole; hidden while none does.
QLabel* MakeShownInPartLine(QWidget* parent, QRect r, std::initializer_list<QLineEdit*> boxes);
// The line that speaks for a box, or none.
QLabel* ShownInPartLineOf(QLineEdit* box);
// The text of a box, UTF-8: the whole text SetBoxText put in, or what the box
// shows once replaced.
std::string BoxText(const QLineEdit* box);
QCheckBox* MakeCheck(QWidget* parent, QRect r, double points, std::optional<QColor> background = std::nullopt);
QRadioButton* MakeOption(QWidget* parent, QRect r, double points);
// A panel: filled rectangle with a border.
ShapeWidget* MakePanel(QWidget* parent, QRect r, QColor fill, QColor border);
// A field box: white with the light blue border, behind a borderless text box.
ShapeWidget* MakeFieldBox(QWidget* parent, QRect r);
// A plain canvas of one colour.
QWidget* MakeCanvas(QWidget* parent, QRect r, QColor background);
// A picture shown at the rectangle (stretched to it when `stretch`).
QLabel* MakeImage(QWidget* parent, QRect r, const char* picture, bool stretch = false);

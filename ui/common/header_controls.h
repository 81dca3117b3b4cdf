// What the collection wizard and the settings dialog do alike with the
// controls that edit a collection's header: the number-box colours, the
// first-number boxes, the solution-placement preview and the ring of the
// four title boxes.
#pragma once

#include <QPixmap>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

// The 22 colours of the number-box strip (red + 256 × green + 65536 × blue).
const std::array<int, 22>& SwatchColours();
// The first swatch of `colour`, -1 when none has it.
int SwatchOf(int colour);

// A click at x on the colour strip: the swatch's colour into `colour` and the
// marker around the swatch; a click beside the 22 swatches does nothing.
void PickSwatch(int x, int& colour, QWidget* marker);

// The page-number tick: on shows the sub-panel and runs `listsChanged`
// (which sets the code from the lists); off hides it and the code is 0.
void PageNumbersTicked(QCheckBox* tick, QWidget* panel, int& code, const std::function<void()>& listsChanged);

// The two lists' chosen rows give the page-number code and the preview: the
// miniature of the page (and of the facing page for inner and outer) in the
// two preview places; `shown` keeps which miniature each place shows. Code 0
// when the tick is off.
void PageListsChanged(QComboBox* position, QComboBox* alignment, QCheckBox* tick, const std::array<QLabel*, 2>& preview,
                      const std::array<QPixmap, 11>& sketches, int& code, std::array<int, 2>& shown);

// A first-number box changed: a number 1-1999 goes into `field`; anything else
// puts `field` back into the box. With `emptyIsOne` an empty box gives 1 and
// stays empty.
void NumberBoxChange(QLineEdit* box, int& field, bool emptyIsOne);

// The preview of where the solutions go (0 none, 1 after each problem, 2 at
// the end, 3 on a separate page): the page picture in `image` and the problem
// and solution labels over it, placed relative to the picture.
void PlaceSolutionPreview(QLabel* image, const std::array<QLabel*, 5>& problems, const std::array<QLabel*, 5>& solutions,
                          int possol, const QPixmap& onePage, const QPixmap& twoPages);

// The five problem and five solution labels of the preview (69 × 15, Arial 9,
// the problem labels on pink), hidden until the preview places them.
void MakeSolutionPreviewLabels(QWidget* parent, std::array<QLabel*, 5>& problems, std::array<QLabel*, 5>& solutions);

// Enter or Down moves to the next box of the ring centre name, title, first
// text, second text; Up to the previous. A hidden box cannot take the focus
// and the focus stays. True when the key was the ring's.
bool TitleRingKey(const std::array<QLineEdit*, 4>& ring, QLineEdit* box, QKeyEvent* e);

// The picture toolbar: twelve buttons and the page-turn group after them,
// laid out from the shown and enabled tables.
#include <QLabel>
#include <QPainter>

#include "document/clipboard_commands.h"
#include "document/collection.h"
#include "document/edit_commands.h"
#include "document/file_commands.h"
#include "document/undo.h"
#include "platform/canvas.h"
#include "render/page_frame.h"
#include "ui/main/context_panel.h"
#include "ui/main/form_main.h"
#include "ui/common/picture_button.h"
#include "ui/common/ui_pictures.h"
#include "ui/main/window_hooks.h"

namespace {

// Every toolbar button is 68 by 53 pixels, and captions start 39 pixels down, below the icon.
constexpr int kButtonWidth = 68;
constexpr int kButtonHeight = 53;
constexpr int kCaptionTop = 39;

// The tags are in toolbar order. PicToolB_Click dispatches on them, so the language never changes
// which command a button runs.
const char* const kTags[kToolButtons] = {"Abrir",   "Nueva",  "Guardar", "Regenerar", "Deshacer", "Rehacer",
                                         "Cortar",  "Copiar", "Pegar",   "Imprimir",  "Zoom",     "Ayuda"};

// Only buttons from Save to Print, by Toolbar index, have their own picture for the disabled look.
bool HasDisabledPicture(int i) { return i >= static_cast<int>(Toolbar::Save) && i <= static_cast<int>(Toolbar::Print); }

// Button i's picture of a look, without its caption.
QImage ToolbarPicture(int i, PictureButton::Look look) {
  // The look's numeric value picks the prefix, so this order must match PictureButton's Look
  // values; the button index is then appended, as in "ImgOVER3".
  const char* names[] = {"ImgNOR", "ImgDOWN", "ImgOVER", "ImgDISAB"};
  if (look == PictureButton::Disabled && !HasDisabledPicture(i)) return QImage();
  return LoadUiPicture(names[look] + std::to_string(i));
}

}  // namespace

void FormMain::BuildToolbar() {
  // Buttons are created unplaced; ActualizarBotones later moves, sizes and shows them.
  for (int i = 0; i < kToolButtons; ++i) {
    auto* b = new PictureButton(tbToolbar1_);
    b->Tag = kTags[i];
    b->SetPictureSource([i](PictureButton::Look look) { return ToolbarPicture(i, look); });
    b->resize(kButtonWidth, kButtonHeight);
    connect(b, &PictureButton::clicked, this, [this, i] { PicToolB_Click(i); });
    picToolB_[static_cast<size_t>(i)] = b;
  }
  // Builds a page-turn button from its normal, hover and pressed picture names; any other look
  // gets an empty image.
  auto pageButton = [this](const char* n, const char* o, const char* d, bool previous) {
    auto* b = new PictureButton(tbToolbar1_);
    b->SetPictureSource([n, o, d](PictureButton::Look look) {
      switch (look) {
        case PictureButton::Normal: return LoadUiPicture(n);
        case PictureButton::Pressed: return LoadUiPicture(d);
        case PictureButton::Hover: return LoadUiPicture(o);
        default: return QImage();
      }
    });
    const QImage& normal = b->PictureOf(PictureButton::Normal);
    // The button takes its normal picture's size, or 30 by 30 without one, and is centred in the
    // 55-pixel bar, so a 25-pixel button sits at y 15.
    b->resize(normal.isNull() ? QSize(30, 30) : normal.size());
    b->move(0, (55 - b->height()) / 2);
    // Hover and press are refused while busy or with no pages. Press uses TurnPage's limits: back
    // needs page 2 or later, forward needs a page below the last.
    b->HoverAllowed = [this] { return !Doc().AppBusy && PageCount() != 0; };
    b->PressAllowed = [this, previous] {
      if (Doc().AppBusy || PageCount() == 0) return false;
      return previous ? Doc().CurrentPage >= 2 : Doc().CurrentPage < PageCount();
    };
    // It stays hidden until HayColeccion or DrawCurrentPage shows it.
    b->hide();
    return b;
  };
  imgLPage2_ = pageButton("ImgLPageN", "ImgLPageO", "ImgLPageD", true);
  imgRPage2_ = pageButton("ImgRPageN", "ImgRPageO", "ImgRPageD", false);
  imgLPage2_->setObjectName("ImgLPage2");
  imgRPage2_->setObjectName("ImgRPage2");
  connect(imgLPage2_, &PictureButton::clicked, this, [this] { ImgLPage2_Click(); });
  connect(imgRPage2_, &PictureButton::clicked, this, [this] { ImgRPage2_Click(); });

  QFont labelFont("Arial");
  // Font sizes scale by twips per pixel over 15: 8 points at 15 twips per pixel, 6.4 at 12.
  labelFont.setPointSizeF(8 * platform::ScreenTwipsPerPixelX() / 15);
  lbPageTIT_ = new QLabel(tbToolbar1_);
  lbPageTIT_->setFont(labelFont);
  lbPageTIT_->setAlignment(Qt::AlignCenter);
  // The labels' x is only set by ActualizarBotones, beside the page buttons.
  lbPageTIT_->setGeometry(0, 9, 72, 16);
  QFont numberFont("Arial");
  numberFont.setPointSizeF(10 * platform::ScreenTwipsPerPixelX() / 15);
  numberFont.setBold(true);
  lbPage2_ = new QLabel(tbToolbar1_);
  lbPage2_->setObjectName("LbPage2");
  lbPage2_->setFont(numberFont);
  lbPage2_->setAlignment(Qt::AlignCenter);
  lbPage2_->setGeometry(0, 25, 72, 20);
}

void FormMain::ActualizarBotones() {
  const DocumentState& d = Doc();
  // Edit buttons show only when the collection has problems and the Setup toggle is on.
  for (size_t b = Toolbar::Undo; b <= Toolbar::Paste; ++b) toolbarVisible_[b] = ProblemCount() != 0 && showEditButtons_;
  // Shown buttons are packed from x 15 in 68-pixel steps, and hidden ones take no room; with seven
  // shown, x ends at 476 and the back-page button goes to 506.
  int x = 0;
  for (int i = 0; i < kToolButtons; ++i) {
    PictureButton* b = picToolB_[static_cast<size_t>(i)];
    b->resize(kButtonWidth, kButtonHeight);
    const bool shown = toolbarVisible_[static_cast<size_t>(i)];
    if (shown) {
      // Enabled flags come from Doc().ToolbarEnabled, and the picture switches to the matching
      // look.
      const bool enabled = d.ToolbarEnabled[static_cast<size_t>(i)];
      b->move(x + 15, 0);
      b->setEnabled(enabled);
      b->ShowLook(enabled ? PictureButton::Normal : PictureButton::Disabled);
      x += kButtonWidth;
    }
    b->setVisible(shown);
  }
  // The undo and redo tooltips follow the menu texts, with the '&' markers removed.
  picToolB_[Toolbar::Undo]->setToolTip(QString::fromStdString(UndoMenuText()).remove('&'));
  picToolB_[Toolbar::Redo]->setToolTip(QString::fromStdString(RedoMenuText()).remove('&'));
  // The page group chains on from the last button: back button, 2 pixels, number label, 2 pixels,
  // forward button, with the title label aligned over the number.
  imgLPage2_->move(x + 30, imgLPage2_->y());
  lbPage2_->move(imgLPage2_->x() + imgLPage2_->width() + 2, lbPage2_->y());
  lbPageTIT_->move(lbPage2_->x(), lbPageTIT_->y());
  imgRPage2_->move(lbPage2_->x() + lbPage2_->width() + 2, imgRPage2_->y());
  // The menu items follow the same state.
  RefreshCommandItems();
}

// Each look of a button shows its caption centred under the icon, grey on the
// disabled look; the pictures get it as they are read.
void FormMain::FijarTextoLabelsPicTool() {
  QFont font("Arial");
  // Scaled like the page labels; the baseline is 39 plus the font's ascent.
  font.setPointSizeF(8.25 * platform::ScreenTwipsPerPixelX() / 15);
  const QFontMetrics metrics(font);
  const int baseline = kCaptionTop + metrics.ascent();
  for (int i = 0; i < kToolButtons; ++i) {
    const QString caption = QString::fromStdString(toolbarCaptions_[static_cast<size_t>(i)]);
    // Centred in the 68-pixel width, so a 40-pixel caption starts at x 14.
    const int x = (kButtonWidth - metrics.horizontalAdvance(caption)) / 2;
    // The caption is captured now, so this must run after SetLanguage has filled toolbarCaptions_,
    // and again after any later text change.
    picToolB_[static_cast<size_t>(i)]->SetPictureSource([i, font, caption, x, baseline](PictureButton::Look look) {
      QImage img = ToolbarPicture(i, look);
      // A missing picture, such as a disabled look without its own, is returned empty and without
      // text.
      if (img.isNull()) return img;
      QPainter p(&img);
      p.setRenderHint(QPainter::TextAntialiasing);
      p.setFont(font);
      p.setPen(look == PictureButton::Disabled ? QColor(128, 128, 128) : QColor(Qt::black));
      p.drawText(x, baseline, caption);
      return img;
    });
  }
}

void FormMain::PicToolB_Click(int index) {
  HideFloatingPanels();
  const QString tag = picToolB_[static_cast<size_t>(index)]->Tag;
  // The global point just under the button's bottom-left corner, where the Zoom and Help menus pop
  // up.
  const QPoint under = picToolB_[static_cast<size_t>(index)]->mapToGlobal(QPoint(0, kButtonHeight));
  if (tag == "Nueva") {
    NewCommand();
  } else if (tag == "Regenerar") {
    int selected = 0;
    // One selected band regenerates that problem; none or several regenerate the whole collection.
    for (const MarkEntry& m : Page().MarkTable) selected += m.MarkSelected ? 1 : 0;
    if (selected == 1) RegenerateProblemCommand();
    else RegenerateCollectionCommand();
  } else if (tag == "Abrir") {
    OpenCommand();
  } else if (tag == "Guardar") {
    SaveCommand();
  } else if (tag == "Imprimir") {
    // Print goes through the menu action, so the button and the menu take one path.
    menus_.mnu_File_Print->trigger();
  } else if (tag == "Zoom") {
    menus_.mnu_setup_zoom->popup(under);
  } else if (tag == "Deshacer") {
    UndoCommand();
  } else if (tag == "Rehacer") {
    RedoCommand();
  } else if (tag == "Cortar") {
    CutCommand();
  } else if (tag == "Copiar") {
    CopyCommand();
  } else if (tag == "Pegar") {
    PasteCommand();
  } else if (tag == "Ayuda") {
    menus_.mnu_Help->popup(under);
  }
}

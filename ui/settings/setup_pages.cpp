// Pages 01-05 of the settings dialog: centre name, title and additional
// texts; sorting; solution placement; problem numbering; page numbering.
// Their controls write the collection header at once; in application mode
// they show and, on OK, store the defaults of new collections ("Wizard").
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/text/text_util.h"
#include "platform/settings_store.h"
#include "ui/common/box_number.h"
#include "ui/common/header_controls.h"
#include "ui/common/layout_helpers.h"
#include "ui/common/skin_widgets.h"
#include "ui/settings/frm_setup.h"

namespace {

constexpr const char* kSection = "Wizard";

std::string Stored(const char* key, const char* fallback) { return platform::GetSetting(kSection, key, fallback); }
void Store(const char* key, const std::string& value) { platform::SaveSetting(kSection, key, value); }

// A stored number; a text that does not begin with one, or one too large for
// 32 bits, reads as 0.
long StoredNumber(const char* key, const char* fallback) { return ReadNumber32(Stored(key, fallback)).value_or(0); }

}  // namespace

QRadioButton* FrmSetup::SolutionOption(int possol) const {
  switch (possol) {
    case 0: return option1_;
    case 1: return option13_;
    case 2: return option19_;
    case 3: return option5_;
    default: return nullptr;
  }
}

int FrmSetup::Shape2Left() const { return shape2_->x(); }

void FrmSetup::SolutionClick(int possol) {
  header_.POSSOL = possol;
  PlaceSolutionPreview(image2_, lblProb_, lblSol_, possol, img1h_, img2h_);
}

void FrmSetup::Picture2MouseDown(int x) { PickSwatch(x, header_.COLRESPRO, shape2_); }

void FrmSetup::Check1Click() {
  PageNumbersTicked(check1_, frame2_6_, header_.POSNUMPAG, [this] { Combo1Click(); });
}

void FrmSetup::Combo1Click() {
  if (ignoreControlEvents_) return;
  PageListsChanged(combo1_, combo2_, check1_, image4_, sketches_, header_.POSNUMPAG, image4Sketch_);
}

void FrmSetup::LoadTitlesSortingSolutions() {
  CollectionHeader& h = header_;
  // Setting a box runs its change handler; a box whose text does not change
  // still puts its text into the header. A text longer than the box is kept
  // whole: the box's length limits typing, not what the header holds.
  const auto fill = [](QLineEdit* box, const std::string& text) {
    const QString before = box->text();
    SetBoxText(box, text);
    if (box->text() == before) emit box->textChanged(box->text());
  };
  if (appMode_) {
    fill(txtPretit_, Stored("Pretit", ""));
    fill(txTitulo_, h.TITULO);
    fill(txtPosti1_, Stored("Posti1", ""));
    fill(txtPosti2_, Stored("Posti2", ""));
    chkPretit_->setChecked(Stored("Chkpretit", "N") != "N");
    chkPosti1_->setChecked(Stored("Chkposti1", "N") != "N");
    chkPosti2_->setChecked(Stored("Chkposti2", "N") != "N");
    const bool byTopics = Stored("Ordena", "S") != "N";
    h.ORDENA = byTopics;
    (byTopics ? option11_ : option12_)->setChecked(true);
    const std::string solpos = Stored("Solpos", "3");
    h.POSSOL = solpos.empty() ? 1 : static_cast<int>(ReadNumber32(solpos).value_or(0));
    if (h.POSSOL < 0 || h.POSSOL > 3) h.POSSOL = 1;
    SolutionOption(h.POSSOL)->setChecked(true);
    SolutionClick(h.POSSOL);
  } else {
    fill(txtPretit_, h.PRETIT);
    fill(txTitulo_, h.TITULO);
    fill(txtPosti1_, h.POSTI1);
    fill(txtPosti2_, h.POSTI2);
    for (QCheckBox* c : {chkPretit_, chkPosti1_, chkPosti2_}) c->setChecked(false);
    (h.ORDENA ? option11_ : option12_)->setChecked(true);
    // A placement outside 0-3 selects no option and leaves the preview empty.
    if (QRadioButton* option = SolutionOption(h.POSSOL)) {
      option->setChecked(true);
      SolutionClick(h.POSSOL);
    }
  }
}

void FrmSetup::LoadNumbering() {
  CollectionHeader& h = header_;
  if (appMode_) {
    h.POSNUMPAG = static_cast<int>(StoredNumber("PagPos", "11"));
    h.PROPRE = Stored("Propre", "");
    h.PROSUF = Stored("Prosuf", ")");
    const long colour = StoredNumber("Procol", "16777215");
    h.COLRESPRO = colour == 0 ? 16777215 : static_cast<int>(colour);
  }
  const std::string prefix = h.PROPRE, suffix = h.PROSUF;
  SetBoxText(txProPre_, prefix);
  SetBoxText(txProSuf_, suffix);
  h.PROPRE = prefix;
  h.PROSUF = suffix;
  txNumProbIni_->setText(QString::number(h.PROINI));
  if (const int swatch = SwatchOf(h.COLRESPRO); swatch >= 0) shape2_->move(20 * swatch + 2, 2);

  if (h.POSNUMPAG != 0) {
    ignoreControlEvents_ = true;
    txIniPag_->setText(QString::number(h.PAGINI));
    check1_->setChecked(true);
    frame2_6_->show();
    const PageListIndexes idx = DecodePageCode(h.POSNUMPAG);
    combo1_->setCurrentIndex(idx.Position);
    combo2_->setCurrentIndex(idx.Alignment);
    ignoreControlEvents_ = false;
    Combo1Click();
    ignoreControlEvents_ = true;
  } else {
    check1_->setChecked(false);
    frame2_6_->hide();
  }
}

void FrmSetup::StoreTitlesSortingSolutions() {
  CollectionHeader& h = header_;
  const auto title = [this](QLineEdit* box, QCheckBox* tick, std::string& field, const char* tickKey,
                            const char* textKey) {
    const std::string text = BoxText(box);
    field = txt::Trim(text);
    if (tick->isChecked()) {
      Store(tickKey, "S");
      Store(textKey, text);
    } else if (appMode_) {
      Store(tickKey, "N");
    }
  };
  title(txtPretit_, chkPretit_, h.PRETIT, "Chkpretit", "Pretit");
  h.TITULO = txt::Trim(BoxText(txTitulo_));
  title(txtPosti1_, chkPosti1_, h.POSTI1, "Chkposti1", "Posti1");
  title(txtPosti2_, chkPosti2_, h.POSTI2, "Chkposti2", "Posti2");
  if (appMode_) {
    Store("Ordena", h.ORDENA ? "S" : "N");
    Store("Solpos", std::to_string(h.POSSOL));
  }
}

void FrmSetup::StoreNumbering() {
  if (!appMode_) return;
  const CollectionHeader& h = header_;
  Store("Pagpos", std::to_string(h.POSNUMPAG));
  Store("Propre", h.PROPRE);
  Store("Prosuf", h.PROSUF);
  Store("Procol", std::to_string(h.COLRESPRO));
}

// Pages 07-17 of the settings dialog (education system aside): decimal mark
// and list separator, multiplication and division signs, scientific
// notation, interval brackets, statistics symbols, currency, the sign
// conventions of mirrors and lenses, and the wizard, editing-button and
// start-window options. They load from the notation in memory and change it
// only on OK, which also stores them (in both modes).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/generation/catalogue.h"
#include "core/generation/notation.h"
#include "core/text/text_util.h"
#include "platform/fonts.h"
#include "platform/settings_store.h"
#include "ui/common/layout_helpers.h"
#include "ui/common/qt_text.h"
#include "ui/common/skin_widgets.h"
#include "ui/settings/frm_setup.h"

namespace {

// Navy ink for most option texts; Caption below defaults to the darker kCaptionInk instead.
const QColor kNavy(0, 0, 128);
const QColor kCaptionInk(0, 0, 64);

// An option button on the grey of the page's options.
QRadioButton* Option(QWidget* parent, QRect r, double points, bool bold, const QString& text, QColor ink = kNavy,
                     bool italic = false) {
  // MakeOption builds the button; the font is then replaced so that bold and italic can be set
  // together, and the style sheet gives each option the grey backing of the page's options with
  // the chosen ink.
  QRadioButton* o = MakeOption(parent, r, points);
  QFont f = ScreenFont(points, bold);
  f.setItalic(italic);
  o->setFont(f);
  o->setText(text);
  o->setStyleSheet(QString("QRadioButton { background-color: #e8e8e8; color: %1; }").arg(ink.name()));
  return o;
}

// A caption label in the page's caption ink unless another ink is given; its text is set at once,
// and OptionPagesLanguage may later replace it through label1_.
QLabel* Caption(QWidget* parent, QRect r, double points, const QString& text, QColor ink = kCaptionInk,
                bool bold = false) {
  QLabel* l = MakeLabel(parent, r, points, bold, ink);
  l->setText(text);
  return l;
}

// The sign groups of pages 12 and 17: question label, plus and minus.
struct SignGroup {
  // Label is the label1_ index the group's caption takes, and Top is the y of the group's canvas
  // inside its page.
  int Picture, Label, Top;
  const char* Key;
  const char* Design;
};

}  // namespace

void FrmSetup::BuildOptionPages() {
  // 07, scientific notation.
  sciCross_ = Option(Frame1(7), QRect(114, 107, 324, 25), 11.25, true,
                     QString::fromUtf8("\"Cross\"                  Ex.:  6 × 10²³"));
  sciDot_ = Option(Frame1(7), QRect(114, 143, 324, 25), 11.25, true,
                   QString::fromUtf8("\"Middle dot\".   Ex.:  6 · 10²³"));

  // 08, interval brackets.
  QWidget* f = Frame1(8);
  intervalParens_ = Option(f, QRect(123, 99, 332, 25), 11.25, false, "Brackets and parentheses", Qt::black);
  intervalReversed_ = Option(f, QRect(123, 145, 332, 25), 11.25, false, "Brackets and reversed brackets", Qt::black);
  // Labels 8, 10, 16, 17 and 18 form the worked example; only 16, the open interval, changes with
  // the choice, while the closed interval stays "[ a ,  b ]".
  label1_[8] = Caption(f, QRect(126, 190, 96, 21), 11.25, "Examples:");
  label1_[10] = Caption(f, QRect(145, 214, 189, 21), 11.25, "Open interval:", kNavy, true);
  label1_[16] = Caption(f, QRect(282, 213, 70, 21), 12, "( a ,  b )", kNavy, true);
  label1_[17] = Caption(f, QRect(145, 247, 206, 21), 11.25, "Closed interval:", kNavy, true);
  label1_[18] = Caption(f, QRect(282, 246, 70, 21), 12, "[ a ,  b ]", kNavy, true);
  // Only the button being switched on rewrites the example, so the pair of toggled signals fired
  // by one click sets the text once.
  connect(intervalParens_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) label1_[16]->setText("( a ,  b )");
  });
  connect(intervalReversed_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) label1_[16]->setText("] a ,  b [");
  });

  // 09, statistics symbols: each pair in its own group.
  f = Frame1(9);
  // Each pair sits on its own canvas because Qt makes sibling radio buttons exclusive: with one
  // shared parent, choosing "n" would clear the deviation symbol too.
  QWidget* freq = MakeCanvas(f, QRect(132, 82, 305, 83), Qt::white);
  label1_[20] = Caption(freq, QRect(16, 9, 282, 23), 11.25, "Absolute frequency:");
  freqF_ = Option(freq, QRect(16, 33, 80, 23), 12, true, "f", Qt::black);
  freqN_ = Option(freq, QRect(104, 33, 80, 23), 12, true, "n", Qt::black);
  QWidget* dev = MakeCanvas(f, QRect(132, 165, 305, 84), Qt::white);
  label1_[19] = Caption(dev, QRect(16, 9, 279, 23), 11.25, "Standard deviation:");
  // The symbol font's "s" is the small sigma.
  devSigma_ = Option(dev, QRect(16, 33, 80, 23), 12, true,
                     QString::fromUcs4(std::u32string(1, platform::SymbolFontToUnicode("Symbol", U's')).c_str()),
                     Qt::black);
  // The sigma is drawn in the symbol family, so its font is swapped after Option has set size and
  // weight; devS_ is italic instead.
  QFont sigma = devSigma_->font();
  sigma.setFamily(platform::kSymbolFamily);
  devSigma_->setFont(sigma);
  devS_ = Option(dev, QRect(104, 33, 80, 23), 12, true, "S", Qt::black, true);

  // 10, currency.
  f = Frame1(10);
  // The grey panel lies under the "Other:" option and its three boxes, and is made first so that
  // those controls sit on top of it.
  QWidget* money = MakeCanvas(f, QRect(81, 83, 402, 200), Qt::white);
  MakePanel(money, QRect(17, 114, 367, 75), QColor(232, 232, 232), QColor(232, 232, 232));
  euro_ = Option(money, QRect(17, 15, 366, 21), 11.25, true, QString::fromUtf8("EUR - € - euro - euros"));
  dollar_ = Option(money, QRect(17, 59, 366, 21), 11.25, true, "USD - $ - dollar - dollars");
  otherCurrency_ = Option(money, QRect(17, 103, 366, 21), 11.25, true, "Other:");
  label1_[21] = Caption(money, QRect(37, 127, 63, 20), 11.25, "Symbol");
  label1_[22] = Caption(money, QRect(108, 127, 63, 20), 11.25, "Singular");
  label1_[23] = Caption(money, QRect(244, 127, 63, 20), 11.25, "Plural");
  txtMonSimb_ = MakeBox(money, QRect(37, 147, 50, 27), 12, true, Qt::black, 5);
  txtMonSing_ = MakeBox(money, QRect(107, 147, 114, 27), 12, true, Qt::black, 32);
  txtMonPlur_ = MakeBox(money, QRect(244, 147, 114, 27), 12, true, Qt::black, 32);
  // One shown-in-part line serves all three currency boxes.
  MakeShownInPartLine(money, QRect(37, 175, 347, 14), {txtMonSimb_, txtMonSing_, txtMonPlur_});

  // 11, multiplication and division signs.
  f = Frame1(11);
  QWidget* product = MakeCanvas(f, QRect(94, 99, 375, 66), Qt::white);
  label1_[35] = Caption(product, QRect(17, 2, 355, 18), 11.25, "Multiplication sign at primary level", Qt::black);
  productDot_ = Option(product, QRect(20, 26, 61, 24), 14.25, true, QString::fromUtf8(" · "));
  productCross_ = Option(product, QRect(99, 26, 61, 24), 14.25, true, QString::fromUtf8(" × "));
  QWidget* division = MakeCanvas(f, QRect(94, 169, 375, 66), Qt::white);
  label1_[24] = Caption(division, QRect(20, -2, 355, 18), 11.25, "Division sign at primary level", Qt::black);
  divisionColon_ = Option(division, QRect(20, 26, 61, 24), 14.25, true, " : ");
  divisionObelus_ = Option(division, QRect(99, 26, 61, 24), 14.25, true, QString::fromUtf8(" ÷ "));
  // The slash option alone is italic; the three division options share one canvas and so exclude
  // each other, apart from the two multiplication options.
  divisionSlash_ = Option(division, QRect(178, 26, 61, 24), 14.25, true, " / ", kNavy, true);

  // 12 and 17, sign conventions: four groups of 59 pixels each.
  const auto signs = [this](int page, const std::array<SignGroup, 4>& groups, std::array<QRadioButton*, 5>& plus,
                            double captionPoints) {
    // Each group gets its own canvas, so its plus and minus exclude each other but not those of
    // the other groups.
    QWidget* panel = Frame1(page);
    for (size_t g = 0; g < 4; ++g) {
      QWidget* group = MakeCanvas(panel, QRect(68, groups[g].Top, 443, 59), Qt::white);
      // The first group's caption is always 11.25 points; the others take captionPoints, 11.25 on
      // page 12 and 11 on page 17.
      label1_[groups[g].Label] =
          Caption(group, QRect(7, 1, 429, 18), g == 0 ? 11.25 : captionPoints, groups[g].Design, Qt::black);
      // Plus buttons go to elements 1-4; element 0 stays null and is never read by the load and
      // store loops, which run k from 1 to 4.
      plus[g + 1] = Option(group, QRect(8, 21, 55, 19), 14.25, true, " + ", kCaptionInk);
      // The minus button is not kept in a field; LoadOptionPages finds it by this object name, and
      // it is the only button so named on its canvas.
      Option(group, QRect(73, 21, 55, 19), 14.25, true, " - ", kCaptionInk)->setObjectName("minus");
    }
    // The warning under the groups goes to label 33 on page 12 and label 34 on page 17, which both
    // take the same window text.
    label1_[page == 12 ? 33 : 34] = Caption(panel, QRect(56, 287, 463, 18), 9.75,
                                            "The settings take effect only for new collections", QColor(192, 0, 0),
                                            true);
  };
  // Mirror groups run object, image, focus, radius, so mirrorPlus_[3] is the focal distance and
  // [4] the radius; StoreOptionPages relies on this order.
  signs(12,
        {{{9, 25, 49, "DIS_OBJ_R_MIRROR", "Object position to the right of the mirror:"},
          {4, 26, 108, "DIS_IMG_R_MIRROR", "Image position to the right of the mirror:"},
          {5, 27, 167, "FOC_CVX_MIRROR", "Focal distance of a convex mirror:"},
          {8, 28, 226, "RAD_CVX_MIRROR", "Radius of curvature of a convex mirror:"}}},
        mirrorPlus_, 11.25);
  // Lens groups run object, image, radius, focus, so lensPlus_[3] is the radius and [4] the focal
  // distance, the opposite of the mirror page.
  signs(17,
        {{{13, 29, 49, "DIS_OBJ_R_LENS", "Object position to the right of the lens"},
          {16, 32, 108, "DIS_IMG_R_LENS", "Image position to the right of the lens:"},
          {15, 31, 167, "RAD_SUR_R_LENS", "Radius of curvature with its centre to the right of the lens"},
          {14, 30, 226, "FOC_CONV_LENS", "Focal distance of a converging lens:"}}},
        lensPlus_, 11);

  // 13, 14, 15: the wizard, editing-button and start-window options.
  check2_ = MakeCheck(Frame1(13), QRect(151, 90, 274, 25), 11.25, Qt::white);
  check2_->setText("Show advanced options");
  check3_ = MakeCheck(Frame1(13), QRect(151, 125, 274, 25), 11.25, Qt::white);
  check3_->setText("Show the welcome panel");
  chkVerBotEdic_ = MakeCheck(Frame1(14), QRect(45, 139, 493, 25), 11.25, Qt::white);
  chkVerBotEdic_->setText("Show the editing buttons (undo, redo, cut, copy, paste)");
  chkShowIniWin_ = MakeCheck(Frame1(15), QRect(103, 135, 378, 25), 11.25, Qt::white);
  chkShowIniWin_->setText("Show the start window when the program starts");

  // 16, decimal mark and list separator.
  f = Frame1(16);
  label1_[1] = Caption(f, QRect(99, 68, 395, 23), 11.25, "Decimal mark    List separator");
  dotComma_ = Option(f, QRect(100, 96, 348, 25), 11.25, true, "[ . ] Point             [ , ] Comma");
  dotSemicolon_ = Option(f, QRect(100, 131, 348, 25), 11.25, true, "[ . ] Point             [ ; ] Semicolon");
  commaSemicolon_ = Option(f, QRect(100, 166, 348, 25), 11.25, true, "[ , ] Comma           [ ; ] Semicolon");
  label1_[3] = Caption(f, QRect(100, 205, 95, 23), 11.25, "Example:");
  label1_[4] = Caption(f, QRect(100, 224, 398, 23), 11.25, "Square roots of the prime numbers:");
  label1_[6] = Caption(f, QRect(100, 247, 450, 23), 14.25, "1,41 ;  1,73 ;  2,24 ...", kCaptionInk, true);
  // Each decimal option carries the example it shows in label 6; the initial text matches the
  // comma-and-semicolon choice.
  const std::array<std::pair<QRadioButton*, const char*>, 3> examples = {{
      {dotComma_, "1.41 ,  1.73 ,  2.24 ..."},
      {dotSemicolon_, "1.41 ;  1.73 ;  2.24 ..."},
      {commaSemicolon_, "1,41 ;  1,73 ;  2,24 ..."},
  }};
  // The example follows toggled, so setChecked in LoadOptionPages also updates it when the chosen
  // option changes.
  for (const auto& [option, example] : examples)
    connect(option, &QRadioButton::toggled, this, [this, example = QString(example)](bool on) {
      if (on) label1_[6]->setText(example);
    });
}

void FrmSetup::OptionPagesLanguage() {
  // Every index listed here must exist in label1_, because at() throws otherwise; all of them are
  // created by BuildOptionPages, which has to run first. Labels 6, 16 and 18 hold examples and
  // keep their text.
  const std::pair<int, const char*> labels[] = {
      {8, "Examples"},       {10, "OpenInterval"},      {17, "ClosedInterval"},   {20, "Abs_Freq"},
      {19, "Sta_deviation"}, {21, "CurrencySymbol"},    {22, "Singular"},         {23, "Plural"},
      {35, "Multipli_sign_FPL"}, {24, "Division_sign_FPL"}, {25, "DIS_OBJ_R_MIRROR"}, {26, "DIS_IMG_R_MIRROR"},
      {27, "FOC_CVX_MIRROR"}, {28, "RAD_CVX_MIRROR"},   {29, "DIS_OBJ_R_LENS"},   {32, "DIS_IMG_R_LENS"},
      {31, "RAD_SUR_R_LENS"}, {30, "FOC_CONV_LENS"},     {33, "Change_Only_new_WS"}, {34, "Change_Only_new_WS"},
      {1, "Dec_Mark_List_Sep"}, {3, "Example"},          {4, "List_SQR_PRIM"},
  };
  for (const auto& [index, key] : labels) label1_.at(index)->setText(Q(GetL_win(key)));
  // Options that are not listed, such as the euro and the signs, keep their design captions.
  const std::pair<QAbstractButton*, const char*> buttons[] = {
      {sciCross_, "SciNot_Cross"},   {sciDot_, "SciNot_Dot"},          {intervalParens_, "Parent_Brackets"},
      {intervalReversed_, "InvBrackets"}, {dollar_, "USD_Dollar_Dollars"}, {otherCurrency_, "CurrencyOther"},
      {check2_, "ShowAdvancesOptions"}, {check3_, "ShowWelcomePanel"},  {dotComma_, "Dot_Comma"},
      {dotSemicolon_, "Dot_Semicolon"}, {commaSemicolon_, "Comma_Semicolon"},
  };
  for (const auto& [button, key] : buttons) button->setText(Q(GetL_win(key)));
  // Both texts come from the main window's texts, and their ampersands are removed before use as
  // check box captions.
  chkVerBotEdic_->setText(Q(WithoutAmpersands(mainTexts_.Get("Setup_EditButtons"))));
  chkShowIniWin_->setText(Q(WithoutAmpersands(mainTexts_.Get("Setup_WinIni"))));
}

void FrmSetup::LoadOptionPages() {
  NotationStrings& n = Notation();
  // The list is rebuilt on each load, with the none entry's text wrapped in angle brackets, and
  // the combo box is refilled from its items.
  systems_ = EducationSystemChoiceList("<" + mainTexts_.Get("NoneSYSEDU") + ">");
  cmbSysEdu_->clear();
  for (const std::string& item : systems_.Items) cmbSysEdu_->addItem(Q(item));
  cmbSysEdu_->setCurrentIndex(ChosenSystemItem(systems_));
  chkVerBotEdic_->setChecked(options_.ShowEditButtons);
  chkShowIniWin_->setChecked(options_.ShowStartWindow);
  // Decimal mark and separator are matched as one pair: ",;" picks comma/semicolon, ".;" picks
  // point/semicolon, and any other pair, such as ".," or an empty one, falls to point/comma.
  const std::string pair = n.DecimalMark + n.ListSeparator;
  (pair == ",;" ? commaSemicolon_ : pair == ".;" ? dotSemicolon_ : dotComma_)->setChecked(true);
  // Only "]" with "[" selects the reversed form; any other pair shows parentheses and also sets
  // the notation in memory to "(" and ")".
  if (n.IntervalOpenLeft == "]" && n.IntervalOpenRight == "[") {
    intervalReversed_->setChecked(true);
  } else {
    intervalParens_->setChecked(true);
    n.IntervalOpenLeft = "(";
    n.IntervalOpenRight = ")";
  }
  (n.StdDevSymbol == "&sigma" ? devSigma_ : devS_)->setChecked(true);
  (n.AbsFreqSymbol == "n" ? freqN_ : freqF_)->setChecked(true);
  (n.SciNotationSign == "·10" ? sciDot_ : sciCross_)->setChecked(true);
  (n.ProductSign == "×" ? productCross_ : productDot_)->setChecked(true);
  (n.DivisionSign == ":" ? divisionColon_ : n.DivisionSign == "/" ? divisionSlash_ : divisionObelus_)->setChecked(true);
  // Array order is singular, symbol, plural, and both literal arrays below use that same order;
  // the dollar match needs the English names exactly.
  const std::array<std::string, 3> money = {n.CurrencyNameSingular, n.CurrencySymbol, n.CurrencyNamePlural};
  if (money == std::array<std::string, 3>{"euro", "€", "euros"}) {
    euro_->setChecked(true);
  } else if (money == std::array<std::string, 3>{"dollar", "$", "dollars"}) {
    dollar_->setChecked(true);
  } else {
    // Only a currency that matches neither preset fills the three boxes, so otherwise they keep
    // the text they already held.
    otherCurrency_->setChecked(true);
    SetBoxText(txtMonSimb_, n.CurrencySymbol);
    SetBoxText(txtMonSing_, n.CurrencyNameSingular);
    SetBoxText(txtMonPlur_, n.CurrencyNamePlural);
  }
  // Defaults differ: advanced options are unchecked unless a value other than "N" is stored, while
  // the welcome panel is checked unless "N" is stored.
  check2_->setChecked(platform::GetSetting("Wizard", "Showavan", "N") != "N");
  check3_->setChecked(platform::GetSetting("Wizard", "Showini", "S") != "N");
  // Exactly 1.0 checks plus; any other value, including 0 or a missing entry, checks the group's
  // minus.
  const auto signs = [](const std::array<double, 5>& values, const std::array<QRadioButton*, 5>& plus) {
    for (size_t k = 1; k <= 4; ++k) {
      QRadioButton* minus = plus[k]->parentWidget()->findChild<QRadioButton*>("minus");
      (values[k] == 1.0 ? plus[k] : minus)->setChecked(true);
    }
  };
  signs(n.OpticsSignLens, lensPlus_);
  signs(n.OpticsSignMirror, mirrorPlus_);
}

// Example: with "Other:" chosen and the boxes "kr", "krone" and "  ", the trimmed plural is empty,
// so the result is false; with the euro or dollar chosen the boxes are not looked at.
bool FrmSetup::CurrencyIsComplete() const {
  if (!otherCurrency_->isChecked()) return true;
  for (const QLineEdit* box : {txtMonSimb_, txtMonSing_, txtMonPlur_})
    if (txt::Trim(BoxText(box)).empty()) return false;
  return true;
}

void FrmSetup::StoreEducationSystem() {
  // In collection mode the education system is left as it is.
  if (!appMode_) return;
  ChooseEducationSystem(systems_.KeyOf(cmbSysEdu_->currentIndex()));
}

// Runs in both modes: every option page is written to the notation in memory and saved to the
// settings store at once.
void FrmSetup::StoreOptionPages() {
  NotationStrings& n = Notation();
  using platform::SaveSetting;
  options_.ShowEditButtons = chkVerBotEdic_->isChecked();
  options_.ShowStartWindow = chkShowIniWin_->isChecked();
  SaveSetting("INI_WIN", "SHOW", options_.ShowStartWindow ? "1" : "0");
  // The three options give: point/comma, ".", ","; point/semicolon, ".", ";"; comma/semicolon,
  // ",", ";".
  n.DecimalMark = commaSemicolon_->isChecked() ? "," : ".";
  n.ListSeparator = dotComma_->isChecked() ? "," : ";";
  SaveSetting("SEPA", "DEC", n.DecimalMark);
  SaveSetting("SEPA", "LIS", n.ListSeparator);
  // Only the left open bracket is saved; the right one always follows from it.
  const bool reversed = intervalReversed_->isChecked();
  n.IntervalOpenLeft = reversed ? "]" : "(";
  n.IntervalOpenRight = reversed ? "[" : ")";
  SaveSetting("INTERV", "LEFT_OPEN", n.IntervalOpenLeft);
  // Sigma is stored as "&sigma", the value LoadOptionPages tests for.
  n.StdDevSymbol = devSigma_->isChecked() ? "&sigma" : "S";
  SaveSetting("STAT", "StDesv", n.StdDevSymbol);
  n.AbsFreqSymbol = freqN_->isChecked() ? "n" : "f";
  SaveSetting("STAT", "Abfreq", n.AbsFreqSymbol);
  n.SciNotationSign = sciDot_->isChecked() ? "·10" : "×10";
  SaveSetting("SCIENT", "NOTAT", n.SciNotationSign);
  n.ProductSign = productCross_->isChecked() ? "×" : "·";
  SaveSetting("PRODUCTO", "PRIMARY", n.ProductSign);
  // Colon and slash are tested in turn; otherwise the obelus is stored, the same fallback
  // LoadOptionPages uses.
  n.DivisionSign = divisionColon_->isChecked() ? ":" : divisionSlash_->isChecked() ? "/" : "÷";
  SaveSetting("DIVISION", "PRIMARY", n.DivisionSign);
  if (euro_->isChecked()) {
    n.CurrencySymbol = "€";
    n.CurrencyNameSingular = "euro";
    n.CurrencyNamePlural = "euros";
  } else if (dollar_->isChecked()) {
    n.CurrencySymbol = "$";
    // The dollar's names come from the window texts, unlike the fixed euro names.
    n.CurrencyNameSingular = GetL_win("Dollar");
    n.CurrencyNamePlural = GetL_win("Dollars");
  } else if (otherCurrency_->isChecked()) {
    n.CurrencySymbol = txt::Trim(BoxText(txtMonSimb_));
    n.CurrencyNameSingular = txt::Trim(BoxText(txtMonSing_));
    n.CurrencyNamePlural = txt::Trim(BoxText(txtMonPlur_));
  }
  SaveSetting("CURRENCY", "SYMBOL", n.CurrencySymbol);
  SaveSetting("CURRENCY", "NOMSIN", n.CurrencyNameSingular);
  SaveSetting("CURRENCY", "NOMPLU", n.CurrencyNamePlural);
  // Lens signs: object, image, radius, focus in memory; stored by key.
  const auto signs = [](const char* section, std::array<double, 5>& values, const std::array<QRadioButton*, 5>& plus,
                        size_t focus, size_t radius) {
    // A checked plus gives 1.0, anything else gives -1.0, so every stored sign is either "1" or
    // "-1".
    for (size_t k = 1; k <= 4; ++k) values[k] = plus[k]->isChecked() ? 1.0 : -1.0;
    const auto text = [&](size_t k) { return std::string(values[k] == 1.0 ? "1" : "-1"); };
    SaveSetting(section, "POS_OBJ", text(1));
    SaveSetting(section, "POS_IMG", text(2));
    SaveSetting(section, "POS_FOC", text(focus));
    SaveSetting(section, "POS_RAD", text(radius));
  };
  // Lens: focus is element 4 and radius element 3; mirror: focus is 3 and radius 4, matching the
  // group order built on pages 17 and 12.
  signs("OPT_GEO_LEN", n.OpticsSignLens, lensPlus_, 4, 3);
  signs("OPT_GEO_ESP", n.OpticsSignMirror, mirrorPlus_, 3, 4);
  // "S" and "N" are the values LoadOptionPages compares against "N".
  SaveSetting("Wizard", "Showavan", check2_->isChecked() ? "S" : "N");
  SaveSetting("Wizard", "Showini", check3_->isChecked() ? "S" : "N");
}

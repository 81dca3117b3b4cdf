// The splash and About window, and the new-version notice.
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "tests/dialogs/dialog_fixture.h"
#include "tests/test_support.h"
#include "ui/common/product_identity.h"
#include "ui/dialogs/splash_window.h"
#include "ui/dialogs/version_notice.h"
#include "ui/common/skin_widgets.h"

namespace {

class SplashTest : public DialogTest {};

// The splash (second argument false) starts Timer1 at 1500 ms and hides its web link. The About
// window (true) never starts the timer, shows the link, and opens at a fixed 541 by 377 size.
TEST_F(SplashTest, TheSplashClosesOnItsTimerTheAboutWindowHasNone) {
  FormSplash splash(nullptr, false);
  splash.show();
  ASSERT_TRUE(Child<QTimer>(&splash, "Timer1")->isActive());
  EXPECT_EQ(Child<QTimer>(&splash, "Timer1")->interval(), 1500);
  EXPECT_FALSE(splash.WebLabel()->isVisible());
  // Emitting the timer's timeout signal through the meta-object system runs the close at once, so
  // the test need not wait 1500 ms.
  QMetaObject::invokeMethod(Child<QTimer>(&splash, "Timer1"), "timeout");
  EXPECT_FALSE(splash.isVisible());

  FormSplash about(nullptr, true);
  about.show();
  EXPECT_FALSE(Child<QTimer>(&about, "Timer1")->isActive());
  EXPECT_TRUE(about.WebLabel()->isVisible());
  EXPECT_EQ(about.size(), QSize(541, 377));
  // 1.22.0 is the same current version that the version notice shows in its third label.
  EXPECT_EQ(about.VersionLabel()->text().toStdString(), "Version: 1.22.0");
  EXPECT_EQ(about.ReferenceLabel()->text().toStdString(), "Reference: " + ProductId());
  // Bands from the strips' places: 520 wide from x = 10.
  EXPECT_EQ(about.Band(0)->geometry(), QRect(10, 10, 520, 111));
  // Only the left edge and the width are shared; each band keeps its own top and height, so the
  // three bands are spaced unevenly.
  EXPECT_EQ(about.Band(1)->geometry(), QRect(10, 184, 520, 57));
  EXPECT_EQ(about.Band(2)->geometry(), QRect(10, 314, 520, 50));
  // A first title line at y = 20 means the layout used four title lines, which follows from the
  // second subject line holding text.
  EXPECT_EQ(about.TitleLine(0)->y(), 20) << "subject line 2 is not empty: four lines";
}

// Each key that produces a character closes About: Return, Escape, Space, a letter and a digit. A
// new window is built on each turn because the previous one is already closed.
TEST_F(SplashTest, KeysWithACharacterAndClicksCloseLinksOpenAndReportFailures) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_A, Qt::Key_7}) {
    FormSplash about(nullptr, true);
    about.show();
    QTest::keyClick(&about, key);
    EXPECT_FALSE(about.isVisible()) << key;
  }
  FormSplash about(nullptr, true);
  about.show();
  // Left and F5 produce no character, so both presses must leave the window open.
  QTest::keyClick(&about, Qt::Key_Left);
  QTest::keyClick(&about, Qt::Key_F5);
  EXPECT_TRUE(about.isVisible()) << "keys without a character";

  // Clicking the two link labels hands their addresses, in click order, to the fixture's shell,
  // which records them in shell.opened.
  QTest::mouseClick(about.WebLabel(), Qt::LeftButton);
  QTest::mouseClick(about.MailLabel(), Qt::LeftButton);
  EXPECT_TRUE(about.isVisible()) << "the links do not close the window";
  EXPECT_EQ(shell.opened, (std::vector<std::string>{"https://www.example.org/ombrix", "mailto:contact@example.org"}));
  EXPECT_TRUE(Messages().empty());
  // With shell.answer false, every open fails. Each handler, called directly here, then shows its
  // own message: the web message puts the address after a CR LF, and the mail message names no
  // address.
  shell.answer = false;
  about.LblWEB_Click();
  about.LlblMAIL_Click();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"The address could not be opened:\r\nhttps://www.example.org/ombrix",
                                                  "No mail program could be started."}));
  // Unlike the link labels, a click on the second title line closes the window.
  QTest::mouseClick(about.TitleLine(1), Qt::LeftButton);
  EXPECT_FALSE(about.isVisible());
}

// Known scheme codes map to their rows (NAR to 0, VER to 2), and an unknown code such as xyz gets
// row 3, the last. CAT gets a page name under the folder passed in. An unlisted language such as
// DEU gets the last row, whose tooltip is the bare folder and whose prefix is the English
// "Version: ".
TEST(SplashTables, SchemesAndLanguagesFallBackToTheLastRow) {
  EXPECT_EQ(ColourSchemeIndex("NAR"), 0);
  EXPECT_EQ(ColourSchemeIndex("VER"), 2);
  EXPECT_EQ(ColourSchemeIndex("xyz"), 3);
  EXPECT_EQ(SplashLanguageTexts("CAT", "h").WebTooltip, "h/index_cat.html");
  const SplashLanguage other = SplashLanguageTexts("DEU", "h");
  EXPECT_EQ(other.VersionPrefix, "Version: ");
  EXPECT_EQ(other.WebTooltip, "h");
}

class VersionNoticeTest : public DialogTest {
 protected:
  // Builds an update result with the given address and version 1.23.0; the first field is true in
  // every test here.
  UpdateResult Update(const std::string& address) { return {true, address, "1.23.0"}; }
};

TEST_F(VersionNoticeTest, ShowsBothVersionsAfterTheirCaptionsAndTheProductName) {
  VersionNoticeDialog d(nullptr, Update("https://www.example.org/get"));
  d.show();
  EXPECT_EQ(d.size(), QSize(500, 414));
  // The product name is substituted for the %NOM% placeholder in the first label, so none of the
  // placeholder text is left.
  EXPECT_NE(d.TextLabel(0)->text().toStdString().find("Ombrix - Roviv and Zuvovur TOVK"), std::string::npos);
  EXPECT_EQ(d.TextLabel(0)->text().toStdString().find("%NOM%"), std::string::npos);
  EXPECT_EQ(d.TextLabel(2)->text(), "1.22.0");
  EXPECT_EQ(d.TextLabel(4)->text(), "1.23.0");
  // Labels 1 and 3 are captions, and 2 and 4 hold the current and new versions. Each version sits
  // 8 pixels right of its caption's right edge, on the caption's row.
  for (int i : {2, 4}) {
    QLabel* caption = d.TextLabel(i - 1);
    EXPECT_EQ(d.TextLabel(i)->pos(), QPoint(caption->x() + caption->width() + 8, caption->y()));
  }
  EXPECT_EQ(d.Link()->text(), "https://www.example.org/get");
  // Home is a button's resting position; the picture moves from it by one pixel only while the
  // button is pressed.
  EXPECT_EQ(d.Button(0)->Home(), QPoint(99, 353));
  EXPECT_EQ(d.Button(1)->Home(), QPoint(260, 353));
}

// Pressing the first button closes the dialog in every case. Only an address with the https
// scheme, in any letter case and with something after the scheme, reaches shell.opened. Every
// other address gives exactly one message instead.
TEST_F(VersionNoticeTest, OnlyAnHttpsAddressIsOpened) {
  struct Case {
    std::string address;
    bool opens;
  } cases[] = {{"https://www.example.org/Ombrix-1.23.0.deb", true},
               {"HTTPS://www.example.org/x", true},
               {"http://www.example.org/x", false},
               {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},
               {"https://", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // The shell and message records belong to the fixture and persist across loop turns, so each
    // case clears them first.
    shell.opened.clear();
    Messages().clear();
    VersionNoticeDialog d(nullptr, Update(c.address));
    d.show();
    QTest::mouseClick(d.Button(0)->CaptionLabel(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(shell.opened.size(), c.opens ? 1u : 0u);
    EXPECT_EQ(Messages().size(), c.opens ? 0u : 1u);
  }
}

// C closes the notice with no modifier, with Shift or with Control, and so does Escape; none of
// them opens the address.
TEST_F(VersionNoticeTest, CAndEscCloseWithoutOpeningEnterDoesNothing) {
  for (auto [key, mods] : {std::pair{Qt::Key_C, Qt::NoModifier}, std::pair{Qt::Key_C, Qt::ShiftModifier},
                           std::pair{Qt::Key_C, Qt::ControlModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
    VersionNoticeDialog d(nullptr, Update("https://www.example.org/get"));
    d.show();
    QTest::keyClick(&d, key, mods);
    EXPECT_FALSE(d.isVisible());
  }
  VersionNoticeDialog d(nullptr, Update("https://www.example.org/get"));
  d.show();
  // Return and Space are deliberately inert here, so the dialog must still be visible afterwards.
  QTest::keyClick(&d, Qt::Key_Return);
  QTest::keyClick(&d, Qt::Key_Space);
  EXPECT_TRUE(d.isVisible());
  // A press on a caption released outside runs nothing.
  QTest::mousePress(d.Button(0)->CaptionLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(d.Button(0)->Picture()->pos(), QPoint(100, 354));
  QTest::mouseRelease(d.Button(0)->CaptionLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(-50, -50));
  EXPECT_EQ(d.Button(0)->Picture()->pos(), QPoint(99, 353));
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_TRUE(d.isVisible());
}

}  // namespace

// The problem edit panel: its layout for several sizes, moving and resizing
// it within the window, the preview page's zoom and scroll bars, the delayed
// regeneration of the question spinner, and inserting and replacing problems
// with undo on real problems of the numbers module.
#include <QComboBox>
#include <QMenu>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "core/generation/catalogue.h"
#include "core/generation/generator_failure.h"
#include "document/collection.h"
#include "document/undo.h"
#include "generators/registry.h"
#include "render/page_frame.h"
#include "tests/ui/main_window_fixture.h"
#include "tests/test_support.h"
#include "ui/main/catalogue_lists.h"
#include "ui/main/edit_panel.h"
#include "ui/common/page_canvas.h"
#include "ui/common/page_viewer.h"
#include "ui/common/picture_button.h"
#include "ui/common/reversed_scroll_bar.h"
#include "ui/common/skin_widgets.h"

namespace {

// Generators are prepared after the base SetUp, so every test here can have candidates generated.
class EditPanelTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    PrepareGenerators();
  }
  // Opens the main window and shows the panel through PreviewLoadDialog, then finds the panel by
  // its object name.
  EditPanel& OpenPanel() {
    FormMain& w = Open();
    w.PreviewLoadDialog();
    return *Child<EditPanel>(&w, "PicEdiPro");
  }
  // Chooses a type through the panel's three lists, as a teacher does.
  static void ChooseType(EditPanel& p, const char* subject, const char* topic, const char* type) {
    // Selects an item by its visible text. findText gives -1 for an absent item and
    // setCurrentIndex(-1) clears the choice, so a misspelt name fails in the later checks, not
    // here.
    const auto pick = [&p](const char* list, const char* item) {
      QComboBox* combo = Child<QComboBox>(&p, list);
      combo->setCurrentIndex(combo->findText(item));
    };
    // Each list's Click handler runs before the next list is chosen from. ComboTipo_Click is left
    // to the caller so that a blank preview can be captured first.
    pick("ComboAsig", subject);
    p.ComboAsig_Click();
    pick("ComboTema", topic);
    p.ComboTema_Click();
    pick("ComboTipo", type);
  }
  // A click in the middle of problem p's region of the page (page at 100 %).
  void SelectProblem(int p) {
    // Zoom item 2 is 100 %, the scale the click height below assumes.
    window->mnu_setup_zoom_Click(2);
    // Problems are numbered from 1 and MarkTable from 0. The click goes to the midpoint of the
    // problem's top and bottom marks, divided by 15.
    const MarkEntry m = Page().MarkTable[static_cast<size_t>(p - 1)];
    ClickCanvas(static_cast<int>((m.MarkTop + m.MarkBottom) / 2 / 15));
  }
};

QRect Geometry(const QWidget* w) { return w->geometry(); }

TEST_F(EditPanelTest, LayoutAtTheMinimumAndTwoLargerSizes) {
  EditPanel& p = OpenPanel();
  // The panel opens at its minimum of 758 x 450, centred across the window and 80 pixels down.
  ASSERT_EQ(p.size(), QSize(758, 450));
  EXPECT_EQ(p.x(), (p.parentWidget()->width() - 758) / 2);
  EXPECT_EQ(p.y(), 80);
  for (const QSize size : {QSize(758, 450), QSize(900, 600), QSize(1101, 655)}) {
    SCOPED_TRACE(size.width());
    p.resize(size);
    // The layout is checked after the panel's own resize handler has run for the new size.
    p.PicEdiPro_Resize();
    const int W = size.width(), H = size.height();
    // At W = 758 and H = 450, PicCtrl spans x 4 to 404 and PicCtrl2 starts at 404, and ComboAsig
    // is 400 - 120 = 280 wide. The back area is 730 x 232 at (4, 194), the vertical bar stands at
    // x 734 and the horizontal bar and the grip lie along y 426.
    EXPECT_EQ(Geometry(p.TitleBar()), QRect(4, 4, W - 32, 22));
    EXPECT_EQ(p.CloseButton()->pos(), QPoint(W - 27, 4));
    EXPECT_EQ(Geometry(Child<QWidget>(&p, "PicCtrl")), QRect(4, 29, W - 358, 122));
    EXPECT_EQ(Geometry(Child<QWidget>(&p, "PicCtrl2")), QRect(W - 354, 29, 350, 122));
    EXPECT_EQ(Child<QComboBox>(&p, "ComboAsig")->width(), W - 358 - 120);
    EXPECT_EQ(Geometry(Child<QWidget>(&p, "PictureTool")), QRect(4, 151, W - 8, 42));
    EXPECT_EQ(Child<ClickLabel>(&p, "LabelProb")->geometry(), QRect(W - 286, 9, 128, 21));
    EXPECT_EQ(Child<ClickLabel>(&p, "LabelSol")->geometry(), QRect(W - 156, 9, 128, 21));
    EXPECT_EQ(p.Grip()->pos(), QPoint(W - 24, H - 24));
    EXPECT_EQ(Geometry(p.VScroll2()->Bar()), QRect(W - 24, 194, 20, H - 219));
    EXPECT_EQ(Geometry(p.HScroll2()->Bar()), QRect(4, H - 24, W - 29, 20));
    EXPECT_EQ(Geometry(p.Back()), QRect(4, 194, W - 28, H - 218));
    // Handle 4 is the 4-pixel strip down the right edge, handle 6 lies along the bottom and handle
    // 5 sits 20 pixels above the bottom-left corner.
    EXPECT_EQ(Geometry(p.Handle(4)), QRect(W - 4, 20, 4, H));
    EXPECT_EQ(p.Handle(6)->y(), H - 4);
    EXPECT_EQ(p.Handle(5)->pos(), QPoint(0, H - 20));
  }
}

TEST_F(EditPanelTest, PreviewZoomPlacesThePageAndItsScrollBars) {
  EditPanel& p = OpenPanel();
  // Page width on opening: 4 pixels narrower than the back area, at left 4.
  EXPECT_TRUE(p.PageWidthChecked());
  // The 730-wide back area leaves 726 for the page. The vertical range runs from 4 down to the
  // back height minus the page height minus 4.
  EXPECT_EQ(p.Preview()->width(), 726);
  EXPECT_EQ(p.Preview()->pos(), QPoint(4, 4));
  EXPECT_FALSE(p.HScroll2()->Bar()->isEnabled());
  EXPECT_TRUE(p.VScroll2()->Bar()->isEnabled());
  EXPECT_EQ(p.VScroll2()->Minimum(), 4);
  EXPECT_LT(p.VScroll2()->Maximum(), 0);

  // At 50 % the 796-pixel page is 398 wide and centred at (730 - 398) / 2 = 166, and the vertical
  // range ends at 232 - 562 - 4 = -334.
  p.cmnu_zoom_Click(0);  // 50 %
  EXPECT_DOUBLE_EQ(p.PreviewZoom(), 0.5);
  EXPECT_EQ(p.Preview()->size(), QSize(398, 562));
  EXPECT_EQ(p.Preview()->pos(), QPoint(166, 4));
  EXPECT_EQ(p.PreviewShadow()->geometry(), QRect(168, 6, 398, 562));
  EXPECT_FALSE(p.HScroll2()->Bar()->isEnabled());
  EXPECT_TRUE(p.VScroll2()->Bar()->isEnabled()) << "562 high: taller than the 232-pixel back area (a half pixel goes to the even neighbour)";
  EXPECT_EQ(p.VScroll2()->Maximum(), 232 - 562 - 4);
  // In a tall panel the whole page fits: no vertical scrolling.
  p.resize(900, 800);
  EXPECT_FALSE(p.VScroll2()->Bar()->isEnabled());

  // At 250 % the page is wider than the back area, so it is no longer centred and starts at x 4.
  p.cmnu_zoom_Click(7);  // 250 %: both bars, the page's corner 4 pixels in
  EXPECT_TRUE(p.HScroll2()->Bar()->isEnabled());
  EXPECT_EQ(p.Preview()->pos(), QPoint(4, 4));
  // At the horizontal maximum the page's right edge is 4 pixels inside the back area, and the
  // shadow follows 2 pixels to the right.
  p.HScroll2()->SetValue(p.HScroll2()->Maximum());
  EXPECT_EQ(p.Preview()->x() + p.Preview()->width(), p.Back()->width() - 4);
  EXPECT_EQ(p.PreviewShadow()->x(), p.Preview()->x() + 2);
}

TEST_F(EditPanelTest, ThePreviewAndTheMainWindowZoomAlike) {
  EditPanel& p = OpenPanel();
  FormMain& w = *window;
  PageViewer& page = *Child<PageViewer>(&w, "PageView");
  PageViewer& preview = *p.Back();
  // The same zoom items, in the same order, in both menus.
  const QList<QAction*> items = w.Menus().mnu_setup_zoom->actions();
  const QList<QAction*> previewItems = Child<QMenu>(&p, "cmnu_zoom")->actions();
  ASSERT_EQ(items.size(), previewItems.size());
  // Item 0's text is left out of the check, and the items from 1 on must match one to one.
  for (int k = 1; k < items.size(); ++k) EXPECT_EQ(items[k]->text(), previewItems[k]->text()) << k;

  // For every fixed zoom both pages take kFixedZooms[item], have equal sizes and picture widths
  // and show the same checked item.
  for (int item = 0; item < 8; ++item) {
    SCOPED_TRACE(item);
    w.mnu_setup_zoom_Click(item);
    p.cmnu_zoom_Click(item);
    EXPECT_DOUBLE_EQ(w.PageZoom(), PageViewer::kFixedZooms[static_cast<size_t>(item)]);
    EXPECT_DOUBLE_EQ(p.PreviewZoom(), w.PageZoom());
    EXPECT_EQ(p.Preview()->size(), w.Canvas()->size());
    EXPECT_EQ(p.Preview()->Picture().WidthPixels(), w.Canvas()->Picture().WidthPixels());
    EXPECT_EQ(page.CheckedZoomItem(), item);
    EXPECT_EQ(preview.CheckedZoomItem(), item);
    EXPECT_EQ(p.PreviewShadow()->geometry(), p.Preview()->geometry().translated(2, 2));
    EXPECT_EQ(w.Shadow()->geometry(), w.Canvas()->geometry().translated(2, 2));
  }
  // Page width: each page fills the width its viewer gives it.
  w.mnu_setup_zoomANCHO_Click();
  p.cmnu_zoomANCHO_Click();
  EXPECT_EQ(w.Canvas()->width(), w.frameGeometry().width() - 20 - 28);
  EXPECT_EQ(p.Preview()->width(), preview.width() - 4);
  EXPECT_DOUBLE_EQ(w.PageZoom(), w.Canvas()->width() / 796.0);
  EXPECT_DOUBLE_EQ(p.PreviewZoom(), p.Preview()->width() / 796.0);
  EXPECT_TRUE(w.Menus().mnu_setup_zoomANCHO->isChecked());
  EXPECT_TRUE(p.PageWidthChecked());
}

TEST_F(EditPanelTest, TheWheelScrollsThePreviewWhileThePanelHasIt) {
  EditPanel& p = OpenPanel();
  FormMain& w = *window;
  // While the panel is open the wheel goes to target 2, and closing the panel returns it to target
  // 1.
  ASSERT_EQ(w.WheelTarget(), 2);
  // A -120 step moves the value by 60, from the minimum of 4 to -56. Two +120 steps would reach 64
  // but stop at 4.
  w.MouseWheel(0, -120, 10, 10);
  EXPECT_EQ(p.VScroll2()->Value(), 4 - 60);
  w.MouseWheel(0, 120, 10, 10);
  w.MouseWheel(0, 120, 10, 10);
  EXPECT_EQ(p.VScroll2()->Value(), 4) << "kept within the range";
  p.ImageClose_Click();
  EXPECT_FALSE(p.isVisible());
  EXPECT_EQ(w.WheelTarget(), 1);
}

TEST_F(EditPanelTest, DraggingTheTitleKeepsThePanelInsideTheWindow) {
  EditPanel& p = OpenPanel();
  const int innerW = p.parentWidget()->width(), innerH = p.parentWidget()->height();
  struct Case {
    QPoint delta;
    QPoint expected;
  } cases[] = {
      {QPoint(-5000, -5000), QPoint(0, 0)},
      {QPoint(5000, 5000), QPoint(innerW - 758, innerH - 450)},
      {QPoint(10, 7), QPoint(90, 87)},
  };
  // Each case starts from (80, 80) and grabs the title at (130, 90). The far moves clamp to the
  // top-left corner and to the point where the panel's right and bottom edges meet the window's,
  // and (10, 7) gives (90, 87).
  for (const Case& c : cases) {
    p.move(80, 80);
    const QPoint from = QPoint(80, 80) + QPoint(50, 10);
    p.TitleDown(from);
    p.TitleMove(from + c.delta);
    p.TitleUp();
    EXPECT_EQ(p.pos(), c.expected);
  }
  // After the button's release moves change nothing.
  p.TitleMove(QPoint(0, 0));
  // (90, 87) is where the last case left the panel.
  EXPECT_EQ(p.pos(), QPoint(90, 87));
  // The real mouse events reach the same gesture.
  QTest::mousePress(p.TitleBar(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
  QTest::mouseMove(p.TitleBar(), QPoint(-4000, 10));
  QTest::mouseRelease(p.TitleBar(), Qt::LeftButton, Qt::NoModifier, QPoint(-4000, 10));
  EXPECT_EQ(p.x(), 0);
}

TEST_F(EditPanelTest, ResizingStopsAtTheMinimumAndAtTheWindowsEdges) {
  EditPanel& p = OpenPanel();
  const int innerW = p.parentWidget()->width(), innerH = p.parentWidget()->height();
  // The grip: inward stops at 758 x 450, outward at the window's inner edge.
  p.setGeometry(100, 100, 800, 500);
  // From 800 x 500, a move of (-500, -500) would give 300 x 0, so the grip stops at 758 x 450. A
  // move of (8000, 8000) stops where the panel meets the window's inner edges.
  p.GripDown(QPoint(1000, 1000));
  p.GripMove(QPoint(500, 500));
  EXPECT_EQ(p.size(), QSize(758, 450));
  p.GripMove(QPoint(9000, 9000));
  EXPECT_EQ(p.size(), QSize(innerW - 100, innerH - 100));
  // ResizeUp ends each gesture before the next one starts.
  p.ResizeUp();
  // ... even below the minimum when the window is that small.
  p.setGeometry(innerW - 700, innerH - 400, 758, 450);
  p.GripDown(QPoint(0, 0));
  p.GripMove(QPoint(10, 10));
  EXPECT_EQ(p.size(), QSize(700, 400));
  p.ResizeUp();

  // The top-left handle: past the minimum the bottom-right corner stays.
  p.setGeometry(100, 100, 800, 500);
  // Dragging handle 0 from (100, 100) to (400, 400) would leave 500 x 200, so the size becomes 758
  // x 450. The corner moves to 900 - 758 = 142 and 600 - 450 = 150.
  p.BorderDown(0, QPoint(100, 100));
  p.BorderMove(QPoint(400, 400));
  EXPECT_EQ(p.geometry(), QRect(142, 150, 758, 450));
  // Above the window's top: the top stops at 0 and the bottom edge stays.
  p.BorderMove(QPoint(100, -300));
  EXPECT_EQ(p.geometry(), QRect(100, 0, 800, 600));
  EXPECT_EQ(p.y() + p.height(), 600);
  p.ResizeUp();

  // Right and bottom edges stop flush with the window.
  p.setGeometry(100, 100, 800, 500);
  // Handle 4 moves the right edge and handle 6 the bottom. Each stops at the window's inner size,
  // and going up the bottom stops at the 450 minimum.
  p.BorderDown(4, QPoint(0, 0));
  p.BorderMove(QPoint(9000, 0));
  EXPECT_EQ(p.x() + p.width(), innerW);
  p.ResizeUp();
  p.BorderDown(6, QPoint(0, 0));
  p.BorderMove(QPoint(0, 9000));
  EXPECT_EQ(p.y() + p.height(), innerH);
  p.BorderMove(QPoint(0, -9000));
  EXPECT_EQ(p.height(), 450);
  p.ResizeUp();
}

TEST_F(EditPanelTest, ReleasingAResizeRefitsOnlyAPageWidthPreview) {
  EditPanel& p = OpenPanel();
  p.setGeometry(20, 20, 800, 500);
  p.cmnu_zoom_Click(2);  // 100 %
  p.GripDown(QPoint(0, 0));
  p.GripMove(QPoint(100, 50));
  p.ResizeUp();
  EXPECT_EQ(p.Preview()->width(), 796) << "a fixed zoom keeps the page's size";
  p.cmnu_zoomANCHO_Click();
  // In page-width mode the drag narrows the back area, but the page is refitted to the back width
  // minus 4 only at ResizeUp.
  p.GripDown(QPoint(0, 0));
  p.GripMove(QPoint(-20, 0));
  EXPECT_NE(p.Preview()->width(), p.Back()->width() - 4) << "refitted at release, not while dragging";
  p.ResizeUp();
  EXPECT_EQ(p.Preview()->width(), p.Back()->width() - 4);
}

TEST_F(EditPanelTest, OpenedWithoutASelectionItOffersTheListsOnly) {
  EditPanel& p = OpenPanel();
  // With no problem selected, the subject list is filled but nothing in it is chosen, and the
  // candidate has no module.
  EXPECT_GE(Child<QComboBox>(&p, "ComboAsig")->count(), 1);
  EXPECT_EQ(Child<QComboBox>(&p, "ComboAsig")->currentIndex(), -1);
  EXPECT_EQ(Child<QComboBox>(&p, "ComboTipo")->currentIndex(), -1);
  EXPECT_TRUE(p.Candidate().ModuleName.empty());
  // Choosing subject, topic and type previews a candidate at once.
  ChooseType(p, "Mathematics", "Fractions", "Fraction sums, unlike denominators");
  // The snapshot is captured before ComboTipo_Click, which generates and draws the candidate.
  const QImage blank = p.Preview()->Snapshot();
  p.ComboTipo_Click();
  EXPECT_EQ(p.Candidate().ModuleName, "ANEU_MATE_NRP");
  EXPECT_EQ(p.Candidate().TypeNumber, 8);
  EXPECT_FALSE(p.Candidate().Statement.empty());
  EXPECT_EQ(p.Candidate().Statement.find("Error"), std::string::npos);
  EXPECT_NE(p.Preview()->Snapshot(), blank) << "the candidate is drawn";
  EXPECT_TRUE(Child<QScrollBar>(&p, "VScroll3")->isVisibleTo(&p));
  EXPECT_EQ(Child<QLineEdit>(&p, "TxCan")->text(), "6");
  EXPECT_EQ(p.Candidate().ItemCount, 6);
}

TEST_F(EditPanelTest, ACandidateThatCannotBeGeneratedShowsWhy) {
  EditPanel& p = OpenPanel();
  // The functions module leaves this type to its older twin, which fails here.
  testing_support::ScopedRoutines failing;
  failing.InstallOlder("ATEM_MATE_LFD", 7, [] { throw GeneratorFailure(failure::kDivisionByZero, "Division by zero"); });
  ChooseType(p, "Mathematics", "Derivatives, tangent and normal lines", "Coefficients from conditions");
  const QImage blank = p.Preview()->Snapshot();
  p.ComboTipo_Click();
  // The candidate still names ANEU_MATE_LFD, while its statement holds the failure's number and
  // description between &LF separators and its solution holds only the error marker.
  ASSERT_EQ(p.Candidate().ModuleName, "ANEU_MATE_LFD");
  ASSERT_EQ(p.Candidate().TypeNumber, 7);
  EXPECT_EQ(p.Candidate().Statement.rfind("<ERROR>  Number=  11&LFError description= Division by zero &LF", 0), 0u)
      << p.Candidate().Statement;
  EXPECT_EQ(p.Candidate().Solution, "<ERROR>&LF");
  EXPECT_NE(p.Preview()->Snapshot(), blank) << "the error is drawn where the problem would be";
}

TEST_F(EditPanelTest, FiveQuickSpinnerChangesRegenerateOnce) {
  FormMain& w = Open();
  Doc().Header.PROINI = 1;
  // A three-problem collection with problem 2 selected makes the panel start from that problem's
  // type.
  MakeCollection(3);
  SelectProblem(2);
  w.PreviewLoadDialog();
  EditPanel& p = *Child<EditPanel>(&w, "PicEdiPro");
  ASSERT_EQ(p.Candidate().ModuleName, "ANEU_MATE_NRP");
  // The solution view is shown first, so the loop can check that the spinner steps bring back the
  // statement.
  p.LabelSol_Click();
  const int before = p.RegenerationCount();
  for (int k = 1; k <= 5; ++k) {
    // Each step updates the text box and the candidate's ItemCount at once, while regeneration
    // waits for TimerCreateAndShowPRev.
    Child<QScrollBar>(&p, "VScroll3")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Child<QLineEdit>(&p, "TxCan")->text().toInt(), Child<QScrollBar>(&p, "VScroll3")->value());
    EXPECT_TRUE(p.ShowsStatement()) << "the statement view from the first click on";
  }
  EXPECT_EQ(p.Candidate().ItemCount, Child<QScrollBar>(&p, "VScroll3")->value());
  EXPECT_EQ(p.RegenerationCount(), before) << "nothing yet while the clicks come";
  // qWaitFor polls for up to 3 s for the timer to stop, after which the five steps account for
  // exactly one regeneration.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Child<QTimer>(&p, "TimerCreateAndShowPRev")->isActive(); }, 3000));
  EXPECT_EQ(p.RegenerationCount(), before + 1);

  // A change made by code while the lists are filled does nothing.
  w.PreviewLoadDialog();
  EXPECT_FALSE(Child<QTimer>(&p, "TimerCreateAndShowPRev")->isActive());
}

// The spinner's upper arrow raises the question count, the lower one lowers
// it, and the high count stands at the top of the bar.
TEST_F(EditPanelTest, SpinnerUpperArrowRaisesTheCount) {
  FormMain& w = Open();
  Doc().Header.PROINI = 1;
  MakeCollection(3);
  SelectProblem(2);
  w.PreviewLoadDialog();
  EditPanel& p = *Child<EditPanel>(&w, "PicEdiPro");
  QScrollBar* bar = Child<QScrollBar>(&p, "VScroll3");
  ASSERT_TRUE(bar->isVisible());
  // From 6, one click near the top arrow gives 7 and two clicks near the bottom arrow give 5,
  // because the bar is inverted.
  bar->setValue(6);
  const QPoint upper(bar->width() / 2, 2), lower(bar->width() / 2, bar->height() - 3);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, upper);
  EXPECT_EQ(Child<QLineEdit>(&p, "TxCan")->text(), "7");
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, lower);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, lower);
  EXPECT_EQ(Child<QLineEdit>(&p, "TxCan")->text(), "5");
  EXPECT_EQ(p.Candidate().ItemCount, 5);
  // The key reaches the bar only once the bar has the focus.
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_Up);
  EXPECT_EQ(Child<QLineEdit>(&p, "TxCan")->text(), "6") << "the up key raises it too";
  EXPECT_TRUE(bar->invertedAppearance()) << "the high count at the top";
}

TEST_F(EditPanelTest, InsertAndReplaceWithUndo) {
  FormMain& w = Open();
  Doc().Header.PROINI = 1;
  MakeCollection(3);
  std::vector<std::string> original;
  for (int i = 1; i <= 3; ++i) original.push_back(Problem(i).Statement);
  SelectProblem(2);
  w.PreviewLoadDialog();
  EditPanel& p = *Child<EditPanel>(&w, "PicEdiPro");
  // For three problems, ComboPos offers places 1 to 4, the last being the free place after them,
  // and it starts at the selected problem.
  EXPECT_EQ(Child<QComboBox>(&p, "ComboPos")->currentText(), "2");
  EXPECT_EQ(Child<QComboBox>(&p, "ComboPos")->count(), 4) << "one more place than problems";
  // Problem 2 is expected to be of type 1 of ANEU_MATE_NRP, so the topic and type lists show that
  // entry's titles.
  const CatalogueEntry type1 = FindCatalogueModuleType("ANEU_MATE_NRP", 1);
  EXPECT_EQ(Child<QComboBox>(&p, "ComboTipo")->currentText().toStdString(), type1.ShortTitle);
  EXPECT_EQ(Child<QComboBox>(&p, "ComboTema")->currentText().toStdString(), type1.TopicTitle);
  ASSERT_FALSE(p.Candidate().Statement.empty());
  EXPECT_NE(p.Candidate().Statement, original[1]) << "a new problem of the same type";

  // The page's selection survives the preview.
  EXPECT_EQ(w.SelectedProblems(), std::vector<int>{2});

  const std::string inserted = p.Candidate().Statement;
  // Insert puts the candidate at place 2 and moves the old second problem to 3. It then generates
  // a new candidate and adds a place to ComboPos.
  p.CmdInsert_Click();
  ASSERT_EQ(ProblemCount(), 4);
  EXPECT_EQ(Problem(2).Statement, inserted);
  EXPECT_EQ(Problem(3).Statement, original[1]);
  EXPECT_NE(p.Candidate().Statement, inserted) << "a fresh candidate follows";
  EXPECT_EQ(Child<QComboBox>(&p, "ComboPos")->count(), 5);
  EXPECT_EQ(Child<QComboBox>(&p, "ComboPos")->currentText(), "2") << "the next insert goes to the same place";
  EXPECT_TRUE(p.isVisible());
  EXPECT_EQ(UndoMenuText().find("Paste") != std::string::npos, true);
  // One undo takes the insert back and restores all three statements.
  UndoCommand();
  ASSERT_EQ(ProblemCount(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Problem(i).Statement, original[static_cast<size_t>(i - 1)]);

  // Index 2 is place 3. Replace changes only that problem, and undo restores it.
  Child<QComboBox>(&p, "ComboPos")->setCurrentIndex(2);  // number 3
  const std::string replacing = p.Candidate().Statement;
  p.CmdReplace_Click();
  ASSERT_EQ(ProblemCount(), 3);
  EXPECT_EQ(Problem(3).Statement, replacing);
  EXPECT_EQ(Problem(2).Statement, original[1]);
  UndoCommand();
  EXPECT_EQ(Problem(3).Statement, original[2]);

  // At the free place after the last problem, Replace leaves the problems as they are.
  Child<QComboBox>(&p, "ComboPos")->setCurrentIndex(3);
  p.CmdReplace_Click();
  EXPECT_EQ(ProblemCount(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Problem(i).Statement, original[static_cast<size_t>(i - 1)]);
}

TEST_F(EditPanelTest, TheViewSwitchesAndTheZoomItemsChooseTheSideDrawn) {
  FormMain& w = Open();
  Doc().Header.PROINI = 1;
  MakeCollection(2);
  SelectProblem(1);
  w.PreviewLoadDialog();
  EditPanel& p = *Child<EditPanel>(&w, "PicEdiPro");
  // These snapshots are taken at 100 %, first of the statement and then, after LabelSol_Click, of
  // the solution.
  p.cmnu_zoom_Click(2);
  const QImage statement = p.Preview()->Snapshot();
  p.LabelSol_Click();
  const QImage solution = p.Preview()->Snapshot();
  EXPECT_NE(statement, solution);
  EXPECT_FALSE(p.ShowsStatement());
  // A numbered zoom draws the statement and leaves the tabs; page width keeps the solution.
  p.cmnu_zoom_Click(2);
  EXPECT_EQ(p.Preview()->Snapshot(), statement);
  EXPECT_FALSE(p.ShowsStatement());
  // After page width and a return to 100 %, the solution tab draws the same image as before.
  p.cmnu_zoomANCHO_Click();
  p.cmnu_zoom_Click(2);
  p.LabelSol_Click();
  EXPECT_EQ(p.Preview()->Snapshot(), solution);
}

}  // namespace

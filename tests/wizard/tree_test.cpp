/*
 * Checks the selection tree of step 4: how it is built from the subject's module texts and the
 * ticked kinds, the default collection title taken from the ticked types, and how the tree canvas
 * answers the mouse, the keys and rows that need scrolling. In the tree, Kind 6 is the subject
 * root (level 0), Kind 5 a topic (level 1), and Kinds 1 to 4 are types (level 2). Shape reduces a
 * tree to "title:kind:level" strings so a whole tree compares in one expectation. lines_ holds the
 * catalogue lines that each type's CatalogRow indexes.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "core/generation/catalogue.h"
#include "core/text/generator_texts.h"
#include "document/collection.h"
#include "document/collection_creation.h"
#include "tests/wizard/wizard_fixture.h"
#include "ui/wizard/default_title.h"
#include "ui/wizard/selection_tree_load.h"
#include "ui/wizard/tree_canvas.h"

namespace {

using testing_support::CrLf;

class TreeTest : public WizardTest {
 protected:
  // "title:kind:level" for every element.
  std::vector<std::string> Shape(const std::vector<ArbolItem>& tree) {
    std::vector<std::string> out;
    for (const ArbolItem& e : tree) out.push_back(e.Title + ":" + std::to_string(e.Kind) + ":" + std::to_string(e.Level));
    return out;
  }
  std::vector<std::string> lines_;
};

TEST_F(TreeTest, TopicsAndTheTypesOfTheTickedKinds) {
  // Kinds 1 to 3 are ticked, so the kind-4 type "About powers" is left out. Topics are kept
  // whenever any of their types remain.
  LoadSelectionTree("mathematics", {false, true, true, true, false}, lines_, tree_);
  EXPECT_EQ(Shape(tree_), (std::vector<std::string>{"mathematics:6:0", "Fractions:5:1", "Adding fractions:1:2",
                                                     "Simplifying:2:2", "Sharing a cake:3:2", "Powers:5:1",
                                                     "Power rules:2:2"}));
  const ArbolItem& add = tree_[2];
  // Module names are padded with blanks to 80 characters.
  EXPECT_EQ(add.ModuleName, "ANEU_MATE_GA2" + std::string(67, ' '));
  EXPECT_EQ(add.TypeNumber, 1);
  // MaxItems comes from the routine's declaration (4 for this type).
  EXPECT_EQ(add.MaxItems, 4);
  // The description keeps its leading code.
  EXPECT_EQ(add.Description, "&D1Add two fractions with unlike denominators.");
  // CatalogRow points into lines_, whose line starts with the code "001001".
  EXPECT_EQ(lines_[static_cast<size_t>(add.CatalogRow)].substr(0, 6), "001001");
  EXPECT_TRUE(tree_[0].Expanded);
  EXPECT_FALSE(tree_[1].Expanded);

  // Only exercises, then theory too: topics stay, their other types go.
  LoadSelectionTree("Mathematics", {false, false, true, false, true}, lines_, tree_);
  EXPECT_EQ(Shape(tree_), (std::vector<std::string>{"Mathematics:6:0", "Fractions:5:1", "Simplifying:2:2",
                                                     "Powers:5:1", "Power rules:2:2", "About powers:4:2"}));
  // A subject without a module gives a tree of the root alone.
  LoadSelectionTree("Chemistry", {false, true, true, true, false}, lines_, tree_);
  EXPECT_EQ(tree_.size(), 1u);
}

// Topic A is named in both the GA2 and GA3 groups of the module, but the tree has one "Lines"
// topic. Its types follow the text order.
TEST_F(TreeTest, ATopicListedByTwoModulesIsOneElement) {
  Write("lang/ENG_MGE_MAT.lmo", CrLf({"[Asig]=Mathematics", "[T_A]=Lines", "[D_GA2_1]=a", "[S_GA2_1]=Distance",
                                      "[D_GA3_1]=b", "[S_GA3_1]=Planes", "[D_GA2_2]=c", "[S_GA2_2]=Midpoint"}));
  // Reloads the generator texts so the rewritten module is read.
  ResetGeneratorTexts();
  routines_.Install("ANEU_MATE_GA3", 1, FakeType("3", std::nullopt, "planes"));
  LoadSelectionTree("Mathematics", {false, true, true, true, false}, lines_, tree_);
  EXPECT_EQ(Shape(tree_), (std::vector<std::string>{"Mathematics:6:0", "Lines:5:1", "Distance:1:2", "Planes:3:2",
                                                     "Midpoint:2:2"}));
}

// A subject of some 400 types and their topics: the tree holds all of them and
// a type past element 500 reaches the collection.
TEST_F(TreeTest, AWholeSubjectFitsTheTree) {
  // 142 + 68 + 60 + 31 + 31 + 24 + 17 + 14 + 10 + 8 = 405 types. Two are skipped, giving the 403
  // checked below, plus one topic every four types.
  const std::vector<std::pair<std::string, int>> modules = {{"NRP", 142}, {"LFD", 68}, {"ECU", 60}, {"INT", 31},
                                                           {"PES", 31},  {"ALG", 24}, {"GA2", 17}, {"GDE", 14},
                                                           {"TRI", 10},  {"GA3", 8}};
  std::string text = "[Asig]=Mathematics\r\n";
  int types = 0;
  for (const auto& [code, count] : modules) {
    for (int t = 1; t <= count; ++t) {
      if ((code == "ECU" && t == 14) || (code == "GA2" && t == 15)) continue;  // never have a routine
      if (t % 4 == 1) text += "[T_" + code + std::to_string(t) + "]=" + code + " topic " + std::to_string(t) + "\r\n";
      text += "[D_" + code + "_" + std::to_string(t) + "]=d\r\n[S_" + code + "_" + std::to_string(t) + "]=" + code +
              " type " + std::to_string(t) + "\r\n";
      routines_.Install("ANEU_MATE_" + code, t, FakeType("3", std::nullopt, code + std::to_string(t)));
      ++types;
    }
  }
  Write("lang/ENG_MGE_MAT.lmo", text);
  ResetGeneratorTexts();
  // Clears the catalogue so it is rebuilt from the new module text and routines.
  Catalogue() = CatalogueState{};
  FrmWizard& w = Open();
  NextUntil(4);
  EXPECT_EQ(types, 403);
  ASSERT_GT(tree_.size(), 500u);
  ExpandAll();
  const std::string last = tree_.back().Title;
  TreeCanvas* tree = w.Tree();
  // Rows are numbered from 1, so the tree's size is its last element: the eighth GA3 type.
  tree->SetCurrentRow(static_cast<int>(tree_.size()));
  tree->Item(tree->CurrentRow()).Selected = true;
  w.AE_ItemEXProyect();
  w.TxCan(0)->setText("2");
  EXPECT_EQ(wizard_->ChosenTotal(), 2);
  NextUntil(7);
  w.CmdNextClick();
  // Finish accepts the dialog with -1.
  ASSERT_EQ(w.DialogAccepted(), -1);
  // Turns the chosen tree into the collection's problems. Both come from the one ticked type, so
  // problem 2 is GA3 type 8.
  Arbol_to_Var(tree_);
  ASSERT_EQ(ProblemCount(), 2);
  EXPECT_EQ(Problem(2).ModuleName, "ANEU_MATE_GA3");
  EXPECT_EQ(Problem(2).TypeNumber, 8);
}

// Types of one kind give that kind's word and types of mixed kinds give "Problems". Ticked types
// under topics with different titles take the root's title, while two topics with the same title
// count as one. Theory alone with no topic above it gives "Theory of " with nothing after it.
TEST_F(TreeTest, DefaultTitleFromKindsAndTopics) {
  const auto item = [](const std::string& title, int kind, bool selected) {
    ArbolItem e;
    e.Title = title;
    e.Kind = kind;
    e.Selected = selected;
    return e;
  };
  const KindWords words{"Questions", "Exercises", "Problems"};
  struct Case {
    std::vector<ArbolItem> tree;
    std::string title;
  };
  const std::vector<Case> cases = {
      {{item("Algebra", 6, false), item("Fractions", 5, false), item("q", 1, true), item("q2", 1, true)},
       "Questions of Fractions"},
      {{item("Algebra", 6, false), item("Fractions", 5, false), item("q", 1, true), item("e", 2, true)},
       "Problems of Fractions"},
      {{item("Algebra", 6, false), item("Fractions", 5, false), item("e", 2, true), item("e2", 2, false)},
       "Exercises of Fractions"},
      {{item("Algebra", 6, false), item("Fractions", 5, false), item("p", 3, true), item("Powers", 5, false),
        item("p2", 3, true)},
       "Problems of Algebra"},
      {{item("Algebra", 6, false), item("Fractions", 5, false), item("p", 3, true), item("Fractions", 5, false),
        item("p2", 3, true)},
       "Problems of Fractions"},
      {{item("Algebra", 6, false), item("t", 4, true)}, "Theory of "},
      {{item("Algebra", 6, false), item("Fractions", 5, false), item("t", 4, true), item("q", 1, true)},
       "Problems of Fractions"},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultTitle(c.tree, words), c.title);
}

TEST_F(TreeTest, MouseAndKeysOpenTopicsTickTypesAndMoveTheRow) {
  FrmWizard& w = Open();
  NextUntil(4);
  TreeCanvas* tree = w.Tree();
  // Only the root is open.
  EXPECT_EQ(tree->RowsShown(), 3);  // the root and two closed topics
  const auto press = [&](int element, TreeCanvas::Part part, Qt::MouseButton button, QEvent::Type type) {
    const QPoint at = tree->PartRect(element, part).center();
    QMouseEvent e(type, at, tree->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(tree, &e);
  };
  const auto key = [&](int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(tree, &e);
  };
  const int fractions = Element("Fractions");
  // A right click on the plus sign moves the current row but does not open the topic; a left click
  // opens it, adding three rows.
  press(fractions, TreeCanvas::Part::PlusMinus, Qt::RightButton, QEvent::MouseButtonPress);
  EXPECT_EQ(tree->CurrentRow(), fractions);
  EXPECT_EQ(tree->RowsShown(), 3);
  press(fractions, TreeCanvas::Part::PlusMinus, Qt::LeftButton, QEvent::MouseButtonPress);
  EXPECT_EQ(tree->RowsShown(), 6);

  key(Qt::Key_Down);
  const int add = Element("Adding fractions");
  EXPECT_EQ(tree->CurrentRow(), add);
  key(Qt::Key_Return);
  EXPECT_TRUE(tree_[static_cast<size_t>(add - 1)].Selected);
  EXPECT_EQ(w.TxTOT()->text(), "1");
  // TxCan(1) shows the type's count.
  EXPECT_EQ(w.TxCan(1)->text(), "4");  // six questions, but the type allows four

  // A double click on the check flips the tick once.
  press(add, TreeCanvas::Part::Check, Qt::LeftButton, QEvent::MouseButtonPress);
  press(add, TreeCanvas::Part::Check, Qt::LeftButton, QEvent::MouseButtonRelease);
  // The press and release flip the tick; the double click and the release that follows must not
  // flip it back.
  press(add, TreeCanvas::Part::Check, Qt::LeftButton, QEvent::MouseButtonDblClick);
  press(add, TreeCanvas::Part::Check, Qt::LeftButton, QEvent::MouseButtonRelease);
  EXPECT_FALSE(tree_[static_cast<size_t>(add - 1)].Selected);
  EXPECT_EQ(w.TxTOT()->text(), "0");

  // Enter on a topic closes it; Up skips nothing hidden.
  tree->SetCurrentRow(fractions);
  // Space on an open topic closes it.
  key(Qt::Key_Space);
  EXPECT_EQ(tree->RowsShown(), 3);
  key(Qt::Key_Up);
  // Up from the topic reaches row 1, the root, and goes no higher.
  EXPECT_EQ(tree->CurrentRow(), 1);
  key(Qt::Key_Up);
  EXPECT_EQ(tree->CurrentRow(), 1);
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  // Down skips the closed topic's hidden types.
  EXPECT_EQ(tree->CurrentRow(), Element("Powers"));
}

// Extra types are appended after the last type and shown with it, so every row is visible. The
// canvas shows 19 rows, so its scroll range runs from 0 down to 19 minus the row count.
TEST_F(TreeTest, TheVerticalBarAppearsPastNineteenRows) {
  FrmWizard& w = Open();
  NextUntil(4);
  TreeCanvas* tree = w.Tree();
  for (int i = 0; i < 16; ++i) {
    ArbolItem extra;
    extra.Title = "Extra " + std::to_string(i);
    extra.Level = 2;
    extra.Kind = 3;
    tree_.push_back(extra);
  }
  ExpandAll();  // 7 rows of the fixture + 16 = 23
  ASSERT_EQ(tree->RowsShown(), 23);
  EXPECT_TRUE(tree->VScrollShown());
  EXPECT_EQ(tree->VScrollEnd(), 19 - 23);
  // Scrolled to the end, then the root is closed to check that the value is reset.
  tree->SetVScrollValue(-4);
  tree_[0].Expanded = false;  // collapsing the root leaves one row
  tree->ActualizaTree();
  EXPECT_EQ(tree->RowsShown(), 1);
  EXPECT_FALSE(tree->VScrollShown());
  EXPECT_EQ(tree->VScrollValue(), 0);
}

}  // namespace

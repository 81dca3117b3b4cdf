/*
 * Saves a grab of the main window after each of a fixed series of states: empty, with edit buttons
 * and nine problems, at two other zooms, with a mark clicked, and on page two. Nothing is checked.
 */
#include <QApplication>
#include <QMenuBar>
#include "document/collection.h"
#include "render/page_frame.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/main/context_panel.h"
#include "ui/main/page_canvas.h"
namespace {
using Shots = MainWindowTest;
TEST_F(Shots, Grab) {
  FormMain& w = Open();
  w.grab().save("/tmp/s_empty.png");
  w.mnu_setup_BotEdic_Click();
  MakeCollection(9);
  w.grab().save("/tmp/s_pagewidth.png");
  w.mnu_setup_zoom_Click(2);
  w.grab().save("/tmp/s_100.png");
  w.mnu_setup_zoom_Click(0);
  w.grab().save("/tmp/s_50.png");
  w.mnu_setup_zoom_Click(2);
  QApplication::processEvents();
  ClickCanvas(static_cast<int>(Page().MarkTable[1].MarkTop / 15) + 3);
  w.grab().save("/tmp/s_selected.png");
  w.ImgRPage2_Click();
  w.grab().save("/tmp/s_page2.png");
}
}

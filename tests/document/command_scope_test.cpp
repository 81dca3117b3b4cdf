// The hold a command takes on the window: nested holds, an exception, and
// real commands that run other commands.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "document/clipboard_commands.h"
#include "document/command_scope.h"
#include "document/edit_commands.h"
#include "document/file_commands.h"
#include "document/undo.h"
#include "tests/document/document_fixture.h"

namespace {

using CommandScopeTest = DocumentTest;

// Each hold restores at its end what it found, so inner holds change nothing an outer hold relies
// on. Only the outermost end refreshes: the count stays 0 until it ends, then becomes 1.
TEST_F(CommandScopeTest, NestedHoldsEndOnceAndPutEverythingBack) {
  {
    CommandScope command(CommandScope::Refresh | CommandScope::Pointer);
    EXPECT_TRUE(host.busyPointer);
    {
      CommandScope inner(CommandScope::Refresh | CommandScope::Pointer | CommandScope::Busy |
                         CommandScope::Commands);
      EXPECT_TRUE(Doc().AppBusy);
      EXPECT_FALSE(host.commandsEnabled);
      { CommandScope innermost(CommandScope::Busy | CommandScope::Commands); }
      EXPECT_TRUE(Doc().AppBusy) << "the inner hold puts back what it found";
      EXPECT_FALSE(host.commandsEnabled);
    }
    EXPECT_FALSE(Doc().AppBusy);
    EXPECT_TRUE(host.commandsEnabled);
    EXPECT_TRUE(host.busyPointer) << "the outer hold still shows the busy pointer";
    EXPECT_EQ(host.refreshes, 0);
  }
  EXPECT_FALSE(host.busyPointer);
  EXPECT_EQ(host.refreshes, 1);
}

// The hold ends during unwinding just as on a normal exit: flags back, busy pointer off, one
// refresh. DeleteCommand then working shows no busy state is left to refuse the next command.
TEST_F(CommandScopeTest, AnExceptionLeavesNoHoldBehind) {
  EXPECT_THROW(
      {
        CommandScope command(CommandScope::Refresh | CommandScope::Pointer | CommandScope::Busy |
                             CommandScope::Commands);
        throw std::runtime_error("generation failed");
      },
      std::runtime_error);
  EXPECT_FALSE(Doc().AppBusy);
  EXPECT_FALSE(host.busyPointer);
  EXPECT_TRUE(host.commandsEnabled);
  EXPECT_EQ(host.refreshes, 1);
  // The next command is not refused.
  MakeCollection(2);
  host.selection = {1};
  DeleteCommand();
  EXPECT_EQ(Order(), "B");
}

// Each run() is a command built from other commands, yet the nested holds give one refresh and one
// layout for the whole. With problem 2 (B) selected, cut leaves "AC" and paste after B gives
// "ABBC".
TEST_F(CommandScopeTest, CommandsThatRunOtherCommandsRefreshTheWindowOnce) {
  const struct {
    const char* name;
    std::function<void()> before, run;
    std::string order;  // "" where the texts are generated anew
  } cases[] = {
      {"cut (copy, then delete)", [] {}, [] { CutCommand(); }, "AC"},
      {"paste", [] { CopyCommand(); }, [] { PasteCommand(); }, "ABBC"},
      {"undo", [] { MoveCommand(3); }, [] { UndoCommand(); }, "ABC"},
      {"solution placement", [] {}, [] { SolutionPlacementCommand(3); }, "ABC"},
      {"regenerate the collection", [] {}, [] { RegenerateCollectionCommand(); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeCollection(3);
    host.selection = {2};
    c.before();
    // Counters are zeroed after before(), so only run() is counted. For example, the move that
    // undo then reverts is not counted.
    host.refreshes = 0;
    host.layouts.clear();
    c.run();
    // Regeneration replaces the texts, so its order is not checked.
    if (!c.order.empty()) { EXPECT_EQ(Order(), c.order); }
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_EQ(host.layouts.size(), 1u) << "laid out once";
    EXPECT_FALSE(Doc().AppBusy);
    EXPECT_FALSE(host.busyPointer);
  }
}

}  // namespace

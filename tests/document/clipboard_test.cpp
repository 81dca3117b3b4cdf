// Copy, cut and paste of problems through the clipboard text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/pictures/picture_files.h"
#include "core/text/shared_texts.h"
#include "document/clipboard_commands.h"
#include "document/clipboard_pictures.h"
#include "document/clipboard_text.h"
#include "document/undo.h"
#include "platform/program_env.h"
#include "tests/document/document_fixture.h"

namespace {

using ClipboardTest = DocumentTest;

// The clipboard text has a fixed-width head. It starts with the 18 characters GENPROB:NPROB=001:,
// then the module name padded with blanks to 80 characters. The 16-digit problem code follows at
// offset 98, so the texts begin at 114. Parsing gives back the same module, code and texts,
// non-ASCII characters and picture markup included.
TEST_F(ClipboardTest, TextCarriesModuleCodeAndTextsExactly) {
  ProblemRecord r = MakeRecord("Compute 3 × 4 ÷ 2 #IMG('a.jpg'#IMG)&LF", "6 °C, niño");
  const std::string text = BuildClipboardText(r);
  EXPECT_EQ(text.substr(0, 18), "GENPROB:NPROB=001:");
  EXPECT_EQ(text.substr(18, 80), std::string("ANEU_MATE_NRP") + std::string(67, ' '));
  EXPECT_EQ(text.substr(98, 16), "0010120345040101");
  ProblemRecord back;
  ASSERT_TRUE(ParseClipboardText(text, back));
  EXPECT_EQ(back.ModuleName, "ANEU_MATE_NRP");
  EXPECT_EQ(BuildProblemCode(back), "0010120345040101");
  EXPECT_EQ(back.Statement, r.Statement);
  EXPECT_EQ(back.Solution, r.Solution);
}

// head is the 114-character fixed part. The statement must lie between #ENU( and #ENU), followed
// by the solution between #SOL( and #SOL). Each case breaks one rule, from a bare prefix to a body
// over kMaxClipboardProblemBytes, and must fail while the good text parses.
TEST_F(ClipboardTest, OnlyCompleteWellFormedTextsArePasteable) {
  const std::string good = BuildClipboardText(MakeRecord("S", "T"));
  const std::string head = good.substr(0, 114);
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"prefix only", "GENPROB:NPROB=001:"},
      {"other text", "Hello"},
      {"cut short", good.substr(0, good.size() - 1)},
      {"letters in the code", good.substr(0, 98) + "00A0120345040101" + good.substr(114)},
      {"blank module", "GENPROB:NPROB=001:" + std::string(80, ' ') + good.substr(98)},
      {"no solution block", head + "#ENU(S#ENU)"},
      {"statement holds the solution tag", head + "#ENU(S#SOL(x#ENU)#SOL(T#SOL)"},
      {"no statement tag", head + "S#ENU)#SOL(T#SOL)"},
      {"control character in module", good.substr(0, 20) + "\x01" + good.substr(21)},
      {"far too long", head + "#ENU(" + std::string(kMaxClipboardProblemBytes, 'x') + "#ENU)#SOL(T#SOL)"},
  };
  ProblemRecord r;
  EXPECT_TRUE(ParseClipboardText(good, r));
  for (const Case& c : cases) EXPECT_FALSE(ParseClipboardText(c.text, r)) << c.what;
}

// Problem 2 gets a tall statement before it is copied. The paste puts the copy before the selected
// problem, so the order reads A, B, B, C, and the last layout restarts from problem 2. One undo,
// labelled Paste, removes it.
TEST_F(ClipboardTest, CopyThenPasteDoublesTheProblemCopyFirst) {
  MakeCollection(3, true);
  host.selection = {2};
  Problem(2).Statement = "B ×" + TallFiller();
  CopyCommand();
  EXPECT_TRUE(Doc().PasteEnabled);
  PasteCommand();
  ASSERT_EQ(ProblemCount(), 4);
  EXPECT_EQ(Order(), "AB ×B ×C");
  EXPECT_EQ(host.layouts.back(), 2);
  EXPECT_EQ(UndoMenuText(), "Undo Paste");
  UndoCommand();
  EXPECT_EQ(ProblemCount(), 3);
}

// With nothing selected, the paste goes first and layout starts from problem 1, whatever the
// scroll position (40 here).
TEST_F(ClipboardTest, PasteWithNothingSelectedGoesFirst) {
  MakeCollection(2);
  clipboard.SetText(BuildClipboardText(MakeRecord("Z", "z")));
  host.scroll = 40;
  PasteCommand();
  EXPECT_EQ(Order(), "ZAB");
  EXPECT_EQ(host.layouts.back(), 1);
}

// The right prefix with nothing well formed after it leaves the order unchanged. Paste is
// disabled, no undo step is made, and exactly one PasteNoProblem message is shown.
TEST_F(ClipboardTest, PasteOfOddTextChangesNothingAndDisablesPaste) {
  MakeCollection(2);
  Doc().PasteEnabled = true;
  clipboard.SetText("GENPROB:NPROB=001:garbage");
  PasteCommand();
  EXPECT_EQ(Order(), "AB");
  EXPECT_FALSE(Doc().PasteEnabled);
  EXPECT_FALSE(Doc().Undo.Available);
  EXPECT_EQ(Messages(), std::vector<std::string>{SharedText("PasteNoProblem")});
}

// At kMaxProblems the paste inserts nothing and says PasteCollectionFull.
TEST_F(ClipboardTest, PasteIntoAFullCollectionDoesNothing) {
  MakeCollection(kMaxProblems);
  clipboard.SetText(BuildClipboardText(MakeRecord("Z", "z")));
  PasteCommand();
  EXPECT_EQ(ProblemCount(), kMaxProblems);
  EXPECT_EQ(Messages(), std::vector<std::string>{SharedText("PasteCollectionFull")});
}

// A clipboard whose holder does not answer in time gives nothing: the paste
// says so and Paste stays enabled for another try; the poll leaves Paste as it
// was. A clipboard without text holds no problem: the paste says that.
TEST_F(ClipboardTest, APasteThatFindsNoProblemSaysWhy) {
  // The clipboard behaves like the memory clipboard while answers is true; otherwise ReadText
  // reports NoAnswer, as a clipboard holder that does not answer in time does.
  struct SlowClipboard : platform::MemoryClipboard {
    platform::ClipboardText ReadText(std::string& out) override {
      return answers ? MemoryClipboard::ReadText(out) : platform::ClipboardText::NoAnswer;
    }
    bool answers = true;
  } slow;
  platform::ScopedClipboard installed(&slow);
  const struct {
    const char* what;
    bool answers;
    const char* message;
    bool pasteStays;
  } cases[] = {
      {"no answer", false, "PasteClipboardNotRead", true},
      {"no text", true, "PasteNoProblem", false},
  };
  MakeCollection(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Messages().clear();
    slow.SetText("x");
    slow.hasText = false;
    slow.answers = c.answers;
    // PollClipboard returns true only when it changes Paste. With no answer, Paste keeps its state
    // and the poll returns false. With no text, an enabled Paste is turned off and the poll
    // returns true, but a disabled one stays off and the poll returns false.
    for (const bool enabled : {true, false}) {
      Doc().PasteEnabled = enabled;
      EXPECT_EQ(PollClipboard(), enabled && !c.pasteStays);
      EXPECT_EQ(Doc().PasteEnabled, enabled && c.pasteStays);
    }
    Doc().PasteEnabled = true;
    PasteCommand();
    EXPECT_EQ(Order(), "AB");
    EXPECT_FALSE(Doc().Undo.Available);
    EXPECT_EQ(Messages(), std::vector<std::string>{SharedText(c.message)});
    EXPECT_EQ(Doc().PasteEnabled, c.pasteStays);
  }
  // Once the clipboard answers again with a problem text, the same paste inserts Z first.
  slow.answers = true;
  slow.SetText(BuildClipboardText(MakeRecord("Z", "z")));
  PasteCommand();
  EXPECT_EQ(Order(), "ZAB");
}

// Cutting the only problem leaves zero problems and signals the empty state once. The clipboard
// still holds that problem, and the undo step is labelled Delete.
TEST_F(ClipboardTest, CutOfTheOnlyProblemLeavesItOnTheClipboardAndTheEmptyState) {
  MakeCollection(1);
  host.selection = {1};
  CutCommand();
  EXPECT_EQ(ProblemCount(), 0);
  EXPECT_EQ(host.emptyStates, 1);
  ProblemRecord r;
  ASSERT_TRUE(ParseClipboardText(clipboard.text, r));
  EXPECT_EQ(r.Statement, "A");
  EXPECT_EQ(UndoMenuText(), "Undo Delete");
}

// The first poll finds nothing pasteable and changes nothing. A problem text flips Paste on, the
// same content again flips nothing, and a malformed text flips Paste off.
TEST_F(ClipboardTest, PollFlipsPasteOnlyWhenTheKindOfContentChanges) {
  EXPECT_FALSE(PollClipboard());
  clipboard.SetText(BuildClipboardText(MakeRecord("S", "T")));
  EXPECT_TRUE(PollClipboard());
  EXPECT_TRUE(Doc().PasteEnabled);
  EXPECT_TRUE(Doc().ToolbarEnabled[Toolbar::Paste]);
  EXPECT_FALSE(PollClipboard());
  clipboard.SetText("GENPROB:NPROB=001:not a problem");
  EXPECT_TRUE(PollClipboard());
  EXPECT_FALSE(Doc().PasteEnabled);
}

// A null ScopedClipboard means the system clipboard is used; the text, × included, comes back byte
// for byte.
TEST_F(ClipboardTest, SystemClipboardKeepsTheTextWithinTheProgram) {
  platform::ScopedClipboard system(nullptr);
  const std::string text = BuildClipboardText(MakeRecord("3 × 4", "12"));
  ASSERT_TRUE(platform::SetClipboardText(text));
  std::string back;
  ASSERT_TRUE(platform::GetClipboardText(back));
  EXPECT_EQ(back, text);
}

// The pictures of a problem travel beside its text in a format of the
// program's own; anything but whole, well-formed data within the limits is
// refused, never read past its end or into another folder.
TEST_F(ClipboardTest, PicturesTravelWholeAndDamagedOnesAreRefused) {
  // One picture holds binary bytes including NUL, CR, LF and 0xFF, one holds no bytes, and one has
  // a non-ASCII name with a blank. All three must decode to the same names and bytes in the same
  // order.
  const std::vector<EmbeddedPicture> pictures = {
      {"fig1.gif", std::string("GIF89a\0\n\r\xFF", 10)}, {"empty.jpg", ""}, {"ñandú 2.png", "\n"}};
  std::string data;
  ASSERT_EQ(EncodeClipboardPictures(pictures, data), ClipboardPictures::Whole);
  std::vector<EmbeddedPicture> back;
  ASSERT_EQ(DecodeClipboardPictures(data, back), ClipboardPictures::Whole);
  ASSERT_EQ(back.size(), pictures.size());
  for (size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].Name, pictures[i].Name);
    EXPECT_EQ(back[i].Bytes, pictures[i].Bytes);
  }

  // Each picture is a name line and a size line, followed by exactly that many bytes with no
  // separator before the next name.
  const std::string head = "OMBRIX PICTURES 1\n";
  // A name is read as markup reads it, without the blanks around it; a size
  // may have leading zeros.
  const struct {
    const char* what;
    std::string data, name, bytes;
  } taken[] = {
      {"a name in blanks", head + "  a b.gif \n3\nabc", "a b.gif", "abc"},
      {"a size with leading zeros", head + "a.gif\n003\nabc", "a.gif", "abc"},
  };
  for (const auto& c : taken) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(DecodeClipboardPictures(c.data, back), ClipboardPictures::Whole);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].Name, c.name);
    EXPECT_EQ(back[0].Bytes, c.bytes);
  }

  std::string tooMany = head;
  // This builds kMaxClipboardPictures + 1 pictures of zero bytes each, one more than allowed.
  for (size_t k = 0; k <= kMaxClipboardPictures; ++k) tooMany += "p" + std::to_string(k) + ".gif\n0\n";
  const struct {
    const char* what;
    std::string data;
  } damaged[] = {
      {"another format", "GIF89a"},
      {"bytes left over", data + "x\nyz"},
      {"a size that is no number", head + "a.gif\n-1\nx"},
      {"no size", head + "a.gif\n\nx"},
      {"a size of eleven digits", head + "a.gif\n10000000000\n"},
      {"a way out of the folder", head + "../a.gif\n1\nx"},
      {"a folder in the name", head + "sub/a.gif\n1\nx"},
      {"a hidden name", head + ".a.gif\n1\nx"},
      {"a name that is not UTF-8", head + "a\xFF.gif\n1\nx"},
      {"an empty name", head + "\n1\nx"},
      {"one name twice", head + "a.gif\n1\nxA.GIF\n1\ny"},
      {"one name twice, once in blanks", head + "a.gif\n1\nx a.gif\n1\ny"},
      {"a name of blanks", head + "   \n1\nx"},
      {"a name too long", head + std::string(kMaxClipboardPictureName + 1, 'a') + "\n1\nx"},
      {"too many pictures", tooMany},
  };
  // Every damaged case is refused rather than read as cut short: a bad size, path parts, a leading
  // dot, invalid UTF-8, empty, blank or over-long names, and names equal once case and blanks are
  // ignored. Too many pictures are refused as well, and encoding refuses more than the limit too.
  for (const auto& c : damaged) EXPECT_EQ(DecodeClipboardPictures(c.data, back), ClipboardPictures::Refused) << c.what;
  EXPECT_EQ(EncodeClipboardPictures(std::vector<EmbeddedPicture>(kMaxClipboardPictures + 1, {"a.gif", ""}), data),
            ClipboardPictures::Refused);
}

// Data that stops before its end, as a transfer that gave up leaves it, did
// not arrive whole: that is not damage. Nothing of it is taken.
TEST_F(ClipboardTest, PicturesThatStopShortDidNotArriveWhole) {
  std::string data;
  // Two pictures are encoded; each case below stops somewhere before their end.
  ASSERT_EQ(EncodeClipboardPictures({{"a.gif", "GIF89a"}, {"b.gif", "xyz"}}, data), ClipboardPictures::Whole);
  const std::string head = "OMBRIX PICTURES 1\n";
  const struct {
    const char* what;
    std::string data;
  } cases[] = {
      {"empty", ""},
      {"inside the first line", "OMBRIX PIC"},
      {"no line end after the name", head + "a.gif"},
      {"after the name's line", head + "a.gif\n"},
      {"inside the size", head + "a.gif\n1"},
      {"a size past the end", head + "a.gif\n5\nabc"},
      {"inside the second picture", data.substr(0, data.size() - 1)},
      {"inside the second name", data.substr(0, data.find("b.gif") + 2)},
      {"a third name begun", data + "x"},
  };
  for (const auto& c : cases) {
    // back starts non-empty, so the test sees that a short read clears it rather than leaving old
    // pictures.
    std::vector<EmbeddedPicture> back = {{"old.gif", "x"}};
    EXPECT_EQ(DecodeClipboardPictures(c.data, back), ClipboardPictures::CutShort) << c.what;
    EXPECT_TRUE(back.empty()) << c.what;
  }
  // Wherever the data stops, it is not whole; only where it stops between two
  // pictures can nobody tell.
  for (size_t n = 0; n < data.size(); ++n) {
    std::vector<EmbeddedPicture> back;
    const ClipboardPictures read = DecodeClipboardPictures(std::string_view(data).substr(0, n), back);
    EXPECT_TRUE(read == ClipboardPictures::CutShort || (read == ClipboardPictures::Whole && back.size() < 2)) << n;
  }
  // Well-formed as far as it goes, or damaged.
  std::vector<EmbeddedPicture> back;
  // "1x" where a size line ends is damage, not a short read, and so is a version-2 header. A name
  // leaving the folder is refused even though its bytes also run short, so damage outranks a cut.
  EXPECT_EQ(DecodeClipboardPictures(head + "a.gif\n1x", back), ClipboardPictures::Refused);
  EXPECT_EQ(DecodeClipboardPictures("OMBRIX PICTURES 2", back), ClipboardPictures::Refused);
  EXPECT_EQ(DecodeClipboardPictures(head + "../a.gif\n5\nabc", back), ClipboardPictures::Refused);
}

// Pictures a collection file could not hold are too large, not damaged: also
// where the data stops short of them, as a transfer of such data may.
TEST_F(ClipboardTest, PicturesLargerThanACollectionFileHoldsAreTooLarge) {
  // The limit is on the total: a.gif's 2 bytes plus b.gif's cap bytes come to cap + 2, over the
  // limit. TooLarge wins once a size is known to pass it, even with the data cut short or the size
  // line unfinished. A size at the cap that is cut short, or digits not yet past the limit, are
  // still CutShort.
  const std::string head = "OMBRIX PICTURES 1\n";
  const std::string over = std::to_string(kMaxClipboardPictureBytes + 1);
  const std::string cap = std::to_string(kMaxClipboardPictureBytes);
  std::vector<EmbeddedPicture> back;
  const struct {
    const char* what;
    std::string data;
    ClipboardPictures read;
  } cases[] = {
      {"one picture past the limit, cut short", head + "a.gif\n" + over + "\nGIF89a", ClipboardPictures::TooLarge},
      {"the second picture passing the limit", head + "a.gif\n2\nxyb.gif\n" + cap + "\n", ClipboardPictures::TooLarge},
      {"one picture past the limit, cut inside its size", head + "a.gif\n" + over, ClipboardPictures::TooLarge},
      {"the second picture passing the limit, cut inside its size", head + "a.gif\n2\nxyb.gif\n" + cap,
       ClipboardPictures::TooLarge},
      {"a picture at the limit, cut short", head + "a.gif\n" + cap + "\nGIF89a", ClipboardPictures::CutShort},
      {"the first digits of a size past the limit", head + "a.gif\n" + over.substr(0, over.size() - 1),
       ClipboardPictures::CutShort},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeClipboardPictures(c.data, back), c.read) << c.what;
}

// A problem whose pictures cannot go with it (too large together, or more
// than the clipboard carries) is copied as text alone, and the copy says why.
TEST_F(ClipboardTest, CopyOfPicturesThatCannotGoSaysWhyAndCopiesTheTextAlone) {
  // big.jpg is resized one byte past the limit. many references kMaxClipboardPictures + 1 small
  // files that exist. Either way the copy shows one message and puts the text alone on the
  // clipboard, with empty data.
  const std::filesystem::path folder = platform::QlTempFolder();
  const std::filesystem::path big = folder / "big.jpg";
  { std::ofstream(big) << "JFIF"; }
  std::filesystem::resize_file(big, kMaxClipboardPictureBytes + 1);
  std::string many = "Many";
  for (size_t i = 0; i <= kMaxClipboardPictures; ++i) {
    const std::string name = "m" + std::to_string(i) + ".gif";
    std::ofstream(folder / name) << "GIF89a";
    many += " #IMG('" + name + "'DXmm=1:DYmm=1:#IMG)";
  }
  const struct {
    const char* what;
    std::string statement;
    const char* message;
  } cases[] = {
      {"too large", "A #IMG('big.jpg'DXmm=10:DYmm=10:#IMG)", "CopyImageTooLarge"},
      {"too many", many, "CopyImageTooMany"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Messages().clear();
    MakeCollection(2);
    Problem(1) = MakeRecord(c.statement, "a");
    host.selection = {1};
    CopyCommand();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], SharedText(c.message));
    EXPECT_EQ(clipboard.text, BuildClipboardText(Problem(1)));
    EXPECT_TRUE(clipboard.data.empty());
  }
}

// Pictures that come damaged, not whole or too large, or that cannot be
// written, are refused with a message: nothing is pasted, nothing can be undone.
TEST_F(ClipboardTest, APasteWhosePicturesCannotBeTakenChangesNothing) {
  // Each case puts the problem text and the program's picture format on the clipboard. Every
  // failure must leave the order AB and no undo step. It must show one message starting with the
  // expected text, and no z.gif may be found afterwards.
  const std::string text = BuildClipboardText(MakeRecord("Z #IMG('z.gif'DXmm=10:DYmm=10:#IMG)", "z"));
  std::string good;
  ASSERT_EQ(EncodeClipboardPictures({{"z.gif", "GIF89a z"}}, good), ClipboardPictures::Whole);
  const struct {
    const char* what;
    std::string data;
    bool diskFull;
    std::string message;
  } cases[] = {
      {"damaged", "OMBRIX PICTURES 1\n../z.gif\n8\nGIF89a z", false, SharedText("PasteImageDamaged")},
      {"too large", "OMBRIX PICTURES 1\nz.gif\n" + std::to_string(kMaxClipboardPictureBytes + 1) + "\nGIF89a z", false,
       SharedText("PasteImageTooLarge")},
      {"not whole", good.substr(0, good.size() - 1), false, SharedText("PasteImageNotWhole")},
      {"none came", "", false, SharedText("PasteImageNotWhole")},
      {"too large, cut short before its size line ends", "OMBRIX PICTURES 1\nz.gif\n" +
       std::to_string(kMaxClipboardPictureBytes + 1), false, SharedText("PasteImageTooLarge")},
      {"disk full", good, true, SharedText("PasteImageNotWritten") + "\r\nz.gif ("},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeCollection(2);
    Messages().clear();
    clipboard.SetTextAndData(text, std::string(kClipboardPicturesFormat), c.data);
    {
      // The FileSizeLimit of 4 is held only inside this block, during the paste, and only in the
      // disk-full case; that message names z.gif followed by an opening parenthesis.
      std::optional<FileSizeLimit> full;
      if (c.diskFull) full.emplace(4);
      PasteCommand();
    }
    EXPECT_EQ(Order(), "AB");
    EXPECT_FALSE(Doc().Undo.Available);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind(c.message, 0), 0u) << Messages()[0];
    EXPECT_TRUE(FindPictureFile("z.gif").empty());
  }
  // Whole pictures paste.
  clipboard.SetTextAndData(text, std::string(kClipboardPicturesFormat), good);
  // With whole data, the statement goes first and z.gif can be found.
  PasteCommand();
  EXPECT_EQ(Order(), "Z #IMG('z.gif'DXmm=10:DYmm=10:#IMG)AB");
  EXPECT_FALSE(FindPictureFile("z.gif").empty());
}

// Text and program data set together both read back, NUL and 0xFF bytes included; setting plain
// text afterwards leaves no data in the format.
TEST_F(ClipboardTest, SystemClipboardCarriesTheProgramsDataBesideTheText) {
  platform::ScopedClipboard system(nullptr);
  const std::string text = BuildClipboardText(MakeRecord("3 × 4", "12"));
  const std::string format(kClipboardPicturesFormat), data("OMBRIX\0\xFF\n", 9);
  ASSERT_TRUE(platform::SetClipboardTextAndData(text, format, data));
  std::string back;
  ASSERT_TRUE(platform::GetClipboardText(back));
  EXPECT_EQ(back, text);
  ASSERT_TRUE(platform::GetClipboardData(format, back));
  EXPECT_EQ(back, data);
  // A text put there later replaces both.
  ASSERT_TRUE(platform::SetClipboardText("other"));
  EXPECT_FALSE(platform::GetClipboardData(format, back));
}

}  // namespace

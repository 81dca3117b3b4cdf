// The collection file's bytes: reading, writing, round trips and hostile files.
#include <gtest/gtest.h>

#include <map>

#include "document/col_format.h"
#include "tests/document/col_samples.h"
#include "tests/document/document_fixture.h"
#include "tests/test_support.h"

namespace {

using namespace col_samples;
namespace fs = std::filesystem;

// Puts `value` between the header tag's opening and closing tags.
void SetHeaderValue(HandFile& f, const std::string& tag, const std::string& value) {
  // Skips the '#', the tag and the '(': for "POSSOL", the value starts 6 + 2 = 8 characters past
  // the match. The tag must be present in settings, as every tag set by the tests below is in
  // Sample().
  const size_t open = f.settings.find("#" + tag + "(") + tag.size() + 2;
  // Replaces everything up to the closing tag, so an old value of any length gives way, e.g. " 11"
  // in POSNUMPAG becomes " 7".
  f.settings.replace(open, f.settings.find("#" + tag + ")") - open, value);
}

// Adds to DocumentTest the picture lookup and the write helper that the tests below share.
class ColFormatTest : public DocumentTest {
 protected:
  // The sample's pictures in a folder of their own, for the writer to find.
  PictureLookup SampleLookup() {
    // Sample's pictures are copied under the test's folder, so the writer reads them from files
    // rather than from the parsed collection.
    const fs::path folder = Folder() / "pictures";
    for (const Picture& p : Sample().pictures) testing_support::WriteFile(folder / p.name, p.bytes);
    // The folder is captured by value and checked on each call, so the lookup sees files written
    // after it is made; an empty path tells the writer the picture is missing.
    return [folder](const std::string& name) {
      const fs::path p = folder / name;
      return fs::exists(p) ? p : fs::path();
    };
  }

  // Only Header and Problems go to the writer; picture bytes come through the lookup, so the
  // parsed Pictures never reach the output directly.
  ColWriteResult Write(const ParsedCollection& c, const PictureLookup& lookup) {
    return BuildCollectionBytes(c.Header, c.Problems, lookup);
  }
};

// The hand-built file is the reference: its Windows-1252 bytes must read as the texts below and
// write back byte for byte.
TEST_F(ColFormatTest, HandWrittenFileReadsWithItsNonAsciiTextsAndWritesBackTheSameBytes) {
  const std::string bytes = Sample().Build();
  ParsedCollection c;
  std::string why;
  ASSERT_TRUE(ParseCollectionBytes(bytes, c, &why)) << why;
  const CollectionHeader& h = c.Header;
  EXPECT_EQ(h.PRETIT, "Año 3, 20 °C");
  EXPECT_EQ(h.TITULO, "Fractions × and ÷");
  EXPECT_EQ(h.POSTI1, "Name:");
  // Sample's settings hold no POSTI2 tag, so it reads as empty.
  EXPECT_EQ(h.POSTI2, "");
  EXPECT_EQ(h.POSNUMPAG, 11);
  EXPECT_EQ(h.COLRESPRO, 16777215);
  EXPECT_TRUE(h.ORDENA);
  EXPECT_EQ(h.POSSOL, 3);
  EXPECT_EQ(h.PROSUF, ")");
  // Two parameter lines give two problems.
  EXPECT_EQ(h.ProblemCount, 2);
  ASSERT_EQ(c.Problems.size(), 2u);
  EXPECT_EQ(c.Problems[1].ModuleName, "ANEU_FISI_CIN");
  // The rebuilt code matches the 16 digits given to the second parameter line.
  EXPECT_EQ(BuildProblemCode(c.Problems[1]), "0020030004020201");
  // Statements keep their &LF and #IMG markup as stored.
  EXPECT_EQ(c.Problems[0].Statement, "3 × 4 = ?&LF#IMG('zeta.jpg'#IMG)");
  EXPECT_EQ(c.Problems[1].Statement, "18 ÷ 3, señor, 20 °C #IMG('Alpha.gif'#IMG)&LF");
  EXPECT_EQ(c.Problems[1].Solution, "6&LF");
  // Pictures come in the directory's order, Alpha.gif then zeta.jpg, even though the first
  // statement names zeta.jpg.
  ASSERT_EQ(c.Pictures.size(), 2u);
  EXPECT_EQ(c.Pictures[0].Name, "Alpha.gif");
  // Bytes holding zeros and 0xFF come through unchanged.
  EXPECT_EQ(c.Pictures[1].Bytes, Sample().pictures[1].bytes);

  const ColWriteResult back = Write(c, SampleLookup());
  ASSERT_EQ(back.kind, ColWriteResult::Ok) << back.Detail;
  EXPECT_EQ(back.Bytes, bytes);
}

TEST_F(ColFormatTest, EmptyAndBlankTitlesAreLeftOutAndReadBackEmpty) {
  HandFile f = Sample();
  ParsedCollection c;
  ASSERT_TRUE(ParseCollectionBytes(f.Build(), c));
  // Three blanks count as blank, like the empty strings below.
  c.Header.PRETIT = "   ";
  c.Header.TITULO = "";
  c.Header.POSTI1 = "";
  // With no #IMG left in any statement, the file gets no pictures.
  c.Problems[0].Statement = "no pictures";
  c.Problems[1].Statement = "none here";
  const ColWriteResult w = Write(c, SampleLookup());
  ASSERT_EQ(w.kind, ColWriteResult::Ok);
  // PRETIT and POSTI1 are left out altogether, while the empty TITULO keeps its pair of tags right
  // after the parameter block.
  EXPECT_NE(w.Bytes.find("#PROPARAM)#TITULO(#TITULO)#POSNUMPAG("), std::string::npos);
  // Without pictures, the directory position stays eight zeros.
  EXPECT_NE(w.Bytes.find("#BINDIR(00000000#BINDIR)"), std::string::npos);
  // "#PRO002)" is eight bytes, so the file ends exactly at the last block's closing tag.
  EXPECT_EQ(w.Bytes.substr(w.Bytes.size() - 8), "#PRO002)");  // nothing after the last block
  ParsedCollection back;
  ASSERT_TRUE(ParseCollectionBytes(w.Bytes, back));
  EXPECT_EQ(back.Header.PRETIT, "");
  EXPECT_EQ(back.Header.TITULO, "");
  EXPECT_EQ(back.Header.POSTI1, "");
}

TEST_F(ColFormatTest, PicturesAreStoredOnceInAlphabeticalOrderWithTheirNamesWhole) {
  const fs::path folder = Folder() / "pics";
  // 28 + 4 = 32 characters, filling the directory's name field with nothing to cut.
  const std::string longName = std::string(28, 'q') + ".jpg";  // the directory's 32 characters
  for (const std::string name : {"c.jpg", "a.jpg", "B.jpg", longName.c_str()})
    testing_support::WriteFile(folder / name, "bytes of " + name);
  ParsedCollection c;
  ASSERT_TRUE(ParseCollectionBytes(Sample().Build(), c));
  // c.jpg is named twice but must be stored once.
  c.Problems[0].Statement = "#IMG('c.jpg'#IMG) #IMG('a.jpg'#IMG) #IMG('c.jpg'#IMG)";
  c.Problems[1].Statement = "#IMG('B.jpg'#IMG)";
  c.Problems[1].Solution = "#IMG('" + longName + "'#IMG)";
  // This lookup returns a path without checking it; all four files exist.
  const ColWriteResult w = Write(c, [&](const std::string& n) { return folder / n; });
  ASSERT_EQ(w.kind, ColWriteResult::Ok);
  ParsedCollection back;
  ASSERT_TRUE(ParseCollectionBytes(w.Bytes, back));
  ASSERT_EQ(back.Pictures.size(), 4u);
  // The order a, B, c shows that case is ignored: by byte value 'B' (0x42) would sort before 'a'
  // (0x61).
  EXPECT_EQ(back.Pictures[0].Name, "a.jpg");
  EXPECT_EQ(back.Pictures[1].Name, "B.jpg");
  EXPECT_EQ(back.Pictures[2].Name, "c.jpg");
  EXPECT_EQ(back.Pictures[3].Name, longName);
  EXPECT_EQ(back.Pictures[3].Bytes, "bytes of " + longName);
}

// Each case changes one field of a good parse. The writer must refuse it with the listed kind and
// return no bytes.
TEST_F(ColFormatTest, WriterRefusesWhatWouldNotReadBackOrCannotBeStored) {
  ParsedCollection base;
  ASSERT_TRUE(ParseCollectionBytes(Sample().Build(), base));
  const PictureLookup lookup = SampleLookup();
  // 29 + 4 = 33 characters, one past the field.
  const std::string longName = std::string(29, 'q') + ".jpg";  // past the directory's 32 characters
  // Written after SampleLookup() ran; the lookup still finds it, so the refusal is about the
  // length and not a missing file.
  testing_support::WriteFile(Folder() / "pictures" / longName, "JFIF");
  struct Case {
    const char* what;
    std::function<void(ParsedCollection&)> change;
    ColWriteResult::Kind kind;
  } cases[] = {
      {"title holding a closing tag", [](ParsedCollection& c) { c.Header.TITULO = "A#TITULO)B"; },
       ColWriteResult::TagInText},
      {"prefix holding the picture tag", [](ParsedCollection& c) { c.Header.PROPRE = "#BINDIR(12"; },
       ColWriteResult::TagInText},
      {"suffix closing the header", [](ParsedCollection& c) { c.Header.PROSUF = ")#CABECERA)"; },
       ColWriteResult::TagInText},
      {"title holding the tag of a missing pre-title",
       [](ParsedCollection& c) {
         // With PRETIT empty, the writer leaves its tags out, yet "#PRETIT)" in the title is still
         // refused.
         c.Header.PRETIT = "";
         c.Header.TITULO = "x#PRETIT)y";
       },
       ColWriteResult::TagInText},
      {"statement holding the picture directory's tag",
       [](ParsedCollection& c) { c.Problems[1].Statement = "#BINDIR(1"; }, ColWriteResult::TagInText},
      {"statement holding the solution tag", [](ParsedCollection& c) { c.Problems[0].Statement = "x#SOL(y"; },
       ColWriteResult::TagInText},
      {"solution holding its block's end", [](ParsedCollection& c) { c.Problems[0].Solution = "#PRO001)"; },
       ColWriteResult::TagInText},
      {"character outside the code page", [](ParsedCollection& c) { c.Problems[1].Solution = "x ≤ 3"; },
       ColWriteResult::CharNotInFile},
      {"Greek letter in a title", [](ParsedCollection& c) { c.Header.POSTI2 = "α"; }, ColWriteResult::CharNotInFile},
      {"control character", [](ParsedCollection& c) { c.Header.TITULO = std::string("a\0b", 3); },
       ColWriteResult::CharNotInFile},
      {"picture nowhere", [](ParsedCollection& c) { c.Problems[0].Statement = "#IMG('gone.jpg'#IMG)"; },
       ColWriteResult::PictureMissing},
      {"picture outside the folders", [](ParsedCollection& c) { c.Problems[0].Statement = "#IMG('../x.jpg'#IMG)"; },
       ColWriteResult::PictureMissing},
      {"picture name the directory would cut",
       [&longName](ParsedCollection& c) { c.Problems[1].Solution = "#IMG('" + longName + "'#IMG)"; },
       ColWriteResult::PictureNameTooLong},
  };
  for (const Case& c : cases) {
    // Each case works on a fresh copy, so changes never pile up from one case to the next.
    ParsedCollection changed = base;
    c.change(changed);
    const ColWriteResult w = Write(changed, lookup);
    EXPECT_EQ(w.kind, c.kind) << c.what;
    EXPECT_TRUE(w.Bytes.empty()) << c.what;
  }
  // The untouched base still writes, so each refusal above comes from its own change.
  EXPECT_EQ(Write(base, lookup).kind, ColWriteResult::Ok);
}

// Every hostile file must be refused, and the reader must give a reason.
TEST_F(ColFormatTest, HostileFilesAreRefused) {
  const std::string good = Sample().Build();
  // Builds a fresh Sample for each change, so each case differs from the good file in one part.
  auto with = [](std::function<void(HandFile&)> change) {
    HandFile f = Sample();
    change(f);
    return f.Build();
  };
  std::string lower = good;
  // "#CABECERA(" is ten bytes; only the first tag is lowered.
  lower.replace(0, 10, "#cabecera(");
  // A map keyed by description, so each key must be unique or one case would replace another.
  std::map<std::string, std::string> cases = {
      {"empty", ""},
      {"truncated in the header", good.substr(0, 150)},
      {"truncated in the blocks", good.substr(0, good.find("#PRO002)"))},
      {"truncated in the picture data", good.substr(0, good.size() - 5)},
      {"parameter block of 101", with([](HandFile& f) { f.paramLines[1].pop_back(); })},
      {"parameter block of 103", with([](HandFile& f) { f.paramLines[1] += " "; })},
      {"no parameter lines", with([](HandFile& f) { f.paramLines.clear(); })},
      {"501 parameter lines", with([](HandFile& f) {
         // One line more than the reader accepts.
         f.paramLines.assign(501, ParamLine("ANEU_MATE_NRP", "0010120345040101", 1));
       })},
      {"letters in a parameter", with([](HandFile& f) { f.paramLines[0].replace(82, 1, "x"); })},
      {"picture name with a folder", with([](HandFile& f) { f.pictures[0].name = "../../evil.jpg"; })},
      {"picture name with a backslash", with([](HandFile& f) { f.pictures[0].name = "..\\evil.jpg"; })},
      {"hidden picture name", with([](HandFile& f) { f.pictures[1].name = ".bashrc"; })},
      {"directory past the end", with([](HandFile& f) { f.bindirOverride = "99999999"; })},
      {"directory inside the header", with([](HandFile& f) { f.bindirOverride = "20      "; })},
      {"directory position not a number", with([](HandFile& f) { f.bindirOverride = "12x45678"; })},
      // Longer than the directory's eight digits: refused before it is converted.
      {"directory position of 20 digits", with([](HandFile& f) { f.bindirOverride = "99999999999999999999"; })},
      {"directory position of 9 digits, no pictures", with([](HandFile& f) {
         // Nine zeros are refused for their length alone, even though the value is zero and no
         // pictures are expected.
         f.pictures.clear();
         f.bindirOverride = "000000000";
       })},
      {"directory position of 400 digits, no pictures", with([](HandFile& f) {
         f.pictures.clear();
         // Four hundred digits fit no integer type, so the length check must come first.
         f.bindirOverride = "1" + std::string(399, '0');
       })},
      {"broken directory entry", with([](HandFile& f) { f.firstPositionShift = 5; })},
      {"missing problem block", with([](HandFile& f) { f.blocks = f.blocks.substr(0, f.blocks.find("#PRO002(")); })},
      {"block without its solution", with([](HandFile& f) { f.blocks = "#PRO001(#ENU(x#ENU)#PRO001)#PRO002(#ENU(y#ENU)#SOL(z#SOL)#PRO002)"; })},
      {"missing colour", with([](HandFile& f) {
         // Erases the tag together with its value, leaving no COLRESPRO at all.
         f.settings.erase(f.settings.find("#COLRESPRO("), std::string("#COLRESPRO( 16777215#COLRESPRO)").size());
       })},
      {"header number beyond any integer", with([](HandFile& f) {
         // "#PAGINI( 1" is ten bytes, so the value becomes " 1e300".
         f.settings.replace(f.settings.find("#PAGINI( 1"), 10, "#PAGINI( 1e300");
       })},
      {"tags in lower case", lower},
      {"bytes that are not text", with([](HandFile& f) { f.blocks.replace(f.blocks.find("12&LF"), 1, std::string(1, '\0')); })},
      {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR#CABECERA)", 25)},
  };
  // The last picture's length is checked against the data: make it run past the end.
  std::string pastEnd = good;
  const size_t entry = pastEnd.find("zeta.jpg");
  pastEnd.replace(entry + 40, 8, "999     ");
  cases["picture length past the end"] = pastEnd;

  // The directory must account for the picture data exactly.
  auto lengthOf = [&good](const std::string& picture, const std::string& length) {
    std::string bytes = good;
    bytes.replace(bytes.find(picture) + 40, 8, length);
    return bytes;
  };
  cases["first picture's length 0, shifting the next"] = lengthOf("Alpha.gif", "0       ");
  cases["first picture's length too long"] = lengthOf("Alpha.gif", "13      ");
  cases["last picture's length 0"] = lengthOf("zeta.jpg", "0       ");
  cases["bytes after the picture data"] = good + "trailing";
  cases["junk after the directory tag"] = with([](HandFile& f) { f.settings += "junk"; });
  cases["text after the last block"] = with([](HandFile& f) { f.blocks += "#ENU(stray#ENU)"; });
  cases["an extra problem block"] = with([](HandFile& f) { f.blocks += "#PRO003(#ENU(x#ENU)#SOL(y#SOL)#PRO003)"; });
  // Without pictures, the file ends at the last block, so one extra byte is text after it.
  std::string noPictures = with([](HandFile& f) { f.pictures.clear(); });
  cases["text after the last block, no pictures"] = noPictures + "x";

  // A header number is read from its text as a whole: one that does not fit a
  // 32-bit number is refused however it is written, and so is one followed by
  // anything but blanks.
  const std::pair<const char*, std::string> badNumbers[] = {
      {"PAGINI", " 1e308"},           {"PAGINI", " 1e400"},   {"PROINI", "1" + std::string(399, '0')},
      {"PROINI", " 1e-400"},          {"POSSOL", "\t 7 junk"}, {"POSSOL", " 7 junk"},
      {"COLRESPRO", "0x10"},          {"COLRESPRO", " 99999999999"}, {"POSNUMPAG", ""},
      {"POSNUMPAG", " -"},            {"ORDENA", "."},        {"ORDENA", "1,5"},
      {"PAGINI", "--1"},              {"PAGINI", "1.2.3"},
  };
  // Each entry replaces one header value in a fresh Sample. The key keeps only the first 20
  // characters, so the 400-digit value stays readable.
  for (const auto& number : badNumbers) {
    const std::string tag = number.first, value = number.second;
    // The lambda captures tag and value by reference. This works because with() runs it before the
    // loop moves on.
    cases[tag + " of \"" + value.substr(0, 20) + "\""] = with([&](HandFile& f) { SetHeaderValue(f, tag, value); });
  }

  // A file that fails without a reason would still fail this test.
  for (const auto& [what, bytes] : cases) {
    ParsedCollection out;
    std::string why;
    EXPECT_FALSE(ParseCollectionBytes(bytes, out, &why)) << what;
    EXPECT_FALSE(why.empty()) << what;
  }
}

// What other programs leave in a file that the program wrote still opens.
TEST_F(ColFormatTest, SpacingAfterTheBlocksAndUndecodablePictureBytesAreKept) {
  // Blanks and line breaks after the last block come before the directory. Build counts them when
  // it places the pictures, so positions still match.
  HandFile spaced = Sample();
  spaced.blocks += "\r\n  \r\n\t";
  HandFile noPictures = Sample();
  noPictures.pictures.clear();
  // Build recomputes lengths and positions from the ten new bytes, so the directory stays
  // consistent with the shorter data.
  HandFile garbled = Sample();
  garbled.pictures[0].bytes = "no picture";
  const std::pair<const char*, std::string> cases[] = {
      {"spacing before the directory", spaced.Build()},
      {"spacing at the end, no pictures", noPictures.Build() + "\r\n \r\n"},
      {"picture bytes no loader reads", garbled.Build()},
  };
  for (const auto& [what, bytes] : cases) {
    ParsedCollection c;
    std::string why;
    ASSERT_TRUE(ParseCollectionBytes(bytes, c, &why)) << what << ": " << why;
    EXPECT_EQ(c.Problems.size(), 2u) << what;
    EXPECT_EQ(c.Problems[1].Solution, "6&LF") << what;
  }
  // The garbled bytes are kept as they are; the reader does not check them as pictures.
  ParsedCollection c;
  ASSERT_TRUE(ParseCollectionBytes(garbled.Build(), c));
  ASSERT_EQ(c.Pictures.size(), 2u);
  EXPECT_EQ(c.Pictures[0].Bytes, "no picture");
  EXPECT_EQ(c.Pictures[1].Bytes, Sample().pictures[1].bytes);
}

TEST_F(ColFormatTest, HeaderValuesOutsideTheirRangesAreClamped) {
  HandFile f = Sample();
  auto set = [&f](const std::string& tag, const std::string& value) { SetHeaderValue(f, tag, value); };
  set("POSNUMPAG", " 7");
  set("COLRESPRO", "-5");
  set("POSSOL", " 9");
  set("PAGINI", " 123456789");
  set("PROINI", "12.6");
  set("ORDENA", "2");
  // Out-of-range values read as fixed values instead of failing. PAGINI 123456789 stops at 999999,
  // and PROINI 12.6 rounds to 13 rather than being cut to 12.
  ParsedCollection c;
  ASSERT_TRUE(ParseCollectionBytes(f.Build(), c));
  EXPECT_EQ(c.Header.POSNUMPAG, 0);
  EXPECT_EQ(c.Header.COLRESPRO, 16777215);
  EXPECT_EQ(c.Header.POSSOL, 3);
  EXPECT_EQ(c.Header.PAGINI, 999999);
  EXPECT_EQ(c.Header.PROINI, 13);
  EXPECT_FALSE(c.Header.ORDENA);
}

// The forms a header number takes in files this program and its forerunners
// wrote, and in files edited by hand, still read.
TEST_F(ColFormatTest, HeaderNumbersWrittenWithBlanksSignsZerosOrAPointRead) {
  // A pointer to member lets one loop check a different int field in each case.
  const struct {
    const char* tag;
    const char* text;
    int CollectionHeader::*field;
    int value;
  } cases[] = {
      {"PAGINI", " 5", &CollectionHeader::PAGINI, 5},
      {"PAGINI", "-5", &CollectionHeader::PAGINI, -5},
      {"PAGINI", "5", &CollectionHeader::PAGINI, 5},
      {"PAGINI", "+5  ", &CollectionHeader::PAGINI, 5},
      {"PAGINI", " 2147483647", &CollectionHeader::PAGINI, 999999},
      {"PAGINI", "-2147483647", &CollectionHeader::PAGINI, -999999},
      {"PROINI", " 000000000000012", &CollectionHeader::PROINI, 12},
      {"PROINI", " 12.", &CollectionHeader::PROINI, 12},
      {"PROINI", " .6", &CollectionHeader::PROINI, 1},
      {"PROINI", "-0", &CollectionHeader::PROINI, 0},
      {"COLRESPRO", " 16777215", &CollectionHeader::COLRESPRO, 16777215},
      {"COLRESPRO", " 255", &CollectionHeader::COLRESPRO, 255},
      {"POSNUMPAG", " 13", &CollectionHeader::POSNUMPAG, 13},
      {"POSSOL", " 0", &CollectionHeader::POSSOL, 0},
  };
  // Each case starts from a fresh Sample, so only one header value differs. " .6" rounds to 1, and
  // 2147483647 stops at 999999.
  for (const auto& c : cases) {
    HandFile f = Sample();
    SetHeaderValue(f, c.tag, c.text);
    ParsedCollection parsed;
    std::string why;
    ASSERT_TRUE(ParseCollectionBytes(f.Build(), parsed, &why)) << c.tag << " \"" << c.text << "\": " << why;
    // .* reads the field the case names.
    EXPECT_EQ(parsed.Header.*c.field, c.value) << c.tag << " \"" << c.text << "\"";
  }
}

}  // namespace

// Markup that no generator writes but a damaged file or a careless hand can:
// the renderer draws what it can, marks what it cannot, and every number that
// reaches the canvas is a finite one. (The corpus under fuzz/render/ holds more
// such samples; a test replays it.)
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "platform/program_env.h"
#include "tests/render/render_fixture.h"

namespace {

// Every tag of the language.
std::vector<std::string> AllTags() {
  std::vector<std::string> tags = {"#RAD(", "#SQR(", "#CUR(", "#TDX(", "#TDU(", "#TDD(", "#REC(", "#VEC(", "#VED(",
                                   "#SEG(", "#UDL(", "#SED(", "#AND(", "#ARC(", "#DOL(", "#CDE(", "#CDI(", "#INT(",
                                   "#IMG(", "#UDB(", "#BCV(", "#BCH(", "#NES(", "#POT(", "#EXP(", "#COC(", "#DDL(",
                                   "#SPB(", "#ATX(", "#TST(", "#RWS(", "#CEQ("};
  for (char n = '3'; n <= '9'; ++n)
    for (char o : std::string("VLID")) tags.push_back(std::string("#A") + n + o + "(");
  return tags;
}

std::string Close(const std::string& tag) { return tag.substr(0, 4) + ")"; }

void ExpectSane(const RecordingCanvas& c) {
  for (const DrawOp& op : c.ops) {
    ASSERT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) && std::isfinite(op.y2))
        << op.kind << " " << op.text;
    ASSERT_GT(op.font.Size, 0);
    ASSERT_LE(op.font.Size, 144 * 2);  // symbols and integral signs take twice the size
    ASSERT_GE(op.penWidth, 1);
  }
}

std::string Nested(const std::string& open, const std::string& middle, const std::string& close, int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  s += middle;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

}  // namespace

TEST(HostileMarkup, EmptyOrUnclosedConstructsOfEveryTag) {
  for (const std::string& tag : AllTags()) {
    SCOPED_TRACE(tag);
    {
      // Empty: drawn as such, and the line goes on after it.
      RenderFixture f;
      f.Render("a" + tag + Close(tag) + "b");
      ExpectSane(f.canvas);
      const std::string text = f.canvas.PrintedText();
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(text.front(), 'a');
      EXPECT_EQ(text.back(), 'b');
    }
    for (const std::string& rest : {std::string("x"), std::string(), tag + "(" + Close(tag)}) {
      RenderFixture f;
      f.Render("a" + tag + rest);
      ExpectSane(f.canvas);
      EXPECT_FALSE(f.result.Overflowed);
    }
  }
}

TEST(HostileMarkup, FiveThousandLevelsStopAtTheLimitAndTheLineGoesOn) {
  const struct {
    const char* open;
    const char* close;
  } kinds[] = {
      {"#SQR(", "#SQR)"},
      {"#COC(", "#N)(1#COC)"},
      {"#ATX(", "#T)(b#ATX)"},
      {"#NES(()", "#NES)"},
      {"#A6V(S#R1(", "#R1)#A6V)"},
      {"#UDB(CSS#R1(", "#R1)#UDB)"},
      {"#CEQ(2'A = B'#A21(", "#A21)#A22(1#A22)#A23(2#A23)#CEQ)"},
      {"#RWS(L#RW1(", "#RW1)#RWS)"},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.open);
    RenderFixture f(1e6, 1e6);
    f.Render("a" + Nested(k.open, "x", k.close, 5000) + "z");
    ExpectSane(f.canvas);
    const std::string text = f.canvas.PrintedText();
    EXPECT_NE(text.find("*ERROR*"), std::string::npos);
    EXPECT_EQ(text.back(), 'z');
  }
}

TEST(HostileMarkup, AbsurdNumbersAreKeptInRange) {
  for (const char* text : {
           "&FS=1e308:a&FS=-5:b&FS=0:c&FS=99999999999999999999999999:d",
           "&SP=1e300:a&SP=-1e300:b",
           "&BC=Rojo:&FF=REC,1e308,1e308:a&FF=REC,-1,-1:b",
           "&LSAN=1e308:indented",
           "#IMG('x'DXmm=1e308:DYmm=-1e308:#IMG)#IMG('x'DXmm=-5:DYmm=0:#IMG)",
           "&FC=999999999999;-5;1e400:a&FC=1e30:b",
           "&FS=1e308:#A9D(SSSSSSSSS#R1(1#R1)#R5(5#R5)#A9D)#UDB(CTT#R1(a#R1)#R2(b#R2)#UDB)#ATX(a#T)(b#ATX)"
           "#CEQ(9'A + B + C + D == E + F + G + H'#CEQ)",
           "1&E99999999999999999999999 2&E+1e308",
       }) {
    SCOPED_TRACE(text);
    RenderFixture f;
    f.Render(text);
    ExpectSane(f.canvas);
  }
}

TEST(HostileMarkup, PictureNamesNeverLeaveThePictureFolders) {
  // A real picture beside the folders the markup may name.
  const std::filesystem::path outside = platform::TempFolder() / "outside.png";
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::green);
  ASSERT_TRUE(image.save(QString::fromStdString(outside.string()), "PNG"));
  for (const std::string& name :
       {std::string("../outside.png"), std::string("..\\outside.png"), outside.string(),
        std::string("qltemp/../../outside.png"), std::string(".."), std::string(5000, 'a')}) {
    SCOPED_TRACE(name);
    RenderFixture f;
    f.Render("#IMG('" + name + "'DXmm=10:DYmm=10:#IMG)");
    ExpectSane(f.canvas);
    EXPECT_TRUE(f.canvas.Of(DrawOp::Picture).empty());
    EXPECT_EQ(f.canvas.Of(DrawOp::Fill).size(), 1u);  // the grey placeholder
  }
}

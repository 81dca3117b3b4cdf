// Reading a collection file. Everything is checked before anything is kept:
// a file either reads whole and consistent or is refused.
#include <cmath>
#include <limits>

#include "core/pictures/picture_files.h"
#include "core/text/cp1252.h"
#include "core/text/text_util.h"
#include "document/col_format.h"
#include "document/col_tags.h"
#include "platform/digits.h"

namespace {

using std::string_view;

// Reads one collection file into a ParsedCollection in a fixed order: the header tag, the
// parameter block that fixes how many problems follow, the settings tags, the picture directory,
// and then the problem blocks. Any check may end the run with Fail, which leaves the result partly
// filled.
class Reader {
 public:
  Reader(string_view bytes, ParsedCollection& out, std::string* reason) : bytes_(bytes), out_(out), reason_(reason) {}

  bool Run() {
    if (!col::StartsWith(bytes_, col::kHeaderOpen)) return Fail("the file does not begin with the header tag");
    const size_t headerEnd = bytes_.find(col::kHeaderClose);
    if (headerEnd == string_view::npos) return Fail("the header's closing tag is missing");
    string_view header = bytes_.substr(col::kHeaderOpen.size(), headerEnd - col::kHeaderOpen.size());
    const size_t bodyStart = headerEnd + col::kHeaderClose.size();

    if (!col::StartsWith(header, col::kParamOpen)) return Fail("the problem parameters are missing");
    const size_t paramEnd = header.find(col::kParamClose);
    if (paramEnd == string_view::npos) return Fail("the problem parameters are not closed");
    if (!ReadParameters(header.substr(col::kParamOpen.size(), paramEnd - col::kParamOpen.size()))) return false;
    string_view rest = header.substr(paramEnd + col::kParamClose.size());
    if (!ReadSettings(rest)) return false;

    // Without a directory the text runs to the end of the file. ReadPictures moves textEnd back to
    // the directory's start, so the text check below never sees the pictures' binary bytes.
    size_t textEnd = bytes_.size();
    if (!ReadPictures(bodyStart, textEnd)) return false;
    if (!IsText(bytes_.substr(0, textEnd))) return Fail("the text holds bytes that are not text");
    // Blanks around the body are dropped, and ReadProblems then wants each block at the very start
    // of what is left.
    return ReadProblems(col::TrimBlanks(bytes_.substr(bodyStart, textEnd - bodyStart)));
  }

  // Blanks, tabs and line ends: what an editor may leave after the last block.
  static bool OnlySpacing(string_view s) {
    for (char c : s)
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
  }

 private:
  // Records the reason only when the caller asked for one, and gives false, so each check can end
  // with return Fail(...).
  bool Fail(const char* why) {
    if (reason_) *reason_ = why;
    return false;
  }

  // Tab, CR and LF are the only control characters a collection's text holds.
  static bool IsText(string_view s) {
    for (unsigned char c : s)
      if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
  }

  // One kParamLine-sized line per problem: the module name in its first 80 bytes, then 16 digits
  // of problem code. An empty block or a partial line is refused, so a file holds at least one
  // problem. The line count sets the size of Problems, and ReadProblems reads that many blocks.
  bool ReadParameters(string_view block) {
    if (block.empty() || block.size() % col::kParamLine != 0) return Fail("the parameter block has a wrong length");
    const size_t lines = block.size() / col::kParamLine;
    if (lines > static_cast<size_t>(kMaxProblems)) return Fail("the file holds more problems than a collection can");
    out_.Problems.resize(lines);
    for (size_t j = 0; j < lines; ++j) {
      const string_view line = block.substr(j * col::kParamLine, col::kParamLine);
      const string_view code = line.substr(80, 16);
      if (!platform::AllDigits(code)) return Fail("a problem parameter is not a number");
      ProblemRecord& r = out_.Problems[j];
      r.ModuleName = txt::Trim(txt::Cp1252ToUtf8(line.substr(0, 80)));
      ApplyProblemCode(r, std::string(code));
    }
    out_.Header.ProblemCount = static_cast<int>(lines);
    return true;
  }

  // The value of the tag at the start of `rest`; a missing closing tag gives
  // found = false. A closing tag without its opening tag in place is refused.
  bool Tag(string_view& rest, string_view name, bool required, string_view& value, bool& found) {
    const std::string open = "#" + std::string(name) + "(";
    const std::string close = "#" + std::string(name) + ")";
    found = false;
    // The closing tag is searched for anywhere in rest, but the opening tag must stand at its very
    // start. Tags therefore come in the order ReadSettings asks for them, with nothing between
    // them. A missing optional tag leaves rest untouched for the next one.
    const size_t c = rest.find(close);
    if (c == string_view::npos) {
      if (required) return Fail("a required header tag is missing");
      return true;
    }
    if (!col::StartsWith(rest, open) || c < open.size()) return Fail("a header tag stands out of place");
    value = rest.substr(open.size(), c - open.size());
    rest.remove_prefix(c + close.size());
    found = true;
    return true;
  }

  bool Text(string_view& rest, string_view name, bool required, std::string& field) {
    string_view value;
    bool found;
    if (!Tag(rest, name, required, value, found)) return false;
    field = found ? txt::Cp1252ToUtf8(value) : std::string();
    return true;
  }

  // A header number as the writer puts it (" 12", "-3") or as it may have
  // been edited: blanks around an optional sign and digits with at most one
  // decimal point. Anything else is refused before it is converted, and so is
  // a whole part of more digits than a 32-bit number holds, however it is written.
  static bool NumberText(string_view s, bool& tooLong) {
    s = col::TrimBlanks(s);
    tooLong = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    const size_t point = s.find('.');
    string_view whole = s.substr(0, point);
    const string_view fraction = point == string_view::npos ? string_view() : s.substr(point + 1);
    // A sign or a point alone, or nothing at all, is no number.
    if (whole.empty() && fraction.empty()) return false;
    if ((!whole.empty() && !platform::AllDigits(whole)) || (!fraction.empty() && !platform::AllDigits(fraction))) return false;
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    tooLong = whole.size() > kIntDigits;
    return true;
  }
  static constexpr size_t kIntDigits = 10;  // 2147483647

  bool Number(string_view& rest, string_view name, double& field) {
    string_view value;
    bool found;
    if (!Tag(rest, name, true, value, found)) return false;
    bool tooLong;
    if (!NumberText(value, tooLong)) return Fail("a header number is not a number");
    if (tooLong) return Fail("a header number is out of range");
    field = txt::Val(value);
    // Ten digits can still pass the int range: 9999999999 passes NumberText and is refused here. A
    // value that is kept is rounded to a whole number.
    if (!std::isfinite(field) || std::fabs(field) > std::numeric_limits<int>::max())
      return Fail("a header number is out of range");
    field = static_cast<double>(txt::RoundToLong(field));
    return true;
  }

  static int Clamp(double v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : static_cast<int>(v); }

  bool ReadSettings(string_view rest) {
    CollectionHeader& h = out_.Header;
    double posnumpag, colrespro, ordena, pagini, possol, proini;
    // The tags must come in this order. PRETIT, POSTI1 and POSTI2 may be missing; the rest are
    // required.
    if (!Text(rest, "PRETIT", false, h.PRETIT) || !Text(rest, "TITULO", true, h.TITULO) ||
        !Text(rest, "POSTI1", false, h.POSTI1) || !Text(rest, "POSTI2", false, h.POSTI2) ||
        !Number(rest, "POSNUMPAG", posnumpag) || !Number(rest, "COLRESPRO", colrespro) ||
        !Number(rest, "ORDENA", ordena) || !Number(rest, "PAGINI", pagini) || !Number(rest, "POSSOL", possol) ||
        !Text(rest, "PROPRE", true, h.PROPRE) || !Text(rest, "PROSUF", true, h.PROSUF) ||
        !Number(rest, "PROINI", proini))
      return false;
    // Values out of range do not refuse the file. POSNUMPAG outside 0–5 and 9–13 becomes 0,
    // COLRESPRO outside 0..0xFFFFFF becomes 0xFFFFFF, ORDENA is true only for exactly 1, and the
    // others are clamped.
    const int pos = static_cast<int>(posnumpag);
    h.POSNUMPAG = (pos >= 0 && pos <= 5) || (pos >= 9 && pos <= 13) ? pos : 0;
    h.COLRESPRO = colrespro >= 0 && colrespro <= 0xFFFFFF ? static_cast<int>(colrespro) : 0xFFFFFF;
    h.ORDENA = ordena == 1;
    h.PAGINI = Clamp(pagini, -col::kNumberLimit, col::kNumberLimit);
    h.POSSOL = Clamp(possol, 0, 3);
    h.PROINI = Clamp(proini, -col::kNumberLimit, col::kNumberLimit);
    string_view bindir;
    bool found;
    if (!Tag(rest, "BINDIR", false, bindir, found)) return false;
    // BINDIR is the last tag, and anything after it refuses the file.
    if (!rest.empty()) return Fail("the header holds more than its tags");
    directory_ = found ? txt::Trim(std::string(bindir)) : std::string();
    return true;
  }

  // The picture directory: positions inside the file, whole entries, bare
  // names, each picture starting where the one before ended and the last one
  // ending with the file. textEnd becomes the directory's start.
  bool ReadPictures(size_t bodyStart, size_t& textEnd) {
    // With no BINDIR, or a position of 0, the file has no pictures.
    if (directory_.empty()) return true;
    if (!platform::AllDigits(directory_)) return Fail("the picture directory's position is not a number");
    if (directory_.size() > col::kPositionWidth)
      return Fail("the picture directory's position has more than eight digits");
    const double d = txt::Val(directory_);
    if (d == 0) return true;
    // Positions count from 1, so directory position 1001 starts at byte 1000. The directory must
    // lie after the header and have room for at least one entry.
    const size_t start = static_cast<size_t>(d) - 1;
    if (d > static_cast<double>(bytes_.size()) || start < bodyStart || bytes_.size() - start < col::kDirEntry)
      return Fail("the picture directory lies outside the file");
    // The first entry's position field says where the picture data starts, and so where the
    // directory ends; the bytes between must be whole entries. With the directory at 1001 and the
    // first picture at 1001 + 2·kDirEntry, the directory holds two entries.
    const string_view firstPos = col::TrimBlanks(bytes_.substr(start + 32, 8));
    if (!platform::AllDigits(firstPos)) return Fail("a picture position is not a number");
    const double p = txt::Val(firstPos);
    if (p <= d || p - 1 > static_cast<double>(bytes_.size())) return Fail("the picture data lies outside the file");
    const size_t dataStart = static_cast<size_t>(p) - 1;
    if ((dataStart - start) % col::kDirEntry != 0) return Fail("the picture directory holds a broken entry");
    size_t next = dataStart;
    for (size_t e = start; e < dataStart; e += col::kDirEntry) {
      const string_view entry = bytes_.substr(e, col::kDirEntry);
      const std::string name = PictureName(txt::Cp1252ToUtf8(entry.substr(0, col::kPictureNameWidth)));
      const string_view length = col::TrimBlanks(entry.substr(40, 8));
      if (!IsBarePictureName(name)) return Fail("a picture name is not a bare file name");
      const string_view position = col::TrimBlanks(entry.substr(32, 8));
      if (!platform::AllDigits(length) || !platform::AllDigits(position)) return Fail("a picture length is not a number");
      // Pictures lie back to back: each one's position is one past the end of the one before it.
      if (txt::Val(position) != static_cast<double>(next) + 1)
        return Fail("a picture does not start where the one before it ends");
      const size_t size = static_cast<size_t>(txt::Val(length));
      if (size > bytes_.size() - next) return Fail("a picture runs past the end of the file");
      out_.Pictures.push_back({name, std::string(bytes_.substr(next, size))});
      next += size;
    }
    // The last picture must end exactly at the end of the file.
    if (next != bytes_.size()) return Fail("bytes follow the last picture");
    textEnd = start;
    return true;
  }

  bool ReadProblems(string_view rest) {
    for (size_t i = 1; i <= out_.Problems.size(); ++i) {
      // Blocks are numbered by their place, three digits wide and wrapping at 1000: problem 1 is
      // #PRO001(, and problem 1000 is #PRO000(.
      const std::string digits = txt::ZeroPad(static_cast<long long>(i % 1000), 3);
      const std::string open = "#PRO" + digits + "(";
      const std::string close = "#PRO" + digits + ")";
      const size_t c = rest.find(close);
      if (c == string_view::npos) return Fail("a problem block is missing");
      if (!col::StartsWith(rest, open)) return Fail("a problem block does not begin with its tag");
      string_view block = rest.substr(open.size(), c - open.size());
      rest.remove_prefix(c + close.size());

      // The first kSolOpen in the block starts the solution, which runs to the kSolClose that must
      // end the block. statementEnd is worked back from the solution's length, and "#ENU)#SOL("
      // must stand there.
      const size_t sol = block.find(col::kSolOpen);
      if (!col::StartsWith(block, col::kEnuOpen) || sol == string_view::npos || !col::EndsWith(block, col::kSolClose) ||
          sol + col::kSolOpen.size() + col::kSolClose.size() > block.size())
        return Fail("a problem block is broken");
      const string_view solution =
          block.substr(sol + col::kSolOpen.size(), block.size() - sol - col::kSolOpen.size() - col::kSolClose.size());
      const size_t statementEnd = block.size() - solution.size() - 15;
      if (statementEnd < col::kEnuOpen.size() || block.substr(statementEnd, 10) != "#ENU)#SOL(")
        return Fail("a problem block is broken");
      const string_view statement = block.substr(col::kEnuOpen.size(), statementEnd - col::kEnuOpen.size());
      ProblemRecord& r = out_.Problems[i - 1];
      r.Statement = txt::Cp1252ToUtf8(statement);
      r.Solution = txt::Cp1252ToUtf8(solution);
    }
    // The parameter block fixed the count, so a block beyond it counts as stray text and is
    // refused.
    if (!OnlySpacing(rest)) return Fail("text follows the last problem block");
    return true;
  }

  string_view bytes_;
  // The result that Run fills; it is left partly filled when the file is refused.
  ParsedCollection& out_;
  std::string* reason_;
  // The trimmed BINDIR text, set by ReadSettings and used by ReadPictures.
  std::string directory_;
};

}  // namespace

// Reads into a local result, so out keeps what it held when the file is refused.
bool ParseCollectionBytes(string_view bytes, ParsedCollection& out, std::string* reason) {
  ParsedCollection parsed;
  if (!Reader(bytes, parsed, reason).Run()) return false;
  out = std::move(parsed);
  return true;
}

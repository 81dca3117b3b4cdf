// Writing a collection file. The result is read back before it is handed
// out: a text that would not come back as it is (a tag of the format inside a
// title or a problem) is refused instead of being written.
#include <algorithm>
#include <span>
#include <unordered_set>

#include "core/pictures/picture_files.h"
#include "core/text/cp1252.h"
#include "core/text/text_util.h"
#include "document/col_format.h"
#include "document/col_tags.h"
#include "platform/files.h"

namespace {

using col::kMaxPosition;

// Builds the bytes of one collection file; each failing step records a kind and detail through
// Refuse, so Run returns at the first refusal. The header, records and lookup are held by
// reference and must outlive the Writer.
class Writer {
 public:
  Writer(const CollectionHeader& header, const std::vector<ProblemRecord>& problems, const PictureLookup& lookup)
      : h_(header), problems_(problems), lookup_(lookup) {}

  ColWriteResult Run() {
    // The span in ForEachText and the indexing in BuildText read ProblemCount records, so the
    // count must lie in 0..kMaxProblems and the vector must hold at least that many.
    if (h_.ProblemCount < 0 || h_.ProblemCount > kMaxProblems ||
        problems_.size() < static_cast<size_t>(h_.ProblemCount)) {
      Refuse(ColWriteResult::TooLarge, "problem count");
      return result_;
    }
    // GatherPictures needs the finished text: the directory starts right after it, and its
    // position goes into the placeholder BuildText left at bindirAt_. CheckReadsBack then parses
    // the complete bytes.
    if (!BuildText() || !GatherPictures()) return result_;
    if (!CheckReadsBack()) return result_;
    result_.Bytes = std::move(text_);
    return result_;
  }

 private:
  // Always false, so a refusal can end an || chain, as in Encode and GatherPictures.
  bool Refuse(ColWriteResult::Kind kind, std::string detail) {
    result_.kind = kind;
    result_.Detail = std::move(detail);
    return false;
  }

  bool Encode(const std::string& utf8, std::string& out) {
    std::string bad;
    return EncodeColText(utf8, out, &bad) || Refuse(ColWriteResult::CharNotInFile, bad);
  }

  // Pads with spaces or cuts to width: "AB" at width 4 gives "AB  ", and a module name longer than
  // 80 bytes loses its tail.
  static std::string Fit(std::string bytes, size_t width) {
    bytes.resize(width, ' ');
    return bytes;
  }

  static std::string LeftAligned(long long value, size_t width) { return Fit(std::to_string(value), width); }

  // Non-negative values get a leading blank where negative ones have their sign: 5 gives " 5", -3
  // gives "-3".
  static std::string HeaderNumber(int value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
  }

  // Writes "#TAG(bytes#TAG)"; a blank-only optional text is left out, and CheckReadsBack then
  // expects it back as empty.
  bool AddText(const char* tag, const std::string& value, bool onlyWhenNotBlank) {
    if (onlyWhenNotBlank && txt::Trim(value).empty()) return true;
    std::string bytes;
    if (!Encode(value, bytes)) return false;
    text_ += std::string("#") + tag + "(" + bytes + "#" + tag + ")";
    return true;
  }

  void AddNumber(const char* tag, int value) {
    text_ += std::string("#") + tag + "(" + HeaderNumber(value) + "#" + tag + ")";
  }

  bool BuildText() {
    const int count = h_.ProblemCount;
    text_ = std::string(col::kHeaderOpen) + std::string(col::kParamOpen);
    for (int i = 0; i < count; ++i) {
      const ProblemRecord& r = problems_[static_cast<size_t>(i)];
      std::string name;
      if (!Encode(r.ModuleName, name)) return false;
      // One parameter line: the module name in 80 bytes, the problem code, the printed number
      // PROINI + i in four digits, then CR LF.
      text_ += Fit(name, 80) + BuildProblemCode(r) + txt::ZeroPad(h_.PROINI + i, 4) + "\r\n";
    }
    text_ += col::kParamClose;
    if (!AddText("PRETIT", h_.PRETIT, true) || !AddText("TITULO", h_.TITULO, false) ||
        !AddText("POSTI1", h_.POSTI1, true) || !AddText("POSTI2", h_.POSTI2, true))
      return false;
    AddNumber("POSNUMPAG", h_.POSNUMPAG);
    AddNumber("COLRESPRO", h_.COLRESPRO);
    text_ += h_.ORDENA ? "#ORDENA(1#ORDENA)" : "#ORDENA(0#ORDENA)";
    AddNumber("PAGINI", h_.PAGINI);
    AddNumber("POSSOL", h_.POSSOL);
    if (!AddText("PROPRE", h_.PROPRE, false) || !AddText("PROSUF", h_.PROSUF, false)) return false;
    AddNumber("PROINI", h_.PROINI);
    text_ += "#BINDIR(";
    // Offset of the eight placeholder digits, which stay as kNoPictures when no text names a
    // picture.
    bindirAt_ = text_.size();
    text_ += std::string(col::kNoPictures) + "#BINDIR)" + std::string(col::kHeaderClose);
    for (int i = 1; i <= count; ++i) {
      const ProblemRecord& r = problems_[static_cast<size_t>(i - 1)];
      const std::string digits = txt::ZeroPad(i % 1000, 3);
      std::string statement, solution;
      if (!Encode(r.Statement, statement) || !Encode(r.Solution, solution)) return false;
      text_ += "#PRO" + digits + "(" + std::string(col::kEnuOpen) + statement + std::string(col::kEnuClose) +
               std::string(col::kSolOpen) + solution + std::string(col::kSolClose) + "#PRO" + digits + ")";
    }
    return true;
  }

  // The titles, prefix, suffix, statements and solutions of the problems written.
  template <typename Fn>
  void ForEachText(Fn&& fn) const {
    ForEachCollectionText(h_, std::span(problems_).first(static_cast<size_t>(h_.ProblemCount)), fn);
  }

  // The pictures every text names, once each, in alphabetical order without
  // regard to case.
  std::vector<std::string> PictureNames() const {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    // A name keeps its first spelling, and later spellings differing only in case are dropped; a
    // text without '#' is passed over unparsed.
    auto gather = [&names, &seen](const std::string& markup) {
      if (markup.find('#') == std::string::npos) return;
      for (std::string& n : MarkupPictureNames(markup))
        if (seen.insert(txt::Upper(n)).second) names.push_back(std::move(n));
    };
    ForEachText(gather);
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return txt::Upper(a) < txt::Upper(b); });
    return names;
  }

  bool GatherPictures() {
    const std::vector<std::string> names = PictureNames();
    if (names.empty()) return true;
    // Positions are 1-based: with a 1000-byte text and two 500-byte pictures, the directory starts
    // at 1001, the first picture at 1001 + 2 * 48 = 1097 and the second at 1597.
    const long long directoryAt = static_cast<long long>(text_.size()) + 1;
    long long position = directoryAt + static_cast<long long>(col::kDirEntry * names.size());
    std::string directory, data;
    for (const std::string& name : names) {
      std::string bytes, encodedName;
      // Only a bare picture name is looked up; any other name, or a file the lookup cannot find or
      // read, refuses the save with PictureMissing.
      const std::filesystem::path file = IsBarePictureName(name) ? lookup_(name) : std::filesystem::path();
      if (file.empty() || !platform::ReadWholeFile(file, bytes)) return Refuse(ColWriteResult::PictureMissing, name);
      if (!Encode(name, encodedName)) return false;
      // A name cut to the directory's width would name another picture, or none.
      if (encodedName.size() > col::kPictureNameWidth) return Refuse(ColWriteResult::PictureNameTooLong, name);
      const long long size = static_cast<long long>(bytes.size());
      // Checked before writing, so each position and size fits the directory's eight digits.
      if (position > kMaxPosition || size > kMaxPosition) return Refuse(ColWriteResult::TooLarge, name);
      // Each entry is 32 + 8 + 8 = kDirEntry bytes: the name padded with spaces, then position and
      // size left-aligned.
      directory += Fit(encodedName, col::kPictureNameWidth) + LeftAligned(position, 8) + LeftAligned(size, 8);
      data += bytes;
      position += size;
    }
    if (directoryAt > kMaxPosition) return Refuse(ColWriteResult::TooLarge, "");
    text_.replace(bindirAt_, 8, LeftAligned(directoryAt, 8));
    text_ += directory;
    text_ += data;
    return true;
  }

  // Readers find the picture directory by the first "#BINDIR(" of the file:
  // no text may hold it, even where this program's reader would cope.
  bool HoldsDirectoryTag() const {
    bool holds = false;
    ForEachText([&holds](const std::string& s) { holds = holds || s.find("#BINDIR(") != std::string::npos; });
    return holds;
  }

  // Parses the finished bytes and compares what comes back with what was written; a difference
  // means a text held something the format reads as a tag.
  bool CheckReadsBack() {
    if (HoldsDirectoryTag()) return Refuse(ColWriteResult::TagInText, "#BINDIR(");
    ParsedCollection back;
    std::string reason;
    if (!ParseCollectionBytes(text_, back, &reason)) return Refuse(ColWriteResult::TagInText, reason);
    // Optional titles that AddText left out when blank come back empty; TITULO, PROPRE and PROSUF
    // are always written and must match exactly.
    auto blankless = [](const std::string& s) { return txt::Trim(s).empty() ? std::string() : s; };
    const CollectionHeader& b = back.Header;
    if (b.PRETIT != blankless(h_.PRETIT) || b.TITULO != h_.TITULO || b.POSTI1 != blankless(h_.POSTI1) ||
        b.POSTI2 != blankless(h_.POSTI2) || b.PROPRE != h_.PROPRE || b.PROSUF != h_.PROSUF)
      return Refuse(ColWriteResult::TagInText, "titles, prefix or suffix");
    for (int i = 0; i < h_.ProblemCount; ++i) {
      const ProblemRecord& want = problems_[static_cast<size_t>(i)];
      const ProblemRecord& got = back.Problems[static_cast<size_t>(i)];
      // Only the texts are compared, not the fields of the parameter lines.
      if (got.Statement != want.Statement || got.Solution != want.Solution)
        return Refuse(ColWriteResult::TagInText, "problem " + std::to_string(i + 1));
    }
    return true;
  }

  const CollectionHeader& h_;
  const std::vector<ProblemRecord>& problems_;
  const PictureLookup& lookup_;
  ColWriteResult result_;
  std::string text_;
  size_t bindirAt_ = 0;
};

}  // namespace

// Converts to Windows-1252, then refuses any control byte other than tab, CR and LF: a text
// holding byte 0x01 fails with refused set to that one character.
bool EncodeColText(const std::string& utf8, std::string& out, std::string* refused) {
  if (!txt::Utf8ToCp1252(utf8, out, refused)) return false;
  for (unsigned char c : out)
    if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') {
      if (refused) *refused = std::string(1, static_cast<char>(c));
      return false;
    }
  return true;
}

ColWriteResult BuildCollectionBytes(const CollectionHeader& header, const std::vector<ProblemRecord>& problems,
                                    const PictureLookup& lookup) {
  // Bytes is filled only when every step succeeds; otherwise kind and Detail say why.
  return Writer(header, problems, lookup).Run();
}

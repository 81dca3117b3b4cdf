/*
 * Turns the collection's markup into one LaTeX document: the title block as the head of every
 * page, then the lines of each layout item. LatexOfMarkupLine first translates notation codes with
 * the current render environment, then has a LatexWriter walk the line byte by byte; the writer
 * hands '#', '&', '^', '_' and non-ASCII bytes to their own readers and escapes the rest. Each
 * reader returns the index of the last byte it used, constructs call Text again on their parts,
 * and depth_ counts how deeply they are nested. Tab marks left in a line are then turned into
 * boxes by LineWithTabs. The LatexPictures object given by the caller carries the pictures copied
 * so far and the count of failures over every line of the document.
 */
#include "bench/markup_to_latex.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

#include "core/pictures/picture_files.h"
#include "core/text/text_util.h"
#include "document/collection.h"
#include "document/layout_items.h"
#include "platform/utf8.h"
#include "render/construct_args.h"
#include "render/construct_dispatch.h"
#include "render/constructs/construct_kit.h"
#include "render/markup_tables.h"
#include "render/notation_codes.h"
#include "render/render_env.h"
#include "render/render_markup.h"

namespace {

namespace fs = std::filesystem;

// Marks the tabs that &SP leaves for LineWithTabs; AppendEscaped turns every byte below 0x20 into
// a space, so text cannot produce this marker.
constexpr std::string_view kTab = "\x01";

// The symbol codes of markup as LaTeX's mathematics writes them.
const std::map<std::string_view, std::string_view>& SymbolCommands() {
  // Built on the first call; keys are the codes that FindSymbolCode returns, and Ampersand sets a
  // code missing here as an asterisk.
  static const std::map<std::string_view, std::string_view> commands = {
      {"&alfa", "\\alpha"},      {"&beta", "\\beta"},         {"&gamma", "\\gamma"},     {"&Gamma", "\\Gamma"},
      {"&delta", "\\delta"},     {"&Delta", "\\Delta"},       {"&epsilon", "\\varepsilon"},
      {"&zeta", "\\zeta"},       {"&eta", "\\eta"},           {"&teta", "\\theta"},      {"&Teta", "\\Theta"},
      {"&iota", "\\iota"},       {"&kappa", "\\kappa"},       {"&lambda", "\\lambda"},   {"&Lambda", "\\Lambda"},
      {"&mu", "\\mu"},           {"&nu", "\\nu"},             {"&xi", "\\xi"},           {"&Xi", "\\Xi"},
      {"&pi", "\\pi"},           {"&Pi", "\\Pi"},             {"&ro", "\\rho"},          {"&sigma", "\\sigma"},
      {"&Sigma", "\\Sigma"},     {"&tau", "\\tau"},           {"&ypsilon", "\\upsilon"}, {"&Ypsilon", "\\Upsilon"},
      {"&fi", "\\varphi"},       {"&Fi", "\\Phi"},            {"&ji", "\\chi"},          {"&psi", "\\psi"},
      {"&Psi", "\\Psi"},         {"&omega", "\\omega"},       {"&Omega", "\\Omega"},     {"&ald", "\\Leftarrow"},
      {"&aud", "\\Uparrow"},     {"&ard", "\\Rightarrow"},    {"&add", "\\Downarrow"},   {"&alrd", "\\Leftrightarrow"},
      {"&als", "\\leftarrow"},   {"&aus", "\\uparrow"},       {"&ars", "\\rightarrow"},  {"&ads", "\\downarrow"},
      {"&alrs", "\\leftrightarrow"}, {"&divi", "\\div"},      {"&!=", "\\neq"},          {"&vacio", "\\emptyset"},
      {"&iorden", "\\approx"},   {"&aprox", "\\cong"},        {"&real", "\\Re"},         {"&<=", "\\leq"},
      {"&>=", "\\geq"},          {"&oo", "\\infty"},          {"&Vacio", "\\emptyset"},  {"&theta", "\\theta"},
      {"&Theta", "\\Theta"},     {"&perte", "\\in"},          {"&nabla", "\\nabla"},     {"&perpen", "\\perp"},
      {"&todo", "\\forall"},     {"&exist", "\\exists"},      {"&parci", "\\partial"},   {"&itg", "\\int"},
      {"&pm", "\\pm"},           {"&aspa", "\\times"},        {"&noperte", "\\notin"},   {"&TRE", "\\clubsuit"},
      {"&DIA", "\\diamondsuit"}, {"&COR", "\\heartsuit"},     {"&PIC", "\\spadesuit"},   {"&rho", "\\rho"},
      {"&and", "\\wedge"},       {"&or", "\\vee"},            {"&union", "\\bigcup"},    {"&inter", "\\bigcap"},
      {"&mp", "\\mp"},           {"&hbar", "\\hbar"},         {"&comp", "\\circ"},
  };
  return commands;
}

// Characters past Latin-1 that the problems use, as LaTeX writes them; any
// other one is set as a bullet, so that no character stops the run.
std::string LatexOfCharacter(char32_t c) {
  static const std::map<char32_t, std::string_view> known = {
      {U'\u2013', "--"},           {U'\u2014', "---"},         {U'\u2018', "`"},           {U'\u2019', "'"},
      {U'\u201C', "``"},           {U'\u201D', "''"},          {U'\u2026', "\\ldots{}"},   {U'\u2022', "\\textbullet{}"},
      {U'\u20AC', "\\texteuro{}"}, {U'\u2030', "\\textperthousand{}"}, {U'\u2212', "$-$"}, {U'\u221A', "$\\surd$"},
      {U'\u221E', "$\\infty$"},    {U'\u2264', "$\\leq$"},     {U'\u2265', "$\\geq$"},     {U'\u2260', "$\\neq$"},
      {U'\u2248', "$\\approx$"},   {U'\u2192', "$\\rightarrow$"}, {U'\u2190', "$\\leftarrow$"},
      {U'\u2194', "$\\leftrightarrow$"}, {U'\u21D2', "$\\Rightarrow$"}, {U'\u21CC', "$\\rightleftharpoons$"},
      {U'\u2208', "$\\in$"},       {U'\u2209', "$\\notin$"},   {U'\u2206', "$\\Delta$"},   {U'\u2126', "$\\Omega$"},
      {U'\u2220', "$\\angle$"},    {U'\u22C5', "$\\cdot$"},    {U'\u2032', "$'$"},         {U'\u2033', "$''$"},
      {U'\u2191', "$\\uparrow$"},  {U'\u2193', "$\\downarrow$"}, {U'\u222B', "$\\int$"},    {U'\u2211', "$\\sum$"},
      {U'\u2202', "$\\partial$"},  {U'\u00B5', "\\textmu{}"},  {U'\u2103', "\\textdegree{}C"},
  };
  static const char* const kGreek[] = {"\\alpha", "\\beta", "\\gamma", "\\delta", "\\varepsilon", "\\zeta",
                                       "\\eta", "\\theta", "\\iota", "\\kappa", "\\lambda", "\\mu", "\\nu",
                                       "\\xi", "o", "\\pi", "\\rho", "\\varsigma", "\\sigma", "\\tau",
                                       "\\upsilon", "\\varphi", "\\chi", "\\psi", "\\omega"};
  static const char* const kCapitalGreek[] = {"A", "B", "\\Gamma", "\\Delta", "E", "Z", "H", "\\Theta", "I",
                                              "K", "\\Lambda", "M", "N", "\\Xi", "O", "\\Pi", "P", "",
                                              "\\Sigma", "T", "\\Upsilon", "\\Phi", "X", "\\Psi", "\\Omega"};
  // Checked in this order: Latin-1 and Latin Extended-A pass through, then Greek letters by their
  // offset (U+03C0 gives index 15, "$\pi$"), and only then the table; 0x3A2 is skipped because its
  // entry in kCapitalGreek is empty.
  if (c >= 0xA0 && c <= 0x17F) return txt::FromCodePoint(c);  // as it is: the fonts' own letters
  if (c >= 0x3B1 && c <= 0x3C9) return std::string("$") + kGreek[c - 0x3B1] + "$";
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return std::string("$") + kCapitalGreek[c - 0x391] + "$";
  const auto it = known.find(c);
  return it != known.end() ? std::string(it->second) : "\\textbullet{}";
}

// Writes one ASCII byte of text with LaTeX's special characters escaped.
void AppendEscaped(std::string& out, char c) {
  switch (c) {
    case '\\': out += "\\textbackslash{}"; break;
    case '{': out += "\\{"; break;
    case '}': out += "\\}"; break;
    case '$': out += "\\$"; break;
    case '%': out += "\\%"; break;
    case '#': out += "\\#"; break;
    case '&': out += "\\&"; break;
    case '~': out += "\\textasciitilde{}"; break;
    case '^': out += "\\textasciicircum{}"; break;
    case '_': out += "\\_"; break;
    case '-': out += "--"; break;  // drawn as an en dash
    case '\t': out += ' '; break;
    // Control bytes, tab included, become a space.
    default: out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  }
}

// The file in the document's folder that holds the named picture, copied or
// converted there on first use; empty when the picture cannot be read.
std::string PictureFile(const std::string& name, LatexPictures& pictures) {
  // Upper-casing the name makes names that differ only in case share one file.
  const std::string key = txt::Upper(name);
  const auto known = pictures.files.find(key);
  // A name that failed before returns its cached empty entry, so it is counted as failed only
  // once.
  if (known != pictures.files.end()) return known->second;
  std::string file;
  const fs::path found = FindPictureFile(name);
  std::ifstream in(found, std::ios::binary);
  char head[4] = {};
  // A missing file, or one shorter than four bytes, leaves the name empty.
  if (!found.empty() && in.read(head, 4)) {
    // Numbered by the map's size, failed names included; with two names already cached, the next
    // file is picture3.
    const std::string stem = "picture" + std::to_string(pictures.files.size() + 1);
    bool copied = false;
    const bool jpeg = static_cast<unsigned char>(head[0]) == 0xFF && static_cast<unsigned char>(head[1]) == 0xD8;
    const bool png = std::string_view(head, 4) == "\x89PNG";
    // JPEG and PNG files are copied as they are; any other format is decoded by QImage and saved
    // as PNG.
    if (jpeg || png) {
      file = stem + (jpeg ? ".jpg" : ".png");
      std::error_code ec;
      copied = fs::copy_file(found, pictures.folder / file, fs::copy_options::overwrite_existing, ec);
    } else {
      file = stem + ".png";
      const QImage image(QString::fromStdString(found.string()));
      copied = !image.isNull() && image.save(QString::fromStdString((pictures.folder / file).string()), "PNG");
    }
    if (!copied) file.clear();
  }
  if (file.empty()) ++pictures.failed;
  // Stored even when empty, so later lines neither retry the picture nor count it again.
  pictures.files[key] = file;
  return file;
}

class LatexWriter {
 public:
  // Keeps a reference, so the pictures object must outlive the writer.
  explicit LatexWriter(LatexPictures& pictures) : pictures_(pictures) {}

  // Markup text (a line, or the inner text of a construct) as LaTeX.
  std::string Text(std::string_view t) {
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
      const char c = t[i];
      // Each reader returns the index of the last byte it consumed, and the loop's ++i moves past
      // it.
      if (c == '#') i = Hash(t, i, out);
      else if (c == '&') i = Ampersand(t, i, out);
      else if (c == '^' || c == '_') i = Script(t, i, out);
      else if (static_cast<unsigned char>(c) >= 0x80) i = NonAscii(t, i, out);
      else AppendEscaped(out, c);
    }
    return out;
  }

 private:
  // A text in a box of its own inside mathematics.
  std::string Box(std::string_view t) { return "\\mbox{" + Text(t) + "}"; }

  // DecodeUtf8At moves next past the whole character, and next - 1 is returned so that the loop's
  // increment lands on the following character.
  size_t NonAscii(std::string_view t, size_t i, std::string& out) {
    size_t next = i;
    const char32_t c = platform::DecodeUtf8At(t, next);
    out += LatexOfCharacter(c);
    return next - 1;
  }

  // A doubled sign is written once as text ("^^" gives one circumflex). A sign at the very end is
  // dropped. Otherwise only the single UTF-8 character after the sign is raised or lowered: "x^2y"
  // sets just the 2 as a superscript.
  size_t Script(std::string_view t, size_t i, std::string& out) {
    const char sign = t[i];
    if (i + 1 < t.size() && t[i + 1] == sign) {
      AppendEscaped(out, sign);
      return i + 1;
    }
    if (i + 1 >= t.size()) return i;
    size_t next = i + 1;
    platform::DecodeUtf8At(t, next);
    out += (sign == '^' ? "\\textsuperscript{" : "\\textsubscript{") + Text(t.substr(i + 1, next - i - 1)) + "}";
    return next - 1;
  }

  size_t Ampersand(std::string_view t, size_t i, std::string& out) {
    const std::string_view three = t.substr(i, 3);
    // Style switches of three bytes: &+I, &-I, &+B and &-B change shape or weight, while &+U, &-U,
    // &+S and &-S are consumed with no output.
    if (three.size() == 3 && (three[1] == '+' || three[1] == '-')) {
      const bool on = three[1] == '+';
      if (three[2] == 'I') out += on ? "\\itshape{}" : "\\upshape{}";
      if (three[2] == 'B') out += on ? "\\bfseries{}" : "\\mdseries{}";
      if (std::string_view("IBUS").find(three[2]) != std::string_view::npos) return i + 2;
    }
    // Codes with an argument run up to the next colon; the byte right after the code is skipped,
    // and what follows up to the colon is the argument. Without a colon, the rest of the line is
    // dropped. &FC, &BC, &LC, &FF and &LSAN are consumed with no output.
    for (std::string_view code : {"&FS", "&FN", "&FC", "&BC", "&LC", "&FF", "&SP", "&LSAN"}) {
      if (t.substr(i, code.size()) != code) continue;
      const size_t colon = t.find(':', i + code.size());
      if (colon == std::string_view::npos) return t.size() - 1;
      const std::string arg(colon > i + code.size() + 1 ? t.substr(i + code.size() + 1, colon - i - code.size() - 1)
                                                         : std::string_view());
      if (code == "&FS") {
        // The size is clamped to 1..144 points, with a line spacing of 1.15 times that; 12 gives
        // \fontsize{12.0}{13.8}.
        const double points = Clamp(ReadMarkupNumber(arg), 1, 144);
        char size[64];
        std::snprintf(size, sizeof size, "\\fontsize{%.1f}{%.1f}\\selectfont{}", points, 1.15 * points);
        out += size;
      } else if (code == "&FN") {
        const std::string name = txt::Upper(arg);
        out += txt::Contains(name, "ARIAL") ? "\\sffamily{}" : txt::Contains(name, "COURIER") ? "\\ttfamily{}"
                                                                                              : "\\rmfamily{}";
      } else if (code == "&SP") {
        // A tab of the line itself: marked for LineWithTabs; inside a construct a gap.
        out += depth_ > 0 ? "\\quad{}" : std::string(kTab) + std::to_string(Clamp(ReadMarkupNumber(arg), 0, 100)) + std::string(kTab);
      }
      // Returning the colon's index consumes the code and its argument.
      return colon;
    }
    // Checked after the codes with arguments, so that those are not read as symbols; returns the
    // index of the code's last byte.
    if (const SymbolEntry* e = FindSymbolCode(t.substr(i))) {
      const auto it = SymbolCommands().find(e->Code);
      out += "$" + std::string(it != SymbolCommands().end() ? it->second : "\\ast") + "$";
      return i + e->Code.size() - 1;
    }
    // Two-byte codes follow. &E reads an optional sign and digits, and a '+' is dropped, so "&E-3"
    // gives $\times10^{-3}$. Any other byte after '&' leaves the '&' out and reads that byte as
    // text.
    const char next = i + 1 < t.size() ? t[i + 1] : '\0';
    switch (next) {
      case ' ': out += "~"; return i + 1;
      case '=': out += "$=$"; return i + 1;
      case '#': out += "$\\equiv$"; return i + 1;
      case 'Q': out += "$\\rightleftharpoons$"; return i + 1;
      case '_': out += "\\-"; return i + 1;
      case '&': out += "\\&"; return i + 1;
      case 'E': {
        size_t j = i + 2;
        std::string exponent;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) exponent += t[j++] == '-' ? "-" : "";
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) exponent += t[j++];
        out += "$\\times10^{" + exponent + "}$";
        return j - 1;
      }
      default: return i;
    }
  }

  // A "#": a construct, a tag inside one (left out), or the character itself.
  size_t Hash(std::string_view t, size_t i, std::string& out) {
    // The five bytes of an opening tag, such as "#SQR(", name the construct.
    const std::string_view tag = t.substr(i, 5);
    if (FindConstruct(tag).draw) {
      const ConstructPart part = FindConstructEnd(t.substr(i), tag, ClosingTag(tag));
      // Without a closing tag, the five tag bytes are replaced by *ERROR* and reading goes on
      // inside the construct.
      if (!part.found) {
        out += "*ERROR*";
        return i + 4;
      }
      out += Construct(tag, part.whole, part.inner);
      return i + part.whole.size() - 1;
    }
    // One to three letters or digits followed by '(' or ')' form a tag inside a construct, such as
    // "#N)". It becomes one space, and a ")(" pair is consumed together.
    size_t j = i + 1;
    while (j < t.size() && j < i + 4 && std::isalnum(static_cast<unsigned char>(t[j]))) ++j;
    if (j > i + 1 && j < t.size() && (t[j] == '(' || t[j] == ')')) {
      if (t[j] == ')' && j + 1 < t.size() && t[j + 1] == '(') ++j;
      out += ' ';
      return j;
    }
    out += "\\#";
    return i;
  }

  // The text between "#" prefix k "(" and "#" prefix k ")", or "" when absent.
  static std::string_view Part(std::string_view inner, const std::string& open, const std::string& close) {
    // Takes the first opening tag found; FindConstructEnd matches it with its own closing tag.
    const size_t at = inner.find(open);
    if (at == std::string_view::npos) return {};
    const ConstructPart p = FindConstructEnd(inner.substr(at), open, close);
    return p.found ? p.inner : std::string_view();
  }

  static std::string_view Delimiter(char c) {
    switch (c) {
      case '(': return "(";
      case ')': return ")";
      case '[': return "[";
      case ']': return "]";
      case '{': return "\\{";
      case '}': return "\\}";
      case '|': return "|";
      // LaTeX reads "." after \left or \right as an empty delimiter.
      default: return ".";
    }
  }

  std::string Construct(std::string_view tag, std::string_view whole, std::string_view inner) {
    // While depth_ is above zero, &SP gives a gap instead of a tab mark, so LineWithTabs only ever
    // cuts at the line's own tabs.
    ++depth_;
    std::string latex = ConstructInner(tag, whole, inner);
    --depth_;
    return latex;
  }

  // Dispatches on the three letters after '#'; any name not listed here is set as a polygon.
  std::string ConstructInner(std::string_view tag, std::string_view whole, std::string_view inner) {
    const std::string_view name = tag.substr(1, 3);
    std::string_view a, b;
    // The two parts are split at "#N)" or "#L)"; COC sets a fraction with a bar, and DDL stacks
    // the two parts with a rule of zero thickness. Box keeps each part in text mode inside the
    // mathematics.
    if (name == "COC" || name == "DDL") {
      CutTwoTexts(whole, tag, name == "COC" ? "#N)" : "#L)", ClosingTag(tag), a, b);
      return std::string(name == "COC" ? "$\\dfrac{" : "$\\genfrac{}{}{0pt}{0}{") + Box(a) + "}{" + Box(b) + "}$";
    }
    if (name == "POT") {
      CutTwoTexts(whole, tag, "#PB)", ClosingTag(tag), a, b);
      return Box(a) + "\\textsuperscript{" + Text(b) + "}";
    }
    if (name == "EXP") return "\\textit{e}\\textsuperscript{" + Text(inner) + "}";
    if (name == "SQR") return "$\\sqrt{" + Box(inner) + "}$";
    if (name == "CUR") return "$\\sqrt[3]{" + Box(inner) + "}$";
    if (name == "RAD") {
      const std::string_view index = Part(inner, "#RI(", "#RI)");
      const size_t end = inner.find("#RI)");
      // Without an index, the whole inner text is the radicand and the root's index is empty.
      const std::string_view radicand = end == std::string_view::npos ? inner : inner.substr(end + 4);
      return "$\\sqrt[" + Box(index) + "]{" + Box(radicand) + "}$";
    }
    if (name == "NES") {
      // The first two bytes of the inner text are the opening and closing delimiters, and the rest
      // is the content; a missing byte becomes a blank, which Delimiter turns into ".".
      const char open = inner.size() > 0 ? inner[0] : ' ', close = inner.size() > 1 ? inner[1] : ' ';
      return "$\\left" + std::string(Delimiter(open)) + Box(inner.substr(std::min<size_t>(2, inner.size()))) +
             "\\right" + std::string(Delimiter(close)) + "$";
    }
    if (name == "INT") return "$\\displaystyle\\int$" + Text(inner);
    if (name == "SPB") {
      CutTwoTexts(whole, tag, "#T)", ClosingTag(tag), a, b);
      if (!a.empty()) a.remove_prefix(1);  // the alignment letter
      return "$\\genfrac{}{}{0pt}{1}{" + Box(a) + "}{" + Box(b) + "}$";
    }
    if (name == "ATX") {
      CutTwoTexts(whole, tag, "#T)", ClosingTag(tag), a, b);
      return "$\\xrightarrow[" + Box(b) + "]{" + Box(a) + "}$";
    }
    if (name == "TST") {
      CutTwoTexts(whole, tag, "#TS)", ClosingTag(tag), a, b);
      std::string below;
      // Up to three sub-lines, #ST1 to #ST3, are stacked under the operator; empty ones are
      // skipped.
      for (int k = 1; k <= 3; ++k) {
        const std::string_view sub = Part(b, "#ST" + std::to_string(k) + "(", "#ST" + std::to_string(k) + ")");
        if (!sub.empty()) below += (below.empty() ? "" : "\\\\") + Box(sub);
      }
      return "$\\mathop{" + Box(a) + "}\\limits_{\\substack{" + below + "}}$";
    }
    if (name == "RWS") {
      // The first letter sets the alignment: C centres, R aligns right, anything else aligns left.
      // Rows #RW1 onwards stop at the first one missing.
      const char letter = inner.empty() ? 'L' : static_cast<char>(std::toupper(static_cast<unsigned char>(inner[0])));
      std::string rows;
      for (int k = 1; k <= 9; ++k) {
        const std::string n = std::to_string(k);
        if (inner.find("#RW" + n + "(") == std::string_view::npos) break;
        rows += Text(Part(inner, "#RW" + n + "(", "#RW" + n + ")")) + "\\\\";
      }
      return std::string("\\begin{tabular}{@{}") + (letter == 'C' ? "c" : letter == 'R' ? "r" : "l") + "@{}}" + rows +
             "\\end{tabular}";
    }
    if (name == "CEQ") return ChemicalEquation(inner);
    if (name == "IMG") return Picture(inner);
    if (name == "VEC" || name == "VED") return "$\\overrightarrow{" + Box(inner) + "}$";
    if (name == "SEG" || name == "UDL" || name == "SED" || name == "TDU") return "$\\overline{" + Box(inner) + "}$";
    if (name == "DOL" || name == "TDD") return "\\underline{" + Text(inner) + "}";
    if (name == "REC" || name == "CDE" || name == "CDI") return "\\fbox{" + Text(inner) + "}";
    if (name == "ARC" || name == "AND") return "$\\widehat{" + Box(inner) + "}$";
    if (name == "UDB") {
      // The first byte of the inner text is the central sign; #R1 becomes its subscript and #R2
      // its superscript.
      const std::string central = inner.empty() ? "" : Text(inner.substr(0, 1));
      return central + "\\textsubscript{" + Text(Part(inner, "#R1(", "#R1)")) + "}\\textsuperscript{" +
             Text(Part(inner, "#R2(", "#R2)")) + "}";
    }
    // A polygon: its labels around it.
    std::string labels;
    // Labels #R1 to #R9 are each followed by a space; absent ones give only the space.
    for (int k = 1; k <= 9; ++k)
      labels += Text(Part(inner, "#R" + std::to_string(k) + "(", "#R" + std::to_string(k) + ")")) + " ";
    return "\\fbox{" + labels + "}";
  }

  // The inner text is a row count, a quoted heading, then cells #A<row><column>. Without two
  // quotes, the inner text is written as plain text.
  std::string ChemicalEquation(std::string_view inner) {
    const size_t first = inner.find('\''), second = first == std::string_view::npos ? first : inner.find('\'', first + 1);
    if (second == std::string_view::npos) return Text(inner);
    // Clamped to 1..9. Row 1 is the heading, spanning all nine columns, so a count of 3 adds two
    // rows of nine cells each.
    const int rows = std::clamp(static_cast<int>(ReadMarkupNumber(inner.substr(0, first))), 1, 9);
    std::string table = "\\begin{tabular}{@{}l*{8}{c}@{}}\\multicolumn{9}{@{}l@{}}{" +
                        Text(inner.substr(first + 1, second - first - 1)) + "}\\\\\\hline ";
    const std::string_view cells = inner.substr(second + 1);
    for (int r = 2; r <= rows; ++r) {
      for (int c = 1; c <= 9; ++c) {
        const std::string id = "#A" + std::to_string(r) + std::to_string(c);
        if (c > 1) table += "&";
        table += Text(Part(cells, id + "(", id + ")"));
      }
      table += "\\\\\\hline ";
    }
    return table + "\\end{tabular}";
  }

  std::string Picture(std::string_view inner) {
    const std::string body = txt::Upper(std::string(inner));
    // The picture's name lies between the first two quotes; without them, nothing is written.
    const size_t a = inner.find('\''), b = a == std::string_view::npos ? a : inner.find('\'', a + 1);
    if (b == std::string_view::npos) return "";
    const std::string file = PictureFile(std::string(inner.substr(a + 1, b - a - 1)), pictures_);
    // Reads the number after the first '=' that follows the key in the upper-cased text, or 0 when
    // the key is missing.
    auto number = [&body](const char* key) {
      const size_t at = body.find(key), eq = at == std::string::npos ? at : body.find('=', at);
      return eq == std::string::npos ? 0.0 : ReadMarkupNumber(std::string_view(body).substr(eq + 1));
    };
    // A negative height counts by its size: DXMM=40 with DYMM=-30 gives 40.0 mm by 30.0 mm.
    const double width = Clamp(number("DXMM"), 0, 1000), height = std::abs(Clamp(number("DYMM"), -1000, 1000));
    char size[96];
    std::snprintf(size, sizeof size, "\\rule{%.1fmm}{%.1fmm}", width, height);
    if (file.empty() || width == 0 || height == 0) return size;  // the room of a picture that cannot be read
    std::snprintf(size, sizeof size, "\\includegraphics[width=%.1fmm,height=%.1fmm]{", width, height);
    return size + file + "}";
  }

  LatexPictures& pictures_;
  // Raised and lowered by Construct around each construct.
  int depth_ = 0;  // constructs entered
};

// A line's tabs, each marked kTab percent kTab: every stretch of the line
// between two tabs in a box as wide as the line's share between them, so that
// what follows a tab starts at its share of the line (a stretch wider than its
// box runs into the next, as on the page).
std::string LineWithTabs(const std::string& latex) {
  // The parts alternate between text and a percentage: "a", "50", "b" for a single tab. Fewer than
  // three parts means the line has no tab.
  const std::vector<std::string> parts = txt::Split(latex, std::string(kTab));
  if (parts.size() < 3) return latex;
  std::string out;
  double at = 0;
  std::string stretch = parts[0];
  for (size_t k = 1; k + 1 < parts.size(); k += 2) {
    const double to = std::atof(parts[k].c_str());
    char box[64];
    // Each box spans the percentage since the previous tab. In the example, "a" gets a box half
    // the line wide and "b" follows. A tab left of an earlier one gives a box of zero width.
    std::snprintf(box, sizeof box, "\\makebox[%.4f\\linewidth][l]{", std::max(0.0, to - at) / 100);
    out += box + stretch + "}";
    at = std::max(at, to);
    stretch = parts[k + 1];
  }
  return out + stretch;
}

}  // namespace

std::string LatexOfMarkupLine(const std::string& line, LatexPictures& pictures) {
  // A fresh writer for each line makes depth_ start at zero.
  return LineWithTabs(LatexWriter(pictures).Text(TranslateNotationCodes(line, CurrentRenderEnv())));
}

namespace {

// Each line of the markup as a line of its own, an empty one kept.
std::string LatexLines(const std::string& markup, LatexPictures& pictures) {
  std::string out;
  // CR LF pairs are removed entirely, not turned into breaks.
  std::string text = txt::ReplaceAll(markup, "\r\n", "");
  text = std::string(WithoutMarkNumber(text));
  std::vector<std::string> lines = txt::Split(text, "&LF");
  // A final &LF does not add an empty line: "a&LF" gives one line, while "a&LF&LFb" keeps the
  // empty line between.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  // \leavevmode starts a paragraph even for an empty line, so \par still leaves a line of its own.
  for (const std::string& line : lines) out += "\\leavevmode{}" + LatexOfMarkupLine(line, pictures) + "\\par\n";
  return out;
}

}  // namespace

bool WriteCollectionAsLatex(const fs::path& tex, LatexPictures& pictures) {
  const CollectionHeader& h = Doc().Header;
  // The title block is redefined as the head of both odd and even pages, with the page number
  // centred in the foot and the count starting at PAGINI; pictures are found through graphicspath
  // in pictures.folder.
  std::string doc =
      "\\documentclass[12pt]{article}\n"
      "\\usepackage[T1]{fontenc}\n\\usepackage{mathptmx}\n\\usepackage[scaled=0.92]{helvet}\n"
      "\\usepackage{amsmath}\n\\usepackage{graphicx}\n"
      "\\usepackage[a4paper,margin=16mm,includehead,headheight=20mm,headsep=2mm,footskip=8mm]{geometry}\n"
      "\\setlength{\\parindent}{0pt}\n\\sloppy\n\\graphicspath{{" +
      pictures.folder.string() + "/}}\n"
      "\\makeatletter\n\\def\\@oddhead{\\parbox[b]{\\textwidth}{" +
      LatexLines(TitleBlockMarkup(h), pictures) +
      "}}\n\\let\\@evenhead\\@oddhead\n"
      "\\def\\@oddfoot{\\hfil\\fontsize{11}{13}\\selectfont\\thepage\\hfil}\n\\let\\@evenfoot\\@oddfoot\n"
      "\\makeatother\n\\begin{document}\n\\setcounter{page}{" +
      std::to_string(h.PAGINI) + "}\n";
  // The layout items are written in the order BuildLayoutItems gives them.
  for (const LayoutItem& item : BuildLayoutItems(h, Doc().CollectionProblems, CurrentLayoutTexts()))
    doc += LatexLines(item.Markup, pictures);
  doc += "\\end{document}\n";
  std::ofstream out(tex, std::ios::binary);
  // True only when the whole text was written without a stream error.
  return static_cast<bool>(out.write(doc.data(), static_cast<std::streamsize>(doc.size())));
}

/*
 * Builds collection files by hand for the tests. Sample() fills a HandFile's parts: two parameter
 * lines, the header settings, two problem blocks and two pictures. HandFile::Build() joins these
 * parts with the header and directory tags. Build first writes eight zeros as the directory
 * position. When there are pictures, it puts the real position in their place and appends 48-byte
 * directory entries and then the picture data. Tests change the parts before calling Build to get
 * hostile variants.
 */
#include "tests/document/col_samples.h"

#include "core/text/text_util.h"

namespace col_samples {

namespace {

// resize cuts longer strings as well as padding shorter ones, so a picture name over 32 characters
// is cut in its directory field.
std::string Pad(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

}  // namespace

std::string ParamLine(const std::string& module, const std::string& code, int running) {
  // The module is 80 bytes, the code 16, the running number 4 and CRLF 2, so a line is 102 bytes
  // when the module fits and the code has 16 digits.
  return Pad(module, 80) + code + txt::ZeroPad(running, 4) + "\r\n";
}

HandFile Sample() {
  HandFile f;
  f.paramLines = {ParamLine("ANEU_MATE_NRP", "0010120345040101", 1),
                  ParamLine("ANEU_FISI_CIN", "0020030004020201", 2)};
  f.settings = "#PRETIT(A" + kEnye + "o 3, 20 " + kDegree + "C#PRETIT)" + "#TITULO(Fractions " + kTimes + " and " +
               kDivide + "#TITULO)" + "#POSTI1(Name:#POSTI1)" + "#POSNUMPAG( 11#POSNUMPAG)" +
               "#COLRESPRO( 16777215#COLRESPRO)" + "#ORDENA(1#ORDENA)" + "#PAGINI( 1#PAGINI)" + "#POSSOL( 3#POSSOL)" +
               "#PROPRE(#PROPRE)" + "#PROSUF()#PROSUF)" + "#PROINI( 1#PROINI)";
  f.blocks = "#PRO001(#ENU(3 " + kTimes + " 4 = ?&LF#IMG('zeta.jpg'#IMG)#ENU)#SOL(12&LF#SOL)#PRO001)" +
             "#PRO002(#ENU(18 " + kDivide + " 3, se" + kEnye + "or, 20 " + kDegree +
             "C #IMG('Alpha.gif'#IMG)&LF#ENU)#SOL(6&LF#SOL)#PRO002)";
  f.pictures = {{"Alpha.gif", std::string("GIF89a\x01\x00\x01\x00\x00\xff", 12)},
                {"zeta.jpg", std::string("\xff\xd8\xff\xe0 jpeg bytes \x00\x01\x02\xff\xd9", 21)}};
  return f;
}

std::string HandFile::Build() const {
  std::string text = "#CABECERA(#PROPARAM(";
  for (const std::string& l : paramLines) text += l;
  text += "#PROPARAM)" + settings + "#BINDIR(";
  const size_t bindirAt = text.size();
  text += "00000000#BINDIR)#CABECERA)" + blocks;
  if (!pictures.empty()) {
    // Positions count from 1: the directory's first byte sits at index text.size() and is written
    // as text.size() + 1.
    const long long directoryAt = static_cast<long long>(text.size()) + 1;
    // Data starts after every 48-byte entry. For Sample's two pictures, that is 96 bytes past the
    // directory.
    long long position = directoryAt + 48 * static_cast<long long>(pictures.size()) + firstPositionShift;
    std::string directory, data;
    for (const Picture& p : pictures) {
      directory += Pad(p.name, 32) + Pad(std::to_string(position), 8) + Pad(std::to_string(p.bytes.size()), 8);
      data += p.bytes;
      position += static_cast<long long>(p.bytes.size());
    }
    text.replace(bindirAt, 8, Pad(std::to_string(directoryAt), 8));
    text += directory + data;
  }
  // Applied last, so the override replaces even a position computed above.
  if (!bindirOverride.empty()) text.replace(bindirAt, 8, bindirOverride);
  return text;
}

}  // namespace col_samples

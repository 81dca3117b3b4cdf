// Collection files written by hand from the format's description, in
// Windows-1252, and hostile variants of them.
#pragma once

#include <string>
#include <vector>

namespace col_samples {

struct Picture {
  std::string name;   // as stored in the directory (cut/padded to 32 by Build)
  std::string bytes;
};

// The parts of a file; Build() lays them out and fills in the positions.
struct HandFile {
  std::vector<std::string> paramLines;  // 102 bytes each
  std::string settings;                 // from "#PRETIT(" up to "#PROINI)" included
  std::string blocks;                   // the "#PRO001(" ... blocks
  std::vector<Picture> pictures;
  std::string bindirOverride;           // 8 characters, when not empty
  long long firstPositionShift = 0;     // added to the first entry's position

  std::string Build() const;
};

// Two problems with "×", "÷", "ñ" and "°" and two pictures ("Alpha.gif", "zeta.jpg").
HandFile Sample();
std::string ParamLine(const std::string& module, const std::string& code, int running);
// The Windows-1252 bytes of "×", "÷", "ñ", "°".
inline const std::string kTimes = "\xD7", kDivide = "\xF7", kEnye = "\xF1", kDegree = "\xB0";

}  // namespace col_samples

// Records every text lookup that misses its key, so that a test can fail on a
// key that the code reads and no module holds.
#pragma once

#include <string>
#include <vector>

struct MissedKeyRecorder {
  bool Enabled = false;
  std::vector<std::string> Missed;  // "MAT:KEY", "WIN_MAI:KEY" ...

  void Record(const std::string& store, const std::string& key) {
    if (Enabled) Missed.push_back(store + ":" + key);
  }
  void Start() {
    Enabled = true;
    Missed.clear();
  }
};

MissedKeyRecorder& MissedKeys();

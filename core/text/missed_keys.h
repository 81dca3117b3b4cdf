// Every text lookup that misses its key reports it here, once, where it
// misses. A running recording keeps the missed keys (a test fails on a key
// that the code reads and no module holds; the generation of one problem
// hands back its own); a generator text's miss also goes to the one observer
// the problem generation installs, so that the text stores know nothing of
// the problem they serve.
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

// A generator text lookup in `store` ("MAT", "SUBJECT2" ...) missed `key`:
// recorded, and told to the observer.
void ReportMissedGeneratorText(const std::string& store, const std::string& key);

// What else a generator text's miss does (nullptr: nothing more).
using GeneratorTextMissObserver = void (*)();
void ObserveGeneratorTextMisses(GeneratorTextMissObserver observer);

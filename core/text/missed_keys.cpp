/*
 * Keeps the one process-wide recorder, built on first use, and the single observer that a
 * generator text's miss also calls.
 */
#include "core/text/missed_keys.h"

namespace {

GeneratorTextMissObserver g_observer = nullptr;

}  // namespace

MissedKeyRecorder& MissedKeys() {
  static MissedKeyRecorder recorder;
  return recorder;
}

void ReportMissedGeneratorText(const std::string& store, const std::string& key) {
  MissedKeys().Record(store, key);
  if (g_observer) g_observer();
}

void ObserveGeneratorTextMisses(GeneratorTextMissObserver observer) { g_observer = observer; }

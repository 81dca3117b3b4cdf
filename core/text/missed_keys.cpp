#include "core/text/missed_keys.h"

MissedKeyRecorder& MissedKeys() {
  static MissedKeyRecorder recorder;
  return recorder;
}

/*
 * Reads the body and satellite data texts into `Body` and `Satellite` records and draws pairs of
 * them for the orbit problems. `DataText` fetches a text and rejects an empty one, and `Fields`
 * splits it at ":" and checks the field count. The `Read…` functions convert the fields with
 * `txt::Val`. The pair pickers call these readers again on each attempt, retrying until the two
 * names differ, for at most `kPairBound` attempts. Every malformed text, and every pair search
 * that runs out of attempts, ends in `Broken`, which throws a `GeneratorFailure` naming the key.
 */
#include "generators/zuvovur/gra/astronomy_data.h"

#include <vector>

#include "core/generation/generator_failure.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"

namespace gra {

using namespace kit;

namespace {

// Draws of a pair end after this many attempts: a data text with fewer than
// two usable entries must not hang the program.
constexpr int kPairBound = 5000;

// Being `[[noreturn]]` lets the pair pickers fall off their loops without a return statement.
[[noreturn]] void Broken(const std::string& key, const std::string& what) {
  throw GeneratorFailure(failure::kInvalidArgument, "The physics text " + key + " " + what);
}

// The text's fields split at `sep`; exactly `count` of them or the text is broken.
std::vector<std::string> Fields(const std::string& key, const std::string& text, const std::string& sep,
                                size_t count) {
  std::vector<std::string> parts = txt::Split(text, sep);
  // For example, "Mars:6.4e23" checked for 3 fields gives 2 parts and throws.
  if (parts.size() != count) Broken(key, "is not laid out as its data: \"" + text + "\"");
  return parts;
}

std::string DataText(const std::string& key) {
  const std::string text = GetTextFIS(key);
  if (text.empty()) Broken(key, "is missing or empty");
  return text;
}

}  // namespace

Body ReadBody(const std::string& key) {
  const std::string text = DataText(key);
  // Only the first "$" splits the text, so a second "$" lands in the orbit half and fails its
  // two-field check.
  const size_t dollar = text.find('$');
  if (dollar == std::string::npos) Broken(key, "has a variant without \"$\": \"" + text + "\"");
  const auto before = Fields(key, text.substr(0, dollar), ":", 3);
  const auto after = Fields(key, text.substr(dollar + 1), ":", 2);
  // `after[0]` is the period and `after[1]` the orbit radius, matching the order of `Body`'s
  // fields.
  return {before[0], txt::Val(before[1]), txt::Val(before[2]), txt::Val(after[0]), txt::Val(after[1])};
}

Satellite ReadSatellite(const std::string& code) {
  const std::string key = "Sat_" + code;
  // Four fields must be present, but only the first three are read; the fourth is checked for but
  // dropped.
  const auto parts = Fields(key, DataText(key), ":", 4);
  return {parts[0], txt::Val(parts[1]), txt::Val(parts[2])};
}

Body DrawFieldBody() { return ReadBody(DrawAbove(0.1) ? "Lista_planetas" : "Datos_Luna"); }

PlanetPair PickPlanetPair() {
  const auto usable = [](const Body& b) {
    // A body with a zero period or orbit radius is never usable, so a text holding only such
    // bodies runs the loop to its bound.
    if (b.Period == 0 || b.OrbitRadius == 0) return false;
    const bool earthLike = b.OrbitRadius >= 1.4e11 && b.OrbitRadius <= 1.6e11;
    return !DrawAbove(0.2) || earthLike;
  };
  for (int attempt = 0; attempt < kPairBound; ++attempt) {
    PlanetPair pair;
    pair.First = ReadBody("Lista_planetas");
    if (!usable(pair.First)) continue;
    pair.Second = ReadBody("Lista_planetas");
    if (!usable(pair.Second)) continue;
    // A repeat of the same name discards both draws, and the next attempt starts over from the
    // first body.
    if (pair.First.Name != pair.Second.Name) return pair;
  }
  Broken("Lista_planetas", "holds fewer than two bodies with a period and an orbit");
}

SatellitePair PickSatellitePair() {
  // With c from 1 to 19, the six codes take 3, 4, 4, 3, 3 and 2 of its values in turn.
  const int c = static_cast<int>(RandomInRange(1, 19, 1, true));
  const char* code = c <= 3 ? "Mar" : c <= 7 ? "Jup" : c <= 11 ? "Sat" : c <= 14 ? "Ura" : c <= 17 ? "Nep" : "Plu";
  SatellitePair pair;
  // The planet name is read once; only the two satellites are redrawn on a repeat.
  pair.Planet = GetTextFIS(std::string("NPla_") + code);
  for (int attempt = 0; attempt < kPairBound; ++attempt) {
    pair.First = ReadSatellite(code);
    pair.Second = ReadSatellite(code);
    if (pair.First.Name != pair.Second.Name) return pair;
  }
  Broken(std::string("Sat_") + code, "holds fewer than two satellites");
}

}  // namespace gra

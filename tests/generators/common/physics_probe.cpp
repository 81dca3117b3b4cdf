/*
 * Builds a probe module text whose statement texts echo their key and placeholder values between
 * "|" bars. It reads a generated statement back by splitting it on "|" and pairing the values with
 * the declared names by position. Statement, Word and Data chain by returning the probe.
 * PrintedOnly narrows each statement's names to those the shipped text shows, so positional
 * reading matches only the names the text was written with.
 */
#include "tests/generators/common/physics_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>

#include "core/generation/module_registry.h"
#include "core/text/text_util.h"
#include "generators/kit/placeholder_filler.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/markup_evaluator.h"

namespace gen_test {

PhysicsProbe::PhysicsProbe(std::string topicCode) : topic_(std::move(topicCode)) {}

PhysicsProbe& PhysicsProbe::Statement(const std::string& key, std::vector<std::string> placeholders) {
  statements_.emplace_back(key, std::move(placeholders));
  return *this;
}

PhysicsProbe& PhysicsProbe::Word(const std::string& key) { return Data(key, key); }

PhysicsProbe& PhysicsProbe::Data(const std::string& key, const std::string& text) {
  data_.emplace_back(key, text);
  return *this;
}

std::string PhysicsProbe::ModuleText() const {
  std::string out = "[Asig]=Physics\r\n[T_PROBE]=Probe topic\r\n";
  int types = 0;
  for (const NewerModule& m : Registry().Newer())
    if (m.TopicCode == topic_) types = m.TypeCount;
  if (types == 0) throw std::logic_error("no module with the topic code " + topic_);
  for (int t = 1; t <= types; ++t) {
    const std::string n = std::to_string(t);
    // Topic "CIN" with two types writes "[D_CIN_1]=Type 1" and "[S_CIN_1]=Type 1", then the same
    // lines for type 2, each ending in CR LF.
    out += "[D_" + topic_ + "_" + n + "]=Type " + n + "\r\n[S_" + topic_ + "_" + n + "]=Type " + n + "\r\n";
  }
  for (const auto& [key, names] : statements_) {
    out += "[" + key + "]=" + key + "|";
    // A statement key "K" with names V0X and Y0 gives "[K]=K|%V0X%|%Y0%|".
    for (const std::string& name : names) out += "%" + name + "%|";
    out += "\r\n";
  }
  for (const auto& [key, text] : data_) out += "[" + key + "]=" + text + "\r\n";
  return out;
}

PhysicsProbe PhysicsProbe::PrintedOnly(const std::string& shippedModule) const {
  PhysicsProbe printed = *this;
  for (auto& [key, names] : printed.statements_) {
    const std::string text = ShippedText(shippedModule, key);
    if (text.empty()) throw std::runtime_error("no key " + key + " in " + shippedModule);
    const std::vector<std::string> shown = kit::UnfilledPlaceholders(text);
    std::vector<std::string> kept;
    // Names keep their probe order; only those among the shipped text's unfilled placeholders
    // stay.
    for (const std::string& name : names)
      if (std::find(shown.begin(), shown.end(), name) != shown.end()) kept.push_back(name);
    names = kept;
  }
  return printed;
}

PhysicsProbe::Reading PhysicsProbe::Read(const std::string& statement) const {
  const std::vector<std::string> parts = txt::Split(statement, "|");
  for (const auto& [key, names] : statements_) {
    // The first declared statement whose key equals the text before the first "|" is read; if that
    // text has fewer parts than names, the search ends and Read throws.
    if (parts.empty() || parts[0] != key) continue;
    if (parts.size() < names.size() + 1) break;
    Reading r;
    r.Key = key;
    for (size_t i = 0; i < names.size(); ++i) r.Fields[names[i]] = parts[i + 1];
    // Parts after the named ones are joined into Tail with no separator.
    for (size_t i = names.size() + 1; i < parts.size(); ++i) r.Tail += parts[i];
    return r;
  }
  throw std::runtime_error("not a probe statement: " + statement);
}

double PhysicsProbe::Reading::Number(const std::string& name) const { return NumberValue(Text(name)); }

const std::string& PhysicsProbe::Reading::Text(const std::string& name) const {
  const auto it = Fields.find(name);
  if (it == Fields.end()) throw std::runtime_error("no placeholder " + name + " in " + Key);
  return it->second;
}

std::vector<double> SolutionNumbers(const std::string& solution) {
  // Stops, item labels, "^2" and italic spans become blanks, so their digits are not taken as
  // numbers; the italic match is lazy, so each span ends at its own "&-I". In "&SP=2:&+Ba)&-B v =
  // 3&.5 m/s^2" only 3.5 remains.
  const std::string s = std::regex_replace(solution, std::regex(R"(&SP=\d+:|&\+B[a-z]\)&-B|\^2|&\+I.*?&-I)"), " ");
  static const std::regex kNumber(R"(-?\d+(?:&\.\d+)?(?:&E[-+]?\d+)?)");
  std::vector<double> out;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), kNumber); it != std::sregex_iterator(); ++it)
    out.push_back(NumberValue(it->str()));
  return out;
}

void ExpectShown(double shown, double exact, int figures, const std::string& where) {
  // The tolerance is relative to the exact value: for exact 2.5 shown with 2 figures it is
  // 2.5·0.6·0.1 = 0.15. The 1e-12 lets an exact 0 pass only when the shown value is that close to
  // 0.
  EXPECT_NEAR(shown, exact, std::abs(exact) * 0.6 * std::pow(10.0, 1 - figures) + 1e-12) << where;
}

}  // namespace gen_test

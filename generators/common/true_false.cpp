/*
 * Picks the text family from the subject tag, then reads the bank count and one bank by the
 * problem's type and variant. It splits the bank into statements, chooses n of them with the first
 * always among them, shuffles them and letters the true ones. An unknown tag, a missing or
 * non-positive count, an unclosed heading or an empty bank ends in Fail, which shows a message and
 * writes ERROR to the statement and solution.
 */
#include "generators/common/true_false.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "platform/messages.h"
#include "platform/random.h"

namespace common {

using namespace kit;

namespace {

// Prefix of a true statement; its three characters are cut off before the statement is shown.
constexpr const char* kTrue = "#V#";

std::optional<TextFamily> FamilyOfTag(const std::string& tag) {
  if (tag == "<MAT>") return TextFamily::Maths;
  if (tag == "<FIS>") return TextFamily::Physics;
  if (tag == "<QUI>") return TextFamily::Chemistry;
  return std::nullopt;
}

void Fail(const std::string& message) {
  platform::ShowMessage(message);
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = "ERROR&LF";
  ctx.ProbSolution = "&SP=10:ERROR&LF";
}

// A position 1..m, each equally likely.
int InnerPosition(int m) { return static_cast<int>(platform::Rnd() * 0.999 * m) + 1; }
// A position 0..last, the two ends about half as likely as the others.
int AnyPosition(int last) { return static_cast<int>(platform::Rnd() * 0.999 * last + 0.5); }

}  // namespace

void TrueFalseQuestions(const std::string& moduleText, const std::string& subjectTag) {
  ProblemContext& ctx = Ctx();
  const std::optional<TextFamily> family = FamilyOfTag(subjectTag);
  if (!family) return Fail("Error. The base module " + subjectTag + " is not recognised");
  int n = ListItemCount();
  // Takes the three characters before the last one, so "ANEU_MATE_NRP:" gives "NRP".
  const std::string topic = moduleText.size() >= 4 ? moduleText.substr(moduleText.size() - 4, 3) : moduleText;
  const std::string base = "Q_" + topic + "_" + std::to_string(txt::RoundToLong(txt::Val(ctx.ProbType))) + "_";

  const std::string count = FamilyText(*family, base + "NQ");
  if (count.empty())
    return Fail("Error. Key [" + base + "NQ] not found in base module " + subjectTag);
  const long long banks = txt::RoundToLong(txt::Val(count));
  if (banks <= 0) return Fail("Error. Invalid value for key [" + base + "NQ] of base module " + subjectTag);

  // Banks are numbered from 1, so with 3 banks, variant 7 takes bank 2.
  const std::string bankKey = base + std::to_string(ctx.ProbVariant % banks + 1);
  std::string bank = FamilyText(*family, bankKey);
  std::string heading;
  if (txt::StartsWith(bank, "#ENU(")) {
    // The heading lies between the five-character markers "#ENU(" and "#ENU)", and the statements
    // start after the closing marker.
    const size_t close = bank.find("#ENU)", 5);
    if (close == std::string::npos)
      return Fail("Error. '#ENU)' not found for key [" + bankKey + "] of base module " + subjectTag);
    heading = bank.substr(5, close - 5);
    bank = bank.substr(close + 5);
  } else {
    heading = FamilyText(*family, "VF_Cuestiones");
  }
  // A bank without a statement (a missing key gives an empty text) has no
  // first statement to show.
  if (txt::Trim(bank).empty())
    return Fail("Error. Key [" + bankKey + "] of base module " + subjectTag + " holds no statement");

  std::vector<std::string> a;
  // Splits on "$$", so k separators give k + 1 statements, each kept with any spaces around it.
  for (size_t from = 0;;) {
    const size_t at = bank.find("$$", from);
    a.push_back(bank.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 2;
  }
  const int m = static_cast<int>(a.size()) - 1;
  // The list never holds more items than the bank has statements.
  if (n > m + 1) n = m + 1;
  // The first statement stays first through the first shuffle, so it is always shown.
  for (int round = 0; round < 2 * m; ++round) std::swap(a[InnerPosition(m)], a[InnerPosition(m)]);
  a.resize(static_cast<size_t>(n));
  // The first statement is marked true whether or not the bank marks it. The second shuffle, over
  // 0..n-1, can then move it to any place.
  if (!txt::StartsWith(a[0], kTrue)) a[0] = kTrue + a[0];
  for (int round = 0; round < 2 * m; ++round) std::swap(a[AnyPosition(n - 1)], a[AnyPosition(n - 1)]);

  std::string letters;
  std::vector<std::string> shown;
  // Each true statement loses its marker and adds its letter to the solution, and every statement
  // gets a full stop.
  for (int i = 0; i < n; ++i) {
    std::string& s = a[static_cast<size_t>(i)];
    if (txt::StartsWith(s, kTrue)) {
      s = s.substr(3);
      if (!letters.empty()) letters += ",  ";
      letters += "&-I (" + ItemLetter(i + 1) + ")";
    }
    shown.push_back(s + ".");
  }
  // A line break follows the heading unless the heading already ends in one.
  ctx.ProbStatement = heading + (txt::Right(heading, 3) == "&LF" ? "" : "&LF") + ListEntries(PlainColumns({5}), shown);
  ctx.ProbSolution = "&SP=10:" + letters + "&LF";
}

}  // namespace common

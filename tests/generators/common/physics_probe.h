// A probe physics text module for the physics modules' tests: each statement
// text is its key followed by the placeholders its routine fills, each between
// "|" ("Tiro_horizontal|%UOBJ%|%OBJ%|%V0X%|%Y0%|"), so that a generated
// statement shows which text was chosen and every value put into it. Word
// texts (lists, answer words) are their own key names; data texts take the
// values the test gives.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gen_test {

class PhysicsProbe {
 public:
  // The module's topic code ("CIN"): every type of the module, as many as its
  // registry row counts, gets its D_ and S_ text, under one topic.
  explicit PhysicsProbe(std::string topicCode);

  PhysicsProbe& Statement(const std::string& key, std::vector<std::string> placeholders);
  PhysicsProbe& Word(const std::string& key);
  PhysicsProbe& Data(const std::string& key, const std::string& text);

  // The whole module file (CR LF lines).
  std::string ModuleText() const;

  // The same probe with each statement's placeholders cut down to those that
  // the key's text in the shipped module names ("ENG_MGE_FIS.lmo"): reading
  // any other then throws, so a test on it works only from what a reader of
  // the real statement is given. A key the shipped module lacks throws here.
  PhysicsProbe PrintedOnly(const std::string& shippedModule) const;

  // A generated statement read back: the first statement key it holds and
  // its placeholders' values by name; a text appended after it is in `Tail`.
  struct Reading {
    std::string Key;
    std::map<std::string, std::string> Fields;
    std::string Tail;
    // The value of a number placeholder (its markup read back, unit cut off).
    double Number(const std::string& name) const;
    const std::string& Text(const std::string& name) const;
  };
  Reading Read(const std::string& statement) const;

 private:
  std::string topic_;
  std::vector<std::pair<std::string, std::vector<std::string>>> statements_;
  std::vector<std::pair<std::string, std::string>> data_;
};

// The numbers of a physics solution line in order: the stop, the bold item
// labels, italic variables ("&+It&-I") and the "^2" of units left out.
std::vector<double> SolutionNumbers(const std::string& solution);

// A value shown with `figures` significant figures agrees with the exact one
// (within 0.6 units of its last figure).
void ExpectShown(double shown, double exact, int figures, const std::string& where);

}  // namespace gen_test

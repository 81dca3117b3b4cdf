// Window text modules (lang/ENG_WIN_<code>.lmo): each window owns one store.
#pragma once

#include <string>

#include "core/text/text_store.h"

class WindowTextStore {
 public:
  explicit WindowTextStore(std::string code) : code_(std::move(code)) {}

  // Reads the window's module; on any fault the store stays not loaded.
  void LoadIdioma(const std::string& code);
  // The text of a key ("" when missing); "%CRLF%" becomes a line break, and
  // every "&" is removed when removeAmpersand is set.
  std::string GetL_win(const std::string& key, bool removeAmpersand = false);

  bool Loaded() const { return store_.Loaded; }
  const std::string& Code() const { return code_; }

 private:
  std::string code_;
  TextStore store_;
};

// The parse of a window module's content; false when the module is unusable.
bool ParseWindowModule(const std::string& content, TextStore& out);

/*
 * Loads a window's text module from the program folder's lang folder on first lookup and answers
 * keys from it. A failed load leaves the store not loaded, so every later lookup tries the file
 * again, and each miss is recorded under "WIN_" and the window's code.
 */
#include "core/text/window_texts.h"

#include "core/text/missed_keys.h"
#include "core/text/text_file.h"
#include "core/text/text_util.h"
#include "platform/files.h"
#include "platform/program_env.h"

bool ParseWindowModule(const std::string& content, TextStore& out) {
  std::vector<std::string> keys, values;
  for (const std::string& raw : txt::SplitCrLf(content)) {
    const std::string line = txt::TrimLeft(raw);
    if (!txt::StartsWith(line, "[")) continue;
    const size_t close = line.find(']');
    if (close == std::string::npos) return false;
    // The "=" is looked for only after the "]", and the text after it is kept as written without
    // trimming: "[Ok] = Yes " gives " Yes ".
    const size_t eq = line.find('=', close);
    if (eq == std::string::npos) return false;
    keys.push_back(txt::Upper(txt::Trim(line.substr(1, close - 1))));
    values.push_back(line.substr(eq + 1));
  }
  if (keys.empty()) return false;
  out.Keys = std::move(keys);
  out.Values = std::move(values);
  out.Loaded = true;
  return true;
}

void WindowTextStore::LoadIdioma(const std::string& code) {
  // Marked not loaded before the attempt; when the parse fails the old keys stay in place but the
  // store still reports not loaded.
  store_.Loaded = false;
  const auto path = platform::ProgramFolder() / "lang" / ("ENG_WIN_" + code + ".lmo");
  if (!platform::FileExists(path)) return;
  std::string content;
  if (!txt::ReadTextFile(path, content)) return;
  TextStore parsed;
  if (ParseWindowModule(content, parsed)) store_ = std::move(parsed);
}

std::string WindowTextStore::GetL_win(const std::string& key, bool removeAmpersand) {
  // A lookup on a store that is not loaded tries the file once more, so a missing module costs one
  // file test for each call.
  if (!store_.Loaded) LoadIdioma(code_);
  const std::string normal = txt::Upper(txt::Trim(key));
  if (store_.Loaded) {
    for (size_t i = 0; i < store_.Keys.size(); ++i) {
      if (store_.Keys[i] != normal) continue;
      std::string text = txt::ReplaceAll(store_.Values[i], "%CRLF%", "\r\n");
      if (removeAmpersand) text = txt::ReplaceAll(text, "&", "");
      return text;
    }
  }
  MissedKeys().Record("WIN_" + code_, normal);
  return "";
}

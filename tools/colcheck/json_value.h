// A small JSON reader for the collection checker's input.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct JsonValue {
  enum Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> items;
  std::map<std::string, JsonValue> members;

  // A member of an object (a null value when absent).
  const JsonValue& operator[](const std::string& key) const;
};

// Parses UTF-8 JSON text; false with a reason on malformed input.
bool ParseJson(const std::string& text, JsonValue& out, std::string& error);

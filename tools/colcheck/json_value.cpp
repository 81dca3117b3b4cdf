/*
 * Reads JSON text into a tree of JsonValue nodes with a recursive-descent Parser that walks the
 * string once, keeping its place in a single byte offset. Each value starts with a whitespace skip
 * and is chosen by its first character: objects, arrays and strings recurse or loop, while words
 * and numbers are matched in place. A parse succeeds only when one whole value is read and nothing
 * but whitespace follows it. On failure the error names the byte offset where reading stopped.
 */
#include "tools/colcheck/json_value.h"

#include <charconv>

#include "core/text/text_util.h"

// Any absent key, and any lookup on a value that is not an object (its members map is empty),
// returns a reference to one shared static Null value.
const JsonValue& JsonValue::operator[](const std::string& key) const {
  static const JsonValue null;
  const auto it = members.find(key);
  return it == members.end() ? null : it->second;
}

namespace {

class Parser {
 public:
  explicit Parser(const std::string& s) : s_(s) {}

  bool Parse(JsonValue& out, std::string& error) {
    // After the value, the comma expression skips trailing whitespace and then requires the end of
    // the text, so "1 x" fails while "1 \n" passes.
    if (!Value(out, 0) || (Skip(), pos_ != s_.size())) {
      error = "malformed JSON near byte " + std::to_string(pos_);
      return false;
    }
    return true;
  }

 private:
  void Skip() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n')) ++pos_;
  }
  bool Eat(char c) {
    Skip();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Matches the literal at the current offset without skipping whitespace; the callers skip first.
  bool Word(const char* w) {
    const std::string word(w);
    if (s_.compare(pos_, word.size(), word) != 0) return false;
    pos_ += word.size();
    return true;
  }

  bool Value(JsonValue& v, int depth) {
    // Nesting is limited: a value more than 64 levels inside objects or arrays fails the parse.
    if (depth > 64) return false;
    Skip();
    if (pos_ >= s_.size()) return false;
    const char c = s_[pos_];
    if (c == '{') return ObjectValue(v, depth);
    if (c == '[') return ArrayValue(v, depth);
    if (c == '"') {
      v.kind = JsonValue::String;
      return StringValue(v.text);
    }
    if (Word("true")) return v.kind = JsonValue::Bool, v.boolean = true, true;
    if (Word("false")) return v.kind = JsonValue::Bool, v.boolean = false, true;
    if (Word("null")) return v.kind = JsonValue::Null, true;
    // Anything not recognised above is read as a double by std::from_chars, which also rejects an
    // empty remainder.
    v.kind = JsonValue::Number;
    const auto r = std::from_chars(s_.data() + pos_, s_.data() + s_.size(), v.number);
    if (r.ec != std::errc()) return false;
    pos_ = static_cast<size_t>(r.ptr - s_.data());
    return true;
  }

  bool ObjectValue(JsonValue& v, int depth) {
    v.kind = JsonValue::Object;
    ++pos_;
    if (Eat('}')) return true;
    do {
      Skip();
      std::string key;
      if (pos_ >= s_.size() || s_[pos_] != '"' || !StringValue(key) || !Eat(':')) return false;
      // The member is parsed directly into the map slot for its key.
      if (!Value(v.members[key], depth + 1)) return false;
    } while (Eat(','));
    return Eat('}');
  }

  bool ArrayValue(JsonValue& v, int depth) {
    v.kind = JsonValue::Array;
    ++pos_;
    if (Eat(']')) return true;
    do {
      v.items.emplace_back();
      if (!Value(v.items.back(), depth + 1)) return false;
    } while (Eat(','));
    return Eat(']');
  }

  // Requires exactly four hex digits: the end pointer must land four bytes on.
  bool Hex4(unsigned& u) {
    if (pos_ + 4 > s_.size()) return false;
    const auto r = std::from_chars(s_.data() + pos_, s_.data() + pos_ + 4, u, 16);
    if (r.ptr != s_.data() + pos_ + 4) return false;
    pos_ += 4;
    return true;
  }

  bool StringValue(std::string& out) {
    ++pos_;
    while (pos_ < s_.size()) {
      const char c = s_[pos_++];
      if (c == '"') return true;
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (pos_ >= s_.size()) return false;
      const char e = s_[pos_++];
      switch (e) {
        case '"': case '\\': case '/': out.push_back(e); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
          unsigned u;
          if (!Hex4(u)) return false;
          // A high surrogate must be followed by an escaped low one; for example D83D and DE00
          // give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
          if (u >= 0xD800 && u <= 0xDBFF) {
            unsigned low;
            if (!Word("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
          }
          out += txt::FromCodePoint(static_cast<char32_t>(u));
          break;
        }
        default: return false;
      }
    }
    // The text ended before a closing quote.
    return false;
  }

  // Refers to the caller's text, so the Parser must not outlive it.
  const std::string& s_;
  size_t pos_ = 0;
};

}  // namespace

bool ParseJson(const std::string& text, JsonValue& out, std::string& error) {
  // The output is reset first; after a failure it holds whatever was read before the error.
  out = JsonValue{};
  return Parser(text).Parse(out, error);
}

/*
 * Keeps the one document state behind Doc() and gives 1-based access to its records, a fixed
 * vector where only the first ProblemCount are valid. Inserting and removing rotate records inside
 * that vector while ProblemCount follows; the path helpers make raw paths fit for display.
 */
#include "document/collection.h"

#include <algorithm>
#include <cstdio>

#include "core/text/cp1252.h"
#include "core/text/text_util.h"

// Created on first call and shared by every caller.
DocumentState& Doc() {
  static DocumentState state;
  return state;
}

// at() throws std::out_of_range when i is outside 1..size.
ProblemRecord& Problem(int i) { return Doc().CollectionProblems.at(static_cast<size_t>(i - 1)); }

int ProblemCount() { return Doc().Header.ProblemCount; }

void ApplyProblemCode(ProblemRecord& r, const std::string& code) {
  const ProblemCodeFields f = ReadProblemCode(code);
  r.TypeNumber = f.Type;
  r.SerialNumber = f.Serial;
  r.VariantNumber = f.Variant;
  r.ItemCount = f.ItemCount;
  r.GroupSize = f.GroupSize;
  r.GroupIndex = f.GroupIndex;
}

void OpenGapAt(int p) {
  auto& records = Doc().CollectionProblems;
  const int count = ProblemCount();
  // The first stale record rotates into place p, then p copies the old record p: with count 3 and
  // p 2, A B C x becomes A x B C, then A B B C. Needs count below the vector's size.
  std::rotate(records.begin() + (p - 1), records.begin() + count, records.begin() + count + 1);
  records[static_cast<size_t>(p - 1)] = records[static_cast<size_t>(p)];
  Doc().Header.ProblemCount = count + 1;
}

void RemoveRecordAt(int p) {
  auto& records = Doc().CollectionProblems;
  // The removed record rotates to the end of the valid range, where the smaller count makes it
  // stale: A B C with p 1 becomes B C A, count 2.
  std::rotate(records.begin() + (p - 1), records.begin() + p, records.begin() + ProblemCount());
  --Doc().Header.ProblemCount;
}

std::string FileNameOf(const std::string& path) {
  const size_t p = path.rfind('/');
  return p == std::string::npos ? path : path.substr(p + 1);
}

std::string FolderOf(const std::string& path) {
  const size_t p = path.rfind('/');
  return p == std::string::npos ? std::string() : path.substr(0, p);
}

std::string VisibleText(const std::string& text) {
  std::string shown;
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass through, so UTF-8 sequences stay whole; a tab becomes <U+0009>.
    if (code >= 0x20 && code != 0x7F) {
      shown += c;
      continue;
    }
    char mark[12];
    std::snprintf(mark, sizeof mark, "<U+%04X>", code);
    shown += mark;
  }
  return shown;
}

std::string ShownPath(const std::string& path) {
  std::string shown;
  for (size_t start = 0;;) {
    const size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Decided name by name, so one folder in another encoding leaves the others as they are.
    shown += VisibleText(txt::IsValidUtf8(name) ? name : txt::Cp1252ToUtf8(name));
    if (slash == std::string::npos) return shown;
    shown += '/';
    start = slash + 1;
  }
}

std::string ShownFileName(const std::string& path) { return ShownPath(FileNameOf(path)); }

std::string CaptionForFile(const std::string& path) { return Doc().WindowTitle + "  -  " + ShownFileName(path); }

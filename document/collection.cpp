#include "document/collection.h"

#include <algorithm>

#include "core/text/cp1252.h"
#include "core/text/text_util.h"

DocumentState& Doc() {
  static DocumentState state;
  return state;
}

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
  std::rotate(records.begin() + (p - 1), records.begin() + count, records.begin() + count + 1);
  records[static_cast<size_t>(p - 1)] = records[static_cast<size_t>(p)];
  Doc().Header.ProblemCount = count + 1;
}

void RemoveRecordAt(int p) {
  auto& records = Doc().CollectionProblems;
  std::rotate(records.begin() + (p - 1), records.begin() + p, records.begin() + ProblemCount());
  --Doc().Header.ProblemCount;
}

namespace {

size_t LastSeparator(const std::string& path) { return path.find_last_of("\\/"); }

}  // namespace

std::string FileNameOf(const std::string& path) {
  const size_t p = LastSeparator(path);
  return p == std::string::npos ? path : path.substr(p + 1);
}

std::string FolderOf(const std::string& path) {
  const size_t p = LastSeparator(path);
  return p == std::string::npos ? std::string() : path.substr(0, p);
}

std::string ShownFileName(const std::string& path) {
  const std::string name = FileNameOf(path);
  return txt::IsValidUtf8(name) ? name : txt::Cp1252ToUtf8(name);
}

std::string CaptionForFile(const std::string& path) { return Doc().WindowTitle + "  -  " + ShownFileName(path); }

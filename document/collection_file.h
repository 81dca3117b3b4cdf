// Saving the collection in memory to a file and opening a file into it, with
// the messages the user sees when either fails.
#pragma once

#include <string>

struct ColWriteResult;

// What became of a save; true when the file was written.
struct SaveOutcome {
  enum Kind { Saved, Refused, AccessDenied };
  Kind kind = Refused;
  // AccessDenied because a folder stands at the name, not a write-protected
  // file or folder.
  bool folderAtName = false;
  explicit operator bool() const { return kind == Saved; }
};

// Writes the collection to `path` (the old file stays until the new one is
// complete). On success CollectionModified is cleared. Otherwise the
// collection stays modified: a refusal (the collection cannot be written as it
// is, or the file system failed) has shown its message; a name that cannot
// take the file (a write-protected file or folder, a folder at the name) is
// answered AccessDenied without one, for the caller to say and to offer
// another name.
SaveOutcome SaveCollection(const std::string& path);

// The message for a collection the writer refused to write to `path`, its
// lines ended by `lineEnd`.
std::string WriteRefusalMessage(const ColWriteResult& r, const std::string& path, const std::string& lineEnd);

// Whether a name is a collection file's: it ends ".col" in any case, blanks
// and line breaks after it aside ("notes.col " is a name a file can have here,
// and it is that file that opens, under its whole name).
bool IsCollectionFileName(const std::string& path);

// Reads the file at `path` (a collection file's name) into the
// collection, extracts its pictures, lays it out and names it in the caption
// and the recent files. A file that cannot be read as a whole leaves the
// collection as it was, with the "InvalidFile" message (without it when
// reportFailure is false: the caller reports).
bool OpenCollection(const std::string& path, bool reportFailure = true);

// Largest collection file the program reads.
constexpr size_t kMaxCollectionFileBytes = 256u * 1024u * 1024u;

struct ParsedCollection;
// Reads and parses a collection file without touching the collection in
// memory: false for a name not ending ".col", an unreadable or oversized file
// or one that is not a complete collection file.
bool ReadCollectionFile(const std::string& path, ParsedCollection& out);

// The collection file (.col): tagged Windows-1252 text with the problem
// parameters, the settings and every statement and solution, followed by a
// directory of the pictures the markup names and the pictures' bytes.
// These routines work on bytes in memory; collection_file.h reads and writes files.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/generation/problem_record.h"
#include "document/collection.h"

struct EmbeddedPicture {
  std::string Name;   // bare file name (UTF-8)
  std::string Bytes;  // the file's content
};

struct ParsedCollection {
  CollectionHeader Header;  // ProblemCount = number of problems
  std::vector<ProblemRecord> Problems;
  std::vector<EmbeddedPicture> Pictures;
};

// Parses a whole file. False, with a short reason, for anything that is not a
// complete, consistent collection file of at most kMaxProblems problems.
bool ParseCollectionBytes(std::string_view bytes, ParsedCollection& out, std::string* reason = nullptr);

// Finds a picture file by its name; an empty path when there is none.
using PictureLookup = std::function<std::filesystem::path(const std::string& name)>;

struct ColWriteResult {
  enum Kind {
    Ok,
    PictureMissing,      // Detail: the picture's name
    PictureNameTooLong,  // a name longer than the directory's width (Detail: the name)
    CharNotInFile,       // Detail: the character
    TagInText,           // a text would read back differently (Detail: which)
    TooLarge,            // positions beyond the directory's eight digits
  };
  Kind kind = Ok;
  std::string Detail;
  std::string Bytes;
};

// A text as a collection file holds it, one Windows-1252 byte per character.
// False, with the first character it cannot hold in `refused`, for a character
// outside Windows-1252 or a control character other than tab, CR and LF (the
// reader refuses those).
bool EncodeColText(const std::string& utf8, std::string& out, std::string* refused = nullptr);

// Builds the file of the header and problems 1..header.ProblemCount, with the
// pictures their markup names found through lookup.
ColWriteResult BuildCollectionBytes(const CollectionHeader& header, const std::vector<ProblemRecord>& problems,
                                    const PictureLookup& lookup);

// Pictures named in markup: stock pictures in the program's img folder and
// generated figures in the instance's qltemp folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The picture name a text spells: blanks around it are no part of it, in
// markup (#IMG(' fig1.gif '...) as in the data that carries the pictures.
std::string PictureName(std::string_view spelled);

// The names of the pictures that "#IMG(" constructs of the markup name, in
// order of appearance, each once.
std::vector<std::string> MarkupPictureNames(const std::string& markup);

// Gives every "#IMG(" construct whose picture name is a key of `renames` (the
// name upper-cased, as names are matched without regard to case) the name it
// maps to. True when the markup changed.
bool RenameMarkupPictures(std::string& markup, const std::unordered_map<std::string, std::string>& renames);

// Hands out other names for pictures whose own name is taken or too long:
// the numbered names from k = 2 on ("fig1.gif" gives "fig1_2.gif", the stem
// shortened where the name would pass maxChars characters) that no name taken
// so far has, without regard to case. Names cut to the same stem share their
// numbered names, and each goes on from the number where the one before
// stopped, so that many clashing long names cost a step each, not a walk over
// every number handed out before.
class FreshPictureNames {
 public:
  explicit FreshPictureNames(size_t maxChars) : maxChars_(maxChars) {}
  // Whether a name is short enough to be kept as it is.
  bool Fits(const std::string& name) const;
  // Notes a name as taken; false when it was taken already.
  bool Take(const std::string& name);
  // The first numbered name of `name` not taken, now taken; empty when every
  // number is.
  std::string Next(const std::string& name);

 private:
  size_t maxChars_;
  std::unordered_set<std::string> taken_;  // upper case
  // The last number tried, by the count of its digits, stem and extension.
  std::unordered_map<std::string, long long> triedUpTo_;
};

// Finds a picture file by name without regard to case: first in the program's
// img folder, then in qltemp. Empty when neither holds it. Of the files of a
// folder whose names differ from the name asked only in case, the one spelled
// exactly as asked is taken, else the first in byte order of the names (upper
// case before lower case), whatever order the folder lists them in.
std::filesystem::path FindPictureFile(const std::string& name);

// Finds a picture by bare name without regard to case in one folder, by the
// rule of FindPictureFile; empty when the folder does not hold it.
std::filesystem::path FindPictureIn(const std::filesystem::path& folder, const std::string& name);

// The picture files of the program's img folder and of qltemp, listed once,
// for looking up many names (opening a collection with thousands of pictures)
// without listing a folder per name; the caller notes the files it writes.
class PictureFolderListing {
 public:
  PictureFolderListing();
  // As FindPictureFile, from the listing.
  std::filesystem::path Find(const std::string& name) const;
  // A file written into qltemp since the listing was taken.
  void NoteWritten(const std::string& name);

 private:
  std::filesystem::path img_, qltemp_;
  // By upper-case name, each list in byte order of the names.
  std::unordered_map<std::string, std::vector<std::filesystem::path>> inImg_, inQltemp_;
};

// A file name from a file or markup is used only when it is a bare name: no
// folder separators, no "..", no leading dot, no control characters.
bool IsBarePictureName(const std::string& name);

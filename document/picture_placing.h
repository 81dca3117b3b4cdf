// Pictures that come with markup from elsewhere, put where that markup finds
// them: those a collection file holds when it is opened, and those that come
// on the clipboard with a problem copied in another running copy of the
// program (each copy has a picture folder of its own).
#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/pictures/picture_files.h"
#include "document/col_format.h"

struct PlacedPictures {
  // The name each picture that could not keep its own now has, by its own
  // name upper-cased: the markup that came with it is to be renamed
  // (RenameMarkupPictures).
  std::unordered_map<std::string, std::string> Renames;
  // The pictures that could not be written, each with the reason.
  std::vector<std::string> Unwritten;
};

// The names a picture may be given: numbered names that fit the name width of
// a collection file's directory, so that a save keeps them whole.
FreshPictureNames PictureNamesForCollections();

// Notes as taken every picture name that the markup of a collection uses: its
// header's texts and its problems' statements and solutions.
void TakeCollectionPictureNames(FreshPictureNames& names, const CollectionHeader& header,
                                std::span<const ProblemRecord> problems);

// Puts each picture where markup finds it. A name free in the img folder and
// qltemp is written to qltemp; a file of that name with the same bytes serves
// as it is. A name taken by other bytes (a picture of another collection, a
// stock picture) is never overwritten, as markup already open names it: the
// picture takes the first free numbered name ("fig1_2.gif"), or one that
// already holds these bytes, so that the same pictures coming again make no
// new copy. So does a name longer than `names` lets a name be, which a
// collection file could not keep whole. `names` holds every name (besides the
// pictures' own) that markup uses and no new name may take. Of two pictures of
// one name the first counts.
PlacedPictures PlacePictures(const std::vector<EmbeddedPicture>& pictures, FreshPictureNames names);

// A message: the heading, then the pictures one a line (the first ten, and
// "..." when there are more).
std::string PictureListMessage(const std::string& heading, const std::vector<std::string>& pictures);

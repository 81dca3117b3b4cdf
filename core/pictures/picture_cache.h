// Pictures named in markup, read once and kept from one render to the next:
// every layout and every page drawn would otherwise find and decode the same
// files again. A picture is kept by its name and checked against its file's
// modification time and size at every use, so a file written anew is read
// anew. The decoded pixels (and the scaled copy the screen keeps) stay within
// a memory cap: past it, the pixels of the pictures used longest ago are let
// go, and only their sizes are kept, which is all a layout needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"

// The picture of that name (found without regard to case in the img folder,
// then in qltemp), read when it is new or its file changed; nullptr when no
// file has the name or the file is no picture.
std::shared_ptr<platform::Picture> CachedPicture(const std::string& name);

// Painting reads a picture's pixels (and the screen scales a copy of them)
// after its lookup: told once it is painted, the cache counts it as the one
// used last and lets go of the pixels of those used longest ago past the cap,
// so that a line or a page of large pictures holds no more than the cap and
// the picture being painted.
void PicturePainted(const platform::Picture& picture);

// Keeps only the pictures of these names (without regard to case): the
// pictures a collection names, so that those of a collection left behind do
// not stay in memory.
void KeepOnlyPictures(const std::vector<std::string>& names);

// Forgets every picture.
void ForgetPictures();

// Moves on whenever a name may find another picture than before: a file
// changed or went, a name found nowhere before now finds a file, the program
// folder changed, or every picture was forgotten. What was measured with the
// pictures holds while it stands still.
std::uint64_t PictureChanges();

// The memory cap of the decoded pixels, in bytes (256 MB unless set), and the
// memory they take now.
void SetPictureMemoryCap(std::size_t bytes);
std::size_t PictureMemoryInUse();

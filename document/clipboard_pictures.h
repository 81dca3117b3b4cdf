// The pictures a copied problem names travel on the clipboard beside its text,
// in a format of the program's own: a problem pasted in another running copy
// of the program, which has a picture folder of its own, keeps them.
//   "OMBRIX PICTURES 1\n", then for each picture its name, "\n", the number
//   of its bytes in decimal, "\n" and the bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/generation/problem_record.h"
#include "document/col_format.h"

inline constexpr std::string_view kClipboardPicturesFormat = "application/x-ombrix-problem-pictures";
// What one copy carries at most: pictures, their bytes together, a name's bytes.
inline constexpr size_t kMaxClipboardPictures = 1000;
inline constexpr size_t kMaxClipboardPictureBytes = 128u * 1024u * 1024u;
inline constexpr size_t kMaxClipboardPictureName = 255;

// The pictures the problem's statement and solution name, each once, with the
// bytes of its file (img folder, then qltemp); a name no file has is left out.
std::vector<EmbeddedPicture> PicturesOfProblem(const ProblemRecord& record);

// The format's data; false (nothing to carry) for more than the format takes.
bool EncodeClipboardPictures(const std::vector<EmbeddedPicture>& pictures, std::string& data);

// Reads the format's data. Only whole, well-formed data within the limits is
// taken: bare picture names in UTF-8, each once (without regard to case), and
// exactly as many bytes as each one says.
bool DecodeClipboardPictures(std::string_view data, std::vector<EmbeddedPicture>& pictures);

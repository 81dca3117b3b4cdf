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
// The bytes: what a collection file holds with the problem. Its positions have
// eight digits (99,999,999 at most), and the problem's text (4 MiB at most),
// the directory and the collection's header and titles come before the pictures.
// The window system's clipboard carries that much well within the time a
// reading program waits for it (the README gives the measurement).
inline constexpr size_t kMaxClipboardPictures = 1000;
inline constexpr size_t kMaxClipboardPictureBytes = 90'000'000;
inline constexpr size_t kMaxClipboardPictureName = 255;

// What became of pictures put into the format or read from it.
enum class ClipboardPictures {
  Whole,
  Refused,   // more pictures or a longer name than the format takes; data not well-formed
  TooLarge,  // the pictures' bytes together pass kMaxClipboardPictureBytes
  CutShort,  // the data stops before its end, short of what its size lines announce
};

// The pictures the problem's statement and solution name, each once, with the
// bytes of its file (img folder, then qltemp); a name no file has is left out.
std::vector<EmbeddedPicture> PicturesOfProblem(const ProblemRecord& record);

// The format's data; nothing to carry (data empty) for more than the format takes.
ClipboardPictures EncodeClipboardPictures(const std::vector<EmbeddedPicture>& pictures, std::string& data);

// Reads the format's data. Only whole, well-formed data within the limits is
// taken: bare picture names in UTF-8 (read as markup reads them, without the
// blanks around them), each once (without regard to case), and exactly as
// many bytes as each one says. Data that is well-formed as far as it goes but
// stops inside a line or a picture's bytes (empty data too: the format was
// offered, nothing came) is CutShort, as a transfer that gave up leaves it.
// Sizes that pass the limit are TooLarge even where the data stops short of
// them, also inside the size line whose digits already pass it.
ClipboardPictures DecodeClipboardPictures(std::string_view data, std::vector<EmbeddedPicture>& pictures);

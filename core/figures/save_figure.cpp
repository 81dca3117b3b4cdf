/*
 * Saves the shared figure canvas as a JPEG in the program's temporary folder. The file name joins
 * the local date and time with a random number, and a number whose file already exists is replaced
 * by a new one. A missing folder, a failed save, or running out of names throws a
 * GeneratorFailure.
 */
#include "core/figures/save_figure.h"

#include <ctime>
#include <filesystem>

#include "core/generation/generator_failure.h"
#include "core/services/checked_math.h"
#include "core/services/number_text.h"
#include "platform/clock.h"
#include "platform/figure_canvas.h"
#include "platform/program_env.h"
#include "platform/random.h"

namespace fs = std::filesystem;

namespace {

constexpr int kJpegQuality = 95;
// Names tried before giving up: with 100,000 numbers a second, only a folder
// that cannot be listed or written gets this far.
constexpr int kMostNames = 1000;

[[noreturn]] void CannotWrite(const std::string& what) {
  throw GeneratorFailure(failure::kInternal, "Cannot write the figure file: " + what);
}

std::string DateTimeText() {
  const std::tm now = platform::LocalNow();
  std::string text;
  for (const int part : {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec})
    text += WholeNumberText(part);
  return text;
}

}  // namespace

std::string SaveFigureAsJpeg() {
  const fs::path folder = platform::QlTempFolder();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) CannotWrite(folder.string() + " is not a folder");

  const std::string stem = "temp" + DateTimeText();
  for (int attempt = 0; attempt < kMostNames; ++attempt) {
    const std::string name =
        stem + WholeNumberText(static_cast<std::int64_t>(Int(platform::Rnd() * 100000 + 100000))) + ".jpg";
    const fs::path path = folder / name;
    // A name that exists, or whose existence cannot be checked, is skipped and another number is
    // drawn.
    if (fs::exists(path, ec) || ec) continue;
    // If the save reports failure, or no regular file is there afterwards, whatever was written is
    // removed before the throw.
    if (!platform::PicDIRU().SaveJpeg(path, kJpegQuality) || !fs::is_regular_file(path, ec)) {
      fs::remove(path, ec);  // no half-written picture stays behind
      CannotWrite(path.string());
    }
    return name;
  }
  CannotWrite("no free file name in " + folder.string());
}

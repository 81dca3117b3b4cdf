// Opening a collection file that embeds many pictures: each one is put into
// the temporary picture folder, so the time must grow with their number, not
// its square. Arguments: pictures, bytes per picture, whether the folder
// already holds them (the same file opened a second time), whether it holds
// other pictures of their names (another collection's: each takes a numbered
// name), and whether the names are long: 32 characters whose first 26 are the
// same, so that all their numbered names share one stem.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/sizes.h"
#include "document/collection.h"
#include "document/collection_file.h"
#include "platform/program_env.h"

namespace fs = std::filesystem;

namespace {

std::string Padded(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

// The name of picture k: "picture12.gif", or a long one of 26 characters all
// share and two of 113 that differ without regard to case (digits, capitals,
// signs, and capitals and signs of the file's code page).
std::string PictureName(int k, bool longName) {
  if (!longName) return "picture" + std::to_string(k) + ".gif";
  static const std::string letters = [] {
    std::string s = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!$%&()+,-;=@[]^_{}~";
    for (int c = 0xC0; c <= 0xDE; ++c) s.push_back(static_cast<char>(c));
    for (int c = 0xA1; c <= 0xBF; ++c)
      if (c != 0xAA && c != 0xAD && c != 0xB5 && c != 0xBA) s.push_back(static_cast<char>(c));
    return s;
  }();
  const size_t n = letters.size();
  return "pictures_with_a_long_name_" + std::string(1, letters[static_cast<size_t>(k) / n % n]) +
         letters[static_cast<size_t>(k) % n] + ".gif";
}

// One short problem, followed by a directory of `count` pictures that its
// markup does not name: each is extracted all the same. `other` gives the
// pictures other bytes.
std::string FileWithPictures(int count, int bytesEach, bool longNames = false, bool other = false) {
  std::string text = "#CABECERA(#PROPARAM(" + Padded("ANEU_MATE_NRP", 80) + "0010120345040101" + "0001\r\n" +
                     "#PROPARAM)#TITULO(Pictures#TITULO)#POSNUMPAG( 11#POSNUMPAG)#COLRESPRO( 16777215#COLRESPRO)"
                     "#ORDENA(0#ORDENA)#PAGINI( 1#PAGINI)#POSSOL( 1#POSSOL)#PROPRE(#PROPRE)#PROSUF()#PROSUF)"
                     "#PROINI( 1#PROINI)#BINDIR(";
  const size_t bindirAt = text.size();
  text += "00000000#BINDIR)#CABECERA)#PRO001(#ENU(3 + 4 = ?#ENU)#SOL(7#SOL)#PRO001)";
  const long long directoryAt = static_cast<long long>(text.size()) + 1;
  long long position = directoryAt + 48LL * count;
  std::string directory, data;
  for (int k = 0; k < count; ++k) {
    const std::string bytes = Padded((other ? "GIF87a" : "GIF89a") + std::to_string(k), static_cast<size_t>(bytesEach));
    directory += Padded(PictureName(k, longNames), 32) + Padded(std::to_string(position), 8) +
                 Padded(std::to_string(bytes.size()), 8);
    data += bytes;
    position += static_cast<long long>(bytes.size());
  }
  text.replace(bindirAt, 8, Padded(std::to_string(directoryAt), 8));
  return text + directory + data;
}

// Each first open starts from an empty qltemp, as in a program just started:
// the one filled before is moved aside (deleting its files would leave the
// file system busy while the next open is timed) and removed at the end. The
// pictures other benchmarks keep in qltemp wait aside and come back after.
void BM_OpenCollectionWithPictures(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int bytes = static_cast<int>(state.range(1));
  const bool reopen = state.range(2) != 0, clash = state.range(3) != 0, longNames = state.range(4) != 0;
  const fs::path qltemp = platform::QlTempFolder();
  const fs::path aside = platform::TempFolder() / "qltemp-aside";
  const std::string path = (platform::TempFolder() / "pictures.col").string();
  const std::string otherPath = (platform::TempFolder() / "other-pictures.col").string();
  std::ofstream(path, std::ios::binary) << FileWithPictures(count, bytes, longNames);
  if (clash) std::ofstream(otherPath, std::ios::binary) << FileWithPictures(count, bytes, longNames, true);
  std::error_code ec;
  fs::create_directories(aside, ec);
  fs::rename(qltemp, aside / "kept", ec);
  int moved = 0;
  auto moveQlTempAside = [&] { fs::rename(qltemp, aside / std::to_string(moved++), ec); };
  if (reopen && !OpenCollection(path)) state.SkipWithError("open failed");
  for (auto _ : state) {
    if (!reopen) {
      state.PauseTiming();
      moveQlTempAside();
      if (clash && !OpenCollection(otherPath)) state.SkipWithError("open failed");
      state.ResumeTiming();
    }
    if (!OpenCollection(path)) state.SkipWithError("open failed");
  }
  state.SetItemsProcessed(state.iterations() * count);
  Doc() = DocumentState{};
  moveQlTempAside();
  fs::rename(aside / "kept", qltemp, ec);
  fs::remove_all(aside, ec);
  fs::remove(path, ec);
  fs::remove(otherPath, ec);
}
BENCHMARK(BM_OpenCollectionWithPictures)
    ->ArgNames({"pictures", "bytes", "reopen", "clash", "long"})
    ->Args({Sized(1000, 10), 20, 0, 0, 0})
    ->Args({Sized(10000, 100), 20, 0, 0, 0})
    ->Args({Sized(100000, 1000), 0, 0, 0, 0})
    ->Args({Sized(10000, 100), 20, 1, 0, 0})
    ->Args({Sized(10000, 100), 20, 0, 1, 0})
    ->Args({Sized(10000, 100), 20, 0, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

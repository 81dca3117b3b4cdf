// An output device for Qt's writers over a FileReplacement: what a writer
// makes goes to the temporary file, and replaces the old file only when
// committed whole.
#pragma once

#include <QIODevice>
#include <string>

#include "platform/file_replacement.h"

namespace platform {

class ReplacementDevice : public QIODevice {
 public:
  // Opened for writing while the replacement can take bytes.
  explicit ReplacementDevice(FileReplacement& file);
  ~ReplacementDevice() override;

  bool isSequential() const override { return true; }
  // Hands the bytes still held to the file; false once a write has failed.
  bool Flush();

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  FileReplacement& file_;
  // Bytes gathered into larger writes: the writers hand over many small pieces.
  std::string held_;
};

}  // namespace platform

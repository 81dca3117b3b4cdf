/*
 * Gathers Qt's writes in held_ and hands them to the FileReplacement once 64 KiB pile up or on
 * Flush; a failed status makes writes return -1.
 */
#include "platform/replacement_device.h"

namespace platform {

namespace {

constexpr size_t kHeldBytes = 64 * 1024;

}  // namespace

ReplacementDevice::ReplacementDevice(FileReplacement& file) : file_(file) {
  // Left closed when the replacement has already failed, so writes are refused.
  if (file_.Status().ok()) open(QIODevice::WriteOnly);
}

ReplacementDevice::~ReplacementDevice() { close(); }

bool ReplacementDevice::Flush() {
  const bool written = held_.empty() || file_.Write(held_);
  held_.clear();
  return written && file_.Status().ok();
}

qint64 ReplacementDevice::readData(char*, qint64) { return -1; }

qint64 ReplacementDevice::writeData(const char* data, qint64 size) {
  if (!file_.Status().ok()) return -1;
  held_.append(data, static_cast<size_t>(size));
  if (held_.size() >= kHeldBytes && !Flush()) return -1;
  return size;
}

}  // namespace platform

// Installs a replacement through its setter (a test's clipboard, a scripted
// file dialog, a window as the document's host ...) for the lifetime of a
// scope, and puts back whatever was installed before.
#pragma once

namespace platform {

template <typename T, T* (*Set)(T*)>
class ScopedInstall {
 public:
  explicit ScopedInstall(T* replacement) : previous_(Set(replacement)) {}
  ~ScopedInstall() { Set(previous_); }
  ScopedInstall(const ScopedInstall&) = delete;
  ScopedInstall& operator=(const ScopedInstall&) = delete;

 private:
  T* previous_;
};

}  // namespace platform

// Asynchronous downloads with a time limit and a size limit. The program
// installs the network downloader at start; until then (tools, tests) every
// request fails at once without touching the network. The answer comes back
// through a callback on the thread of the event loop, never from inside
// StartDownload with the network downloader.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scoped_install.h"

namespace platform {

struct DownloadRequest {
  std::string url;  // https://, http:// or file://
  int timeoutMs = 10000;
  std::size_t maxBytes = 64 * 1024;
};

struct DownloadResult {
  enum class Status { Ok, Failed, TimedOut, TooLarge };
  Status status = Status::Failed;
  std::string body;  // the whole answer when Ok
};

using DownloadDone = std::function<void(const DownloadResult&)>;

class Downloader {
 public:
  virtual ~Downloader() = default;
  virtual void Start(const DownloadRequest& request, DownloadDone done) = 0;
};

void StartDownload(const DownloadRequest& request, DownloadDone done);

// Installs a downloader and returns the previous one; nullptr restores the
// default, which answers Failed to every request.
Downloader* SetDownloader(Downloader* downloader);

// Downloads through the network stack (file:// addresses read local files).
class NetworkDownloader : public Downloader {
 public:
  NetworkDownloader();
  ~NetworkDownloader() override;
  void Start(const DownloadRequest& request, DownloadDone done) override;
  // Requests not answered yet.
  int Open() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A downloader for tests: it records the requests and answers each one when
// the test says so.
class ScriptedDownloader : public Downloader {
 public:
  void Start(const DownloadRequest& request, DownloadDone done) override {
    requests.push_back(request);
    pending_.push_back(std::move(done));
  }
  // Answers the oldest open request; false when none is open.
  bool Answer(const DownloadResult& result) {
    if (pending_.empty()) return false;
    DownloadDone done = std::move(pending_.front());
    pending_.erase(pending_.begin());
    done(result);
    return true;
  }
  std::size_t Open() const { return pending_.size(); }
  std::vector<DownloadRequest> requests;

 private:
  std::vector<DownloadDone> pending_;
};

using ScopedDownloader = ScopedInstall<Downloader, SetDownloader>;

}  // namespace platform

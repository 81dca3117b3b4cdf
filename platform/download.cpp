/*
 * Keeps one installed downloader behind StartDownload and implements it with a Qt network manager.
 * Each request gets a reply, a shared State and a deadline timer owned by the reply. readyRead
 * appends bytes under the size cap, the deadline aborts the reply, and finished settles the status
 * once and calls done. Open counts requests whose finished handler has not run yet.
 */
#include "platform/download.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {

Downloader* g_downloader = nullptr;

}  // namespace

void StartDownload(const DownloadRequest& request, DownloadDone done) {
  if (g_downloader) {
    g_downloader->Start(request, std::move(done));
    return;
  }
  // With no downloader installed, done gets a default result, status Failed, before this call
  // returns.
  if (done) done(DownloadResult{});
}

Downloader* SetDownloader(Downloader* downloader) {
  Downloader* previous = g_downloader;
  g_downloader = downloader;
  return previous;
}

struct NetworkDownloader::Impl {
  int open = 0;  // before the manager: its replies may finish while it goes
  QNetworkAccessManager manager;
};

NetworkDownloader::NetworkDownloader() : impl_(std::make_unique<Impl>()) {}
NetworkDownloader::~NetworkDownloader() = default;

int NetworkDownloader::Open() const { return impl_->open; }

void NetworkDownloader::Start(const DownloadRequest& request, DownloadDone done) {
  const QUrl url(QString::fromStdString(request.url), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // Only http, https and file addresses are fetched; anything else is answered Failed.
  if (!url.isValid() || (scheme != "https" && scheme != "http" && scheme != "file")) {
    // Answered from the event loop all the same, as every other answer.
    QTimer::singleShot(0, &impl_->manager, [done] {
      if (done) done(DownloadResult{});
    });
    return;
  }
  QNetworkRequest q(url);
  // Redirects that would lower security, such as https to http, are refused.
  q.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  q.setTransferTimeout(request.timeoutMs);
  QNetworkReply* reply = impl_->manager.get(q);
  Impl* impl = impl_.get();
  // Raised here and lowered only in the finished handler.
  ++impl->open;

  struct State {
    DownloadResult result;
    bool finished = false;
  };
  auto state = std::make_shared<State>();
  const std::size_t cap = request.maxBytes;

  // The time limit covers the whole download, not only silences between bytes.
  auto* deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  QPointer<QNetworkReply> guard(reply);
  QObject::connect(deadline, &QTimer::timeout, reply, [guard, state] {
    // The reply may already be gone or finished; then there is nothing to abort.
    if (!guard || state->finished) return;
    state->result.status = DownloadResult::Status::TimedOut;
    guard->abort();
  });
  deadline->start(request.timeoutMs);

  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, state, cap] {
    // The status stays Failed while bytes flow, so any other value means the transfer was already
    // cut off.
    if (state->result.status != DownloadResult::Status::Failed || state->finished) return;
    const QByteArray bytes = reply->readAll();
    // Example: cap 65536, body 60000, chunk 8000 gives 68000 > 65536, so the body is dropped and
    // the reply aborted.
    if (state->result.body.size() + static_cast<std::size_t>(bytes.size()) > cap) {
      state->result.status = DownloadResult::Status::TooLarge;
      state->result.body.clear();
      reply->abort();
      return;
    }
    state->result.body.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, state, cap, done, impl] {
    // Runs its work at most once, even if finished fires again.
    if (state->finished) return;
    state->finished = true;
    --impl->open;
    DownloadResult result = state->result;
    // TooLarge and TimedOut, set earlier, are kept; only a still-Failed status is worked out here.
    if (result.status == DownloadResult::Status::Failed) {
      const QByteArray rest = reply->readAll();
      result.body.append(rest.constData(), static_cast<std::size_t>(rest.size()));
      const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      if (reply->error() == QNetworkReply::OperationCanceledError ||
          reply->error() == QNetworkReply::TimeoutError) {
        result.status = DownloadResult::Status::TimedOut;
      } else if (reply->error() != QNetworkReply::NoError || (http != 0 && http != 200)) {
        result.status = DownloadResult::Status::Failed;
      } else if (result.body.size() > cap) {
        result.status = DownloadResult::Status::TooLarge;
      } else {
        result.status = DownloadResult::Status::Ok;
      }
    }
    // Only an Ok result carries a body.
    if (result.status != DownloadResult::Status::Ok) result.body.clear();
    // Deleted later because this runs inside the reply's own signal.
    reply->deleteLater();
    if (done) done(result);
  });
}

}  // namespace platform

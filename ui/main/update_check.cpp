/*
 * Fetches the update list, decides whether it names a newer version and reports the result to
 * queued callbacks. Start checks the period, marks a shared State as running and starts a
 * download. The download's callback parses the body with ReadUpdateList, stores the result in
 * State and calls Finish, which gives one outcome to every queued callback. Through a weak
 * pointer, the callback finds out whether the UpdateCheck still exists.
 */
#include "ui/main/update_check.h"

#include <charconv>
#include <chrono>
#include <vector>

#include "core/text/cp1252.h"
#include "core/text/text_util.h"
#include "platform/clock.h"
#include "platform/download.h"
#include "platform/settings_store.h"

namespace {

// The value of an entry: the text after its name up to the first ";"; false
// when the entry or its end mark is missing.
bool EntryValue(std::string_view list, const std::string& name, std::string& value) {
  // The first match of the name anywhere in the list is used; with name "P_VER=", the list
  // "P_VER=1.2.3;P_URL=x;" gives "1.2.3".
  const size_t at = list.find(name);
  if (at == std::string_view::npos) return false;
  const std::string_view rest = list.substr(at + name.size());
  const size_t end = rest.find(';');
  if (end == std::string_view::npos) return false;
  value = std::string(rest.substr(0, end));
  return true;
}

bool IsHttps(const std::string& address) { return txt::StartsWith(txt::Upper(address), "HTTPS://"); }

}  // namespace

UpdateInfo ReadUpdateList(std::string_view list, const std::string& productId, long long ownVersion) {
  UpdateInfo info;
  std::string value;
  if (!EntryValue(list, productId + "_VER=", value) || value.empty()) return info;
  const size_t dot1 = value.find('.');
  if (dot1 == std::string::npos) return info;
  const std::string afterFirst = value.substr(dot1 + 1);
  const size_t dot2 = afterFirst.find('.');
  if (dot2 == std::string::npos) return info;
  // Each part is rounded to a whole number: "1.23.4" gives a = 1, b = 23, c = 4, so listed =
  // 1,023,004, which beats an own version of 1,022,000. A value with fewer than two dots has
  // already returned not found.
  const long long a = txt::RoundToLong(txt::Val(value.substr(0, dot1)));
  const long long b = txt::RoundToLong(txt::Val(afterFirst.substr(0, dot2)));
  const long long c = txt::RoundToLong(txt::Val(afterFirst.substr(dot2 + 1)));
  const double listed = static_cast<double>(a) * 1e6 + static_cast<double>(b) * 1e3 + static_cast<double>(c);
  if (!(static_cast<double>(ownVersion) < listed)) return info;
  std::string address;
  // A newer version whose "_URL=" entry or its ";" is missing stays not found; an address that
  // fails the https test below is found with an empty address.
  if (!EntryValue(list, productId + "_URL=", address)) return info;
  // Text that is not valid UTF-8 is read as Windows-1252 and converted, so the https test sees
  // UTF-8.
  if (!txt::IsValidUtf8(address)) address = txt::Cp1252ToUtf8(address);
  // An address from the network is offered only when it is a secure web address.
  info.UpdateAddress = IsHttps(txt::Trim(address)) ? txt::Trim(address) : "";
  info.UpdateVersion = std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c);
  info.UpdateFound = true;
  return info;
}

double DayNumberNow() {
  using namespace std::chrono;
  const std::tm t = platform::LocalNow();
  const sys_days today{year_month_day{year{t.tm_year + 1900}, month{static_cast<unsigned>(t.tm_mon + 1)},
                                      day{static_cast<unsigned>(t.tm_mday)}}};
  const sys_days base{year_month_day{year{1899}, December, day{30}}};
  // Whole days from the base to today's local date, plus the time of day as a fraction: at 18:00
  // the fraction is 64,800 / 86,400 = 0.75.
  return static_cast<double>((today - base).count()) + platform::SecondsSinceMidnight() / 86400.0;
}

std::string DayNumberText(double day) {
  char buf[64];
  // std::to_chars ignores the locale, so the decimal mark is always "."; the general format drops
  // trailing zeros, so 0.75 prints as "0.75".
  const auto r = std::to_chars(buf, buf + sizeof buf, day, std::chars_format::general, 15);
  return std::string(buf, r.ptr);
}

std::string DefaultUpdateServer() { return "https://www.example.org/ombrix/update/list.txt"; }

std::string UpdateRequestAddress(const std::string& server, double now, const std::string& productId) {
  return server + "?rand=" + DayNumberText(now) + "&idprod=" + productId;
}

struct UpdateCheck::State {
  UpdateInfo info;
  bool running = false;
  std::vector<std::function<void(UpdateOutcome)>> waiting;

  // The queue is swapped out before the calls, so a callback that starts a new check queues into a
  // fresh list and already sees running as false.
  void Finish(UpdateOutcome outcome) {
    running = false;
    std::vector<std::function<void(UpdateOutcome)>> callbacks;
    callbacks.swap(waiting);
    for (auto& f : callbacks)
      if (f) f(outcome);
  }
};

UpdateCheck::UpdateCheck(std::string server) : state_(std::make_shared<State>()), server_(std::move(server)) {}
UpdateCheck::~UpdateCheck() = default;

bool UpdateCheck::Running() const { return state_->running; }
const UpdateInfo& UpdateCheck::Info() const { return state_->info; }

bool UpdateCheck::Start(bool manual, std::function<void(UpdateOutcome)> done) {
  // The new callback only joins the queue and gets the running download's outcome; info is left as
  // it is.
  if (state_->running) {
    state_->waiting.push_back(std::move(done));
    return false;
  }
  state_->info = UpdateInfo{};
  const double now = DayNumberNow();
  if (!manual) {
    const double last = txt::Val(platform::GetSetting("CheckUPDATE", "LAST_OLCON", "0"));
    const double period = txt::Val(platform::GetSetting("CheckUPDATE", "PERIOD", "7"));
    // Manual checks skip this test. With last 100.5, now 105.2 and period 7, the gap is 4.7 < 7,
    // so NotDue is reported at once and running stays false. Missing settings read as last 0 and
    // period 7.
    if (now - last < period) {
      if (done) done(UpdateOutcome::NotDue);
      return true;
    }
  }
  state_->running = true;
  state_->waiting.push_back(std::move(done));
  platform::DownloadRequest request;
  request.url = UpdateRequestAddress(server_, now, ProductId());
  request.timeoutMs = kTimeoutMs;
  request.maxBytes = kMaxListBytes;
  // The answer may come after this object is gone (the window closed).
  std::weak_ptr<State> weak = state_;
  // The lambda holds only a weak pointer: once the UpdateCheck is destroyed, lock fails and no
  // callback runs. `now` is the time the check started, not the time the answer arrived.
  platform::StartDownload(request, [weak, now](const platform::DownloadResult& result) {
    const std::shared_ptr<State> state = weak.lock();
    if (!state) return;
    if (result.status != platform::DownloadResult::Status::Ok || result.body.empty()) {
      state->Finish(UpdateOutcome::Unreachable);
      return;
    }
    // LAST_OLCON advances on any non-empty body, even one with no entry for this product.
    platform::SaveSetting("CheckUPDATE", "LAST_OLCON", DayNumberText(now));
    state->info = ReadUpdateList(result.body, ProductId());
    state->Finish(state->info.UpdateFound ? UpdateOutcome::Found : UpdateOutcome::NoUpdate);
  });
  return true;
}

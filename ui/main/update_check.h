// The check for a newer version: the update list is fetched in the
// background (with a time limit and a size limit), read in memory and
// compared with the program's own version. The automatic check runs only when
// the chosen period has passed since the last list was received.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/common/product_identity.h"

struct UpdateInfo {
  bool UpdateFound = false;
  std::string UpdateAddress;  // only an https:// address is kept
  std::string UpdateVersion;  // "a.b.c"
};

// Reads the entries productId + "_VER=" and productId + "_URL=" of an update
// list. A newer version without a usable address is still found, with an
// empty address.
UpdateInfo ReadUpdateList(std::string_view list, const std::string& productId,
                          long long ownVersion = kProgramVersionNumber);

// Now as a day number: days since 30 December 1899, the time of day as the fraction.
double DayNumberNow();
// A day number as text: "." as decimal mark, up to 15 significant digits.
std::string DayNumberText(double day);

// The address of the update list on the maker's server.
std::string DefaultUpdateServer();
// The request: the server's address with the query keys "rand" and "idprod".
std::string UpdateRequestAddress(const std::string& server, double now, const std::string& productId);

enum class UpdateOutcome {
  NotDue,       // automatic check: the period has not passed
  Found,        // a newer version is listed
  NoUpdate,     // the list was read: nothing newer
  Unreachable,  // no list came back (no connection, time limit, too large, empty)
};

class UpdateCheck {
 public:
  explicit UpdateCheck(std::string server = DefaultUpdateServer());
  ~UpdateCheck();
  UpdateCheck(const UpdateCheck&) = delete;
  UpdateCheck& operator=(const UpdateCheck&) = delete;

  // Clears the last result and starts a check; `done` is called once with the
  // outcome (at once for NotDue). A check asked for while one runs waits for
  // that one's outcome (and Start answers false). Automatic checks look at CheckUPDATE/PERIOD
  // and LAST_OLCON; LAST_OLCON advances when a non-empty list was received.
  bool Start(bool manual, std::function<void(UpdateOutcome)> done);
  bool Running() const;
  const UpdateInfo& Info() const;

  static constexpr int kTimeoutMs = 15000;
  static constexpr std::size_t kMaxListBytes = 64 * 1024;

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::string server_;
};

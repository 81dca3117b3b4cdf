// The Help menu and the update check: the update list read against local
// fixtures through the real downloader (file:// addresses and a loopback
// server that never answers), the period of the automatic check, the
// messages of "check now", opening the manual and the web addresses.
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include "document/collection.h"
#include "core/text/text_util.h"
#include "platform/download.h"
#include "platform/files.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "tests/test_support.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/common/product_identity.h"
#include "ui/main/update_check.h"
#include "ui/main/window_hooks.h"

namespace {

namespace fs = std::filesystem;

std::string FileUrl(const fs::path& p) { return "file://" + p.string(); }

// Runs one check and waits for its outcome.
UpdateOutcome Check(UpdateCheck& check, bool manual) {
  bool done = false;
  UpdateOutcome outcome = UpdateOutcome::NotDue;
  check.Start(manual, [&](UpdateOutcome o) {
    outcome = o;
    done = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
  return outcome;
}

TEST(ProductIdentity, UnscramblesTheStoredIdentifier) {
  EXPECT_EQ(ProductId(), "OMBX");
  EXPECT_EQ(ManualFileName(), "Manual_OMBX.pdf");
  // Letters A to F are dropped; each group minus the offset is a character code.
  EXPECT_EQ(UnscrambleDigitText("0A01B066C067D068"), "ABC");
  EXPECT_EQ(UnscrambleDigitText("000"), "");
  EXPECT_EQ(UnscrambleDigitText("100099365"), "") << "codes outside 0..255 give no character";
}

class UpdateCheckTest : public MainWindowTest {};

TEST_F(UpdateCheckTest, UpdateListsReadFromLocalFiles) {
  platform::NetworkDownloader network;
  platform::ScopedDownloader scoped(&network);
  const struct {
    const char* name;
    std::string list;
    UpdateOutcome outcome;
    std::string version, address;
  } cases[] = {
      {"newer", "xx;OMBX_VER=1.22.1;OMBX_URL=https://example.org/get;", UpdateOutcome::Found, "1.22.1",
       "https://example.org/get"},
      {"newer major, entries in any order", "OMBX_URL=https://e.org/n;\r\nOMBX_VER=2.0.0;", UpdateOutcome::Found,
       "2.0.0", "https://e.org/n"},
      {"same", "OMBX_VER=1.22.0;OMBX_URL=https://e.org/n;", UpdateOutcome::NoUpdate, "", ""},
      {"older", "OMBX_VER=1.21.999;OMBX_URL=https://e.org/n;", UpdateOutcome::NoUpdate, "", ""},
      {"missing address", "OMBX_VER=1.23.0;", UpdateOutcome::NoUpdate, "", ""},
      {"empty address", "OMBX_VER=1.23.0;OMBX_URL=;", UpdateOutcome::Found, "1.23.0", ""},
      {"address not https", "OMBX_VER=1.23.0;OMBX_URL=http://e.org/n;", UpdateOutcome::Found, "1.23.0", ""},
      {"malformed: one dot", "OMBX_VER=2.0;OMBX_URL=https://e.org/n;", UpdateOutcome::NoUpdate, "", ""},
      {"malformed: empty value", "OMBX_VER=;OMBX_URL=https://e.org/n;", UpdateOutcome::NoUpdate, "", ""},
      {"malformed: no end mark", "OMBX_VER=9.9.9", UpdateOutcome::NoUpdate, "", ""},
      {"another product's entries", "ABCD_VER=9.0.0;ABCD_URL=https://e.org/n;", UpdateOutcome::NoUpdate, "", ""},
      {"names are case-sensitive", "ombx_VER=9.0.0;ombx_URL=https://e.org/n;", UpdateOutcome::NoUpdate, "", ""},
      {"numbers past 64 bits: the largest", "OMBX_VER=1e300.99999999999999999999.7;OMBX_URL=https://e.org/n;",
       UpdateOutcome::Found, "9223372036854775807.9223372036854775807.7", "https://e.org/n"},
      {"numbers past 64 bits: the smallest", "OMBX_VER=-1e300.0.0;OMBX_URL=https://e.org/n;", UpdateOutcome::NoUpdate,
       "", ""},
  };
  // The same list file is rewritten for each case and a fresh UpdateCheck is built, so no found
  // version or address carries over from the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder / "list.txt";
    testing_support::WriteFile(file, c.list);
    UpdateCheck check(FileUrl(file));
    // A manual check, so the saved period of the automatic check cannot turn a case into NotDue.
    EXPECT_EQ(Check(check, true), c.outcome);
    // The cases hold these rules: the 'same' and 'older' lists give NoUpdate against the program's
    // own 1.22.0; a missing address gives NoUpdate, but an empty or non-https address still gives
    // Found with the address left empty.
    EXPECT_EQ(check.Info().UpdateFound, c.outcome == UpdateOutcome::Found);
    // Each part past 64 bits is clamped, so 1e300 and the long run of nines both become
    // 9223372036854775807, while -1e300 becomes the smallest value and so counts as older.
    EXPECT_EQ(check.Info().UpdateVersion, c.version);
    EXPECT_EQ(check.Info().UpdateAddress, c.address);
  }
}

TEST_F(UpdateCheckTest, DownloadsStopAtTheSizeCapAndTheTimeLimit) {
  platform::NetworkDownloader network;
  const fs::path big = folder / "big.txt";
  // 5000 bytes is above the 1000-byte cap passed to each Start below, so this file must end as
  // TooLarge rather than Ok.
  testing_support::WriteFile(big, std::string(5000, 'x'));
  QTcpServer silent;  // accepts and never answers
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  const struct {
    std::string url;
    int timeoutMs;
    platform::DownloadResult::Status status;
  } cases[] = {
      {FileUrl(big), 5000, platform::DownloadResult::Status::TooLarge},
      {FileUrl(folder / "missing.txt"), 5000, platform::DownloadResult::Status::Failed},
      {"ftp://example.org/list", 5000, platform::DownloadResult::Status::Failed},
      {"http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/list", 300,
       platform::DownloadResult::Status::TimedOut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    bool done = false;
    platform::DownloadResult result;
    network.Start({c.url, c.timeoutMs, 1000}, [&](const platform::DownloadResult& r) {
      result = r;
      done = true;
    });
    // The requests that went out count as open until answered (the program
    // ends without waiting on the network while one is open).
    EXPECT_EQ(network.Open(), c.url.rfind("ftp:", 0) == 0 ? 0 : 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    EXPECT_EQ(result.status, c.status);
    // No case hands on a partial body, not even TooLarge, which had bytes to read.
    EXPECT_TRUE(result.body.empty());
    // Each answered or failed request leaves the open count back at zero before the next case
    // starts.
    EXPECT_EQ(network.Open(), 0);
  }
  // Without an installed downloader nothing goes out and the answer is a failure.
  platform::DownloadResult result;
  // Preset to Ok, so that a callback which never runs would leave Ok and fail the check below.
  result.status = platform::DownloadResult::Status::Ok;
  // The real downloader of this test is never scoped in, and the failure must arrive at once,
  // because the next line reads the result without waiting.
  platform::StartDownload({"https://example.org/", 1000, 10}, [&](const platform::DownloadResult& r) { result = r; });
  EXPECT_EQ(result.status, platform::DownloadResult::Status::Failed);
}

TEST_F(UpdateCheckTest, TheAutomaticCheckWaitsForItsPeriod) {
  platform::ScriptedDownloader scripted;
  platform::ScopedDownloader scoped(&scripted);
  UpdateCheck check("https://updates.example.org/list");
  const double now = DayNumberNow();
  // The last list was received two days ago, against a seven-day period, so the automatic check is
  // not due and must send nothing.
  platform::SaveSetting("CheckUPDATE", "LAST_OLCON", DayNumberText(now - 2));
  platform::SaveSetting("CheckUPDATE", "PERIOD", "7");
  EXPECT_EQ(Check(check, false), UpdateOutcome::NotDue);
  EXPECT_TRUE(scripted.requests.empty());

  // With a one-day period, two days since the last list makes the check due.
  platform::SaveSetting("CheckUPDATE", "PERIOD", "1");
  bool done = false;
  // The scripted downloader records the request and holds it until Answer, so done stays false
  // here and the request's fields can be read first.
  check.Start(false, [&](UpdateOutcome) { done = true; });
  ASSERT_EQ(scripted.requests.size(), 1u);
  const std::string& url = scripted.requests[0].url;
  // The list address gets a rand query and the product id appended after it.
  EXPECT_EQ(url.rfind("https://updates.example.org/list?rand=", 0), 0u) << url;
  EXPECT_NE(url.find("&idprod=OMBX"), std::string::npos);
  EXPECT_GT(scripted.requests[0].maxBytes, 0u);
  EXPECT_GT(scripted.requests[0].timeoutMs, 0);
  // A failed download leaves the moment of the last list alone.
  scripted.Answer({platform::DownloadResult::Status::TimedOut, ""});
  EXPECT_TRUE(done);
  EXPECT_EQ(platform::GetSetting("CheckUPDATE", "LAST_OLCON"), DayNumberText(now - 2));
  // A received list moves it to now; the next automatic check is not due.
  check.Start(false, nullptr);
  scripted.Answer({platform::DownloadResult::Status::Ok, "OMBX_VER=1.0.0;"});
  // Day numbers are fractional days, so now - 0.01 allows about 14 minutes of clock drift between
  // the two readings.
  EXPECT_GT(txt::Val(platform::GetSetting("CheckUPDATE", "LAST_OLCON")), now - 0.01);
  // Check can be used here because a NotDue outcome arrives without any download being answered.
  EXPECT_EQ(Check(check, false), UpdateOutcome::NotDue);
}

TEST_F(UpdateCheckTest, CheckNowSaysWhatItFound) {
  platform::ScriptedDownloader scripted;
  platform::ScopedDownloader scoped(&scripted);
  FormMain& w = Open();
  // The start's own automatic request is answered first, so that it cannot take the first case's
  // answer.
  w.StartAutomaticUpdateCheck();  // what its timer does after the start
  scripted.Answer({platform::DownloadResult::Status::Failed, ""});  // the automatic check of the start
  std::vector<std::string> notices;
  const struct {
    platform::DownloadResult answer;
    bool hooked;
    std::string message;
    size_t notices;
  } cases[] = {
      {{platform::DownloadResult::Status::Failed, ""}, true, "could not be reached", 0},
      {{platform::DownloadResult::Status::Ok, ""}, true, "could not be reached", 0},
      {{platform::DownloadResult::Status::Ok, "OMBX_VER=1.22.0;"}, true, "newest version", 0},
      {{platform::DownloadResult::Status::Ok, "OMBX_VER=1.30.2;OMBX_URL=https://e.org/d;"}, false, "not available", 0},
      {{platform::DownloadResult::Status::Ok, "OMBX_VER=1.30.2;OMBX_URL=https://e.org/d;"}, true, "", 1},
  };
  for (const auto& c : cases) {
    Messages().clear();
    notices.clear();
    // The hook is cleared on every pass, so an unhooked case cannot reuse the lambda of an earlier
    // one.
    Hooks().ShowVersionNotice = nullptr;
    if (c.hooked)
      Hooks().ShowVersionNotice = [&](FormMain& over, const std::string& v, const std::string& a) {
        EXPECT_EQ(&over, &w) << "the notice opens over the window that found the version";
        notices.push_back(v + " " + a);
      };
    w.mnu_Help_update_now_Click();
    // Answer is true only when a request was waiting, which proves that check now really asked.
    ASSERT_TRUE(scripted.Answer(c.answer));
    EXPECT_EQ(notices.size(), c.notices);
    // An empty expected message marks the case where the notice hook runs in place of any message
    // box.
    if (c.message.empty()) {
      EXPECT_TRUE(Messages().empty());
      EXPECT_EQ(notices[0], "1.30.2 https://e.org/d");
    } else {
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_NE(Messages()[0].find(c.message), std::string::npos) << Messages()[0];
    }
  }
}

TEST_F(UpdateCheckTest, TheProgramChecksByItselfOncePerRunAndAnnouncesLater) {
  platform::ScriptedDownloader scripted;
  platform::ScopedDownloader scoped(&scripted);
  int notices = 0;
  // The hook is set before Open, so a notice shown at any point during the start would be counted.
  Hooks().ShowVersionNotice = [&](FormMain&, const std::string&, const std::string&) { ++notices; };
  FormMain& w = Open();
  // The first activation arms the check; it asks once its timer has run out.
  EXPECT_TRUE(scripted.requests.empty()) << "nothing asked while the start's windows come up";
  // The timer is found among the window's children by its object name.
  QTimer* later = Child<QTimer>(&w, "TimerAutoUPD");
  ASSERT_TRUE(later->isActive());
  EXPECT_EQ(later->interval(), 500);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !scripted.requests.empty(); }, 5000));
  ASSERT_EQ(scripted.requests.size(), 1u) << "LAST_OLCON 0: due at once";
  // Two more activations after the first; neither may arm the timer again or send a second
  // request.
  w.Form_Activate();
  w.Form_Activate();
  EXPECT_FALSE(later->isActive()) << "a later activation does not arm it again";
  EXPECT_EQ(scripted.requests.size(), 1u) << "once per run";
  // A found version is not announced at once; the TimerUPD timer is armed with a 3000 ms interval
  // instead.
  scripted.Answer({platform::DownloadResult::Status::Ok, "OMBX_VER=3.0.0;OMBX_URL=https://e.org/d;"});
  EXPECT_TRUE(Child<QTimer>(&w, "TimerUPD")->isActive());
  EXPECT_EQ(Child<QTimer>(&w, "TimerUPD")->interval(), 3000);
  EXPECT_EQ(notices, 0);
  // Running the timer's handler directly shows the single notice and stops the timer, so it cannot
  // fire again.
  w.TimerUPD_Timer();
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(Child<QTimer>(&w, "TimerUPD")->isActive());
}

class HelpMenuTest : public MainWindowTest {};

TEST_F(HelpMenuTest, ManualWebAndContactGoToTheShell) {
  // The recording shell keeps every target it is asked to open and answers with its answer field.
  platform::RecordingShell shell;
  platform::ScopedShell scoped(&shell);
  FormMain& w = Open();
  const std::string manual = (platform::ProgramFolder() / "Manual_OMBX.pdf").string();
  w.mnu_Help_Manual_Click();
  w.mnu_Help_WEB_Click();
  w.mnu_Help_Contact_Click();
  ASSERT_EQ(shell.opened.size(), 3u);
  EXPECT_EQ(shell.opened[0], manual);
  // Only the scheme of the web and contact targets is checked, not the full address.
  EXPECT_EQ(shell.opened[1].rfind("https://", 0), 0u);
  EXPECT_EQ(shell.opened[2].rfind("mailto:", 0), 0u);
  EXPECT_TRUE(Messages().empty());

  // Nothing could open them: the warnings name what was tried on their second line.
  shell.answer = false;
  w.mnu_Help_Manual_Click();
  w.mnu_Help_WEB_Click();
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0].substr(Messages()[0].find("\r\n") + 2), manual);
  // The second round records its targets after the three of the first, so opened[1] is still the
  // first round's web address; the warning shows that same address.
  EXPECT_EQ(Messages()[1].substr(Messages()[1].find("\r\n") + 2), shell.opened[1]);

  // While the program is busy they do nothing; About says it is not there yet.
  Messages().clear();
  shell.opened.clear();
  // While busy, all four items return without opening anything or showing a message, including
  // About.
  Doc().AppBusy = true;
  w.mnu_Help_Manual_Click();
  w.mnu_Help_WEB_Click();
  w.mnu_Help_Contact_Click();
  w.mnu_Help_About_Click();
  Doc().AppBusy = false;
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_TRUE(Messages().empty());
  // With no ShowAbout hook installed, About shows one message instead.
  w.mnu_Help_About_Click();
  ASSERT_EQ(Messages().size(), 1u);
  int about = 0;
  Hooks().ShowAbout = [&](FormMain& over) {
    EXPECT_EQ(&over, &w);
    ++about;
  };
  w.mnu_Help_About_Click();
  EXPECT_EQ(about, 1);
}

TEST_F(HelpMenuTest, TheManualIsShippedInTheProgramFolder) {
  std::string bytes;
  // The manual is read from the built program folder, and the check below requires the %PDF
  // signature at its start.
  ASSERT_TRUE(platform::ReadWholeFile(testing_support::BuiltProgramFolder() / ManualFileName(), bytes));
  EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
}

TEST(Shell, AddressesAndPaths) {
  // Targets with a scheme count as addresses; Windows and Unix file paths do not.
  EXPECT_TRUE(platform::IsAddress("https://example.org"));
  EXPECT_TRUE(platform::IsAddress("mailto:a@b.org"));
  EXPECT_FALSE(platform::IsAddress("C:\\Program\\Manual.pdf"));
  EXPECT_FALSE(platform::IsAddress("/opt/ombrix/Manual_OMBX.pdf"));
  // No shell is scoped in this test, so ShellOpen has nothing to hand the target to and fails.
  EXPECT_FALSE(platform::ShellOpen("https://example.org")) << "nothing is opened without an installed shell";
}

}  // namespace

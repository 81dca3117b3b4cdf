#include "ui/main/program_run.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/generation/notation.h"
#include "generators/registry.h"
#include "platform/dialog_message_sink.h"
#include "platform/download.h"
#include "platform/program_env.h"
#include "platform/shell.h"
#include "render/markup_tables.h"
#include "ui/main/form_main.h"
#include "ui/main/install_hooks.h"

int RunProgram(int argc, char** argv, const std::function<void(FormMain&)>& shown) {
  platform::PrepareProcess();
  QApplication app(argc, argv);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  platform::InitProgramFolderFromExecutable(argv[0]);
  platform::DialogMessageSink messages;
  platform::SetMessageSink(&messages);
  platform::DesktopShell shell;
  platform::SetShellBackend(&shell);
  platform::NetworkDownloader downloader;
  platform::SetDownloader(&downloader);
  platform::TempFolder();
  RegisterAllGenerators();
  InitGeneratorDefaults();
  InitMarkupTables();
  InstallWindowHooks();

  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);

  int result;
  {
    FormMain window(arguments);
    QApplication::restoreOverrideCursor();
    window.show();
    if (shown) shown(window);
    result = app.exec();
  }
  // A download still open (the update check on a slow network) may be waiting
  // for a name lookup, which nothing can cancel; the application object waits
  // for it when it is destroyed, seconds after the window went.
  const bool networkWaiting = downloader.Open() > 0;
  platform::SetMessageSink(nullptr);
  platform::SetDownloader(nullptr);
  platform::SetShellBackend(nullptr);
  platform::CleanupTempFolder();
  // The settings are written and the temporary folder is gone: end without
  // that wait, unless the program holds the clipboard, which the window
  // system takes over only while the application object is destroyed.
  if (networkWaiting && !QGuiApplication::clipboard()->ownsClipboard()) {
    std::fflush(nullptr);
    std::_Exit(result);
  }
  return result;
}

// Program start: the program-wide values, the generator defaults and the
// renderer's tables, then the main window and the event loop.
#include <QApplication>
#include <QCursor>

#include "core/generation/notation.h"
#include "generators/registry.h"
#include "platform/dialog_message_sink.h"
#include "platform/download.h"
#include "platform/shell.h"
#include "platform/program_env.h"
#include "render/markup_tables.h"
#include "ui/main/form_main.h"
#include "ui/main/install_hooks.h"

int main(int argc, char** argv) {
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
    result = app.exec();
  }
  platform::SetMessageSink(nullptr);
  platform::SetDownloader(nullptr);
  platform::SetShellBackend(nullptr);
  platform::CleanupTempFolder();
  return result;
}

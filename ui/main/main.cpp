// Program start.
#include <QApplication>

#include "core/generation/notation.h"
#include "generators/registry.h"
#include "render/markup_tables.h"
#include "platform/dialog_message_sink.h"
#include "platform/program_env.h"
#include "ui/main/form_main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitProgramFolderFromExecutable(argv[0]);
  platform::DialogMessageSink messages;
  platform::SetMessageSink(&messages);
  platform::TempFolder();
  RegisterAllGenerators();
  InitGeneratorDefaults();
  InitMarkupTables();

  int result;
  {
    FormMain window;
    window.show();
    result = app.exec();
  }
  platform::SetMessageSink(nullptr);
  platform::CleanupTempFolder();
  return result;
}

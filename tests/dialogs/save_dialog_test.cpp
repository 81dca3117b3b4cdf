// The window system's save dialog as Save As and the PDF printer open it: the
// folder it shows, the file its name box names, and where accepting that
// proposal unchanged writes.
#include <QFileDialog>

#include "core/text/shared_texts.h"
#include "document/collection.h"
#include "document/col_format.h"
#include "document/collection_file.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/test_support.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/main/main_menus.h"

namespace {

namespace fs = std::filesystem;

class SaveDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    platform::SetFileDialogBackend(nullptr);  // the real dialog; the fixture puts its own back
  }
  // Accepts the next save dialog as it opens, once it was seen to show
  // `expectedFolder` and to propose `expectedFile`. A dialog showing another
  // folder is cancelled, so that nothing is written there. A proposal holding
  // a path needs this dialog rather than the desktop's, which would keep only
  // its name.
  void AcceptSaveDialog(const fs::path& expectedFolder, const fs::path& expectedFile) {
    Answer<QFileDialog>([expectedFolder, expectedFile](QFileDialog& d) {
      const fs::path shown = d.directory().absolutePath().toStdString();
      EXPECT_EQ(shown, expectedFolder);
      ASSERT_FALSE(d.selectedFiles().isEmpty());
      EXPECT_EQ(d.selectedFiles().first().toStdString(), expectedFile.string());
      EXPECT_EQ(d.testOption(QFileDialog::DontUseNativeDialog), expectedFile.parent_path() != expectedFolder);
      if (shown != expectedFolder) return d.reject();
      QMetaObject::invokeMethod(&d, "accept");
    });
  }
  std::string Notice(const fs::path& hidden) {
    return SharedText("SaveFolderNotShown") + "\r\n" + ShownPath(hidden.string()) + "\r\n\r\n" +
           SharedText("SaveFolderByPath");
  }
};

// Save As of a collection whose folder or name is in another encoding
// (Latin-1 bytes), the proposal accepted unchanged: the file it was opened
// from is written, and nothing under a name of the same look elsewhere.
TEST_F(SaveDialogTest, SaveAsAcceptedUnchangedWritesTheFileItself) {
  const struct {
    const char* what;
    std::string folder, name;
    std::string shownFolder, shownFile;  // below the test's folder
    bool notice;
  } cases[] = {
      {"a folder the dialog cannot show", "\xE9l\xE8ves", "r\xE9sum\xE9.col", "", "élèves/résumé.col", true},
      {"a name the dialog cannot show", "plain", "r\xE9sum\xE9.col", "plain", "plain/résumé.col", false},
  };
  MakeCollection(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = folder / c.folder / c.name;
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(SaveCollection(file.string()));
    Doc().CollectionPath = file.string();
    Doc().Header.TITULO = c.what;
    Messages().clear();
    AcceptSaveDialog(c.shownFolder.empty() ? folder : folder / c.shownFolder, folder / c.shownFile);
    Window().Menus().mnu_File_SaveAs->trigger();
    EXPECT_EQ(Doc().CollectionPath, file.string());
    EXPECT_EQ(Window().windowTitle().toStdString(), CaptionForFile(file.string()));
    ParsedCollection saved;
    ASSERT_TRUE(ReadCollectionFile(file.string(), saved));
    EXPECT_EQ(saved.Header.TITULO, c.what);
    EXPECT_FALSE(fs::exists(folder / c.shownFile));
    if (c.notice) {
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0], Notice(file.parent_path()));
    } else {
      EXPECT_TRUE(Messages().empty()) << Messages()[0];
    }
  }
}

// Print to a PDF file from such a collection: the PDF proposed beside it is
// written there under the name's own bytes.
TEST_F(SaveDialogTest, APdfProposedBesideACollectionInAFolderTheDialogCannotShowIsWrittenThere) {
  MakeCollection(2);
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  platform::SetPdfPrinterFile({});
  const fs::path hidden = folder / "\xE9l\xE8ves";
  fs::create_directories(hidden);
  Doc().CollectionPath = (hidden / "r\xE9sum\xE9.col").string();
  Answer<FrmImprimir>([this](FrmImprimir& d) {
    AcceptSaveDialog(folder, folder / "élèves" / "résumé.pdf");
    d.PrintCommand();
  });
  Window().Menus().mnu_File_Print->trigger();
  const fs::path pdf = hidden / "r\xE9sum\xE9.pdf";
  EXPECT_EQ(platform::PdfPrinterFile(), pdf);
  EXPECT_GE(PdfPages(pdf), 1);
  EXPECT_FALSE(fs::exists(folder / "élèves"));
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages()[0], Notice(hidden));
}

}  // namespace

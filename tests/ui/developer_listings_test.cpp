// The developer listings, byte for byte, on a small catalogue: a type before
// the first topic, one topic listed by two modules, accents and apostrophes
// in a topic title, titles beginning with "[", an empty description; and the
// menu entries that copy them to the clipboard.
#include <QTest>

#include "core/generation/catalogue.h"
#include "core/text/text_util.h"
#include "document/collection.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/main/developer_listings.h"

namespace {

// A catalogue element: the module, ":", and a 400-character record.
std::string Element(const std::string& module, const std::string& topicNo, const std::string& entryNo,
                    const std::string& subject, const std::string& topic, const std::string& shortTitle, char kind,
                    const std::string& type, const std::string& maxItems, const std::string& description) {
  // The widths 3 + 3 + 65 + 80 + 80 + 1 + 3 + 3 + 160 make 398, and the CR LF brings the record to
  // 400. Every call here passes the unpadded number fields as three characters.
  return module + ":" + topicNo + entryNo + txt::FitWidth(subject, 65) + txt::FitWidth(topic, 80) +
         txt::FitWidth(shortTitle, 80) + std::string(1, kind) + type + maxItems + txt::FitWidth(description, 160) +
         "\r\n";
}

// Slot 0 holds an empty placeholder, so element k sits at index k. ProbCatalogCount leaves the
// placeholder out, and an empty list gives a count of 0.
void UseCatalogue(const std::vector<std::string>& elements) {
  CatalogueState& cat = Catalogue();
  cat.ProbCatalog.assign(1, "");
  for (const std::string& e : elements) cat.ProbCatalog.push_back(e);
  cat.ProbCatalogCount = static_cast<int>(elements.size());
}

// The entries with entry number 000, an empty short title and kind '5' give the topic lines. Topic
// 002's entry comes before topic 001's, yet the listings below run 000, 001, 002. Topic 000 has no
// such entry, and ANEU_MATE_GDE adds a type to topic 001 after the Física elements.
void UseFixtureCatalogue() {
  const std::string m = "Matemáticas", f = "Física", a = "Ángulos d'un triángulo";
  UseCatalogue({
      Element("ANEU_MATE_NRP", "002", "000", m, "Ñandú", "", '5', "000", "000", ""),
      Element("ANEU_MATE_NRP", "001", "000", m, a, "", '5', "000", "000", ""),
      Element("ANEU_MATE_NRP", "001", "001", m, a, "Angle sums", '1', "012", "010", "&D1Find the missing angle"),
      Element("ANEU_MATE_NRP", "000", "005", m, "", "Warm-up", '2', "020", "026", "[Mental] sums"),
      Element("ANEU_MATE_NRP", "002", "001", m, "Ñandú", "Theory of sets", '4', "003", "000", "Sets"),
      Element("ANEU_FISI_CIN", "001", "000", f, "Kinematics", "", '5', "000", "000", ""),
      Element("ANEU_FISI_CIN", "001", "001", f, "Kinematics", "Speed", '2', "001", "012", "Uniform motion"),
      Element("ANEU_MATE_GDE", "001", "000", m, a, "", '5', "000", "000", ""),
      Element("ANEU_MATE_GDE", "001", "002", m, a, "[Bisectors]", '3', "007", "000", ""),
  });
}

// These are the rule widths the expected texts use: 47 '=' around the subject list, 51 '=' around
// each subject heading, 50 '-' around each subject's counts and 53 '*' around the grand totals.
const std::string kEq47(47, '='), kEq51(51, '='), kDash50(50, '-'), kStar53(53, '*');

// Counts go in as printed, with their leading space, so " 2" after "= " reads "=  2".
std::string Closing(const std::string& topics, const std::string& types) {
  return "\r\n" + kDash50 + "\r\nTemas en esta asignatura = " + topics + "\r\nSubtemas en esta asignatura = " + types +
         "\r\n" + kDash50 + "\r\n\r\n";
}

// Matemáticas has topics 001 and 002 (000 is not counted) and 4 types, and Física has 1 and 1,
// which gives 3 topics and 5 types in all.
const std::string kTotals = kStar53 +
                            "\r\nTOTAL asignaturas =  2\r\n"
                            "TOTAL Temas de TODAS las asignaturas =  3\r\n"
                            "TOTAL Subtemas en TODAS las asignaturas =  5\r\n" +
                            kStar53 + "\r\n";

class DeveloperListings : public MainWindowTest {};

TEST_F(DeveloperListings, SubjectListAndTopicTreeWithoutNumbers) {
  UseFixtureCatalogue();
  // Matemáticas is listed once, though its elements resume after the Física ones.
  EXPECT_EQ(SubjectListing("OMBX"), "LISTA DE ASIGNATURAS\r\nAPLICACIÓN.ID = OMBX\r\n" + kEq47 +
                                        "\r\nMatemáticas\r\nFísica\r\n" + kEq47 + "\r\nTOTAL =  2 ASIGNATURAS\r\n");
  // Types are indented by eight spaces. Warm-up, of topic 000, sits under the subject with no
  // topic line above it.
  EXPECT_EQ(TopicTreeListing(),
            "\r\nMatemáticas\r\n"
            "        Warm-up\r\n"
            "\r\n\r\nÁngulos d'un triángulo\r\n"
            "        Angle sums\r\n"
            "        [Bisectors]\r\n"
            "\r\n\r\nÑandú\r\n"
            "        Theory of sets\r\n"
            "\r\nTemas en esta asignatura =  2\r\nSubtemas en esta asignatura =  4\r\n"
            "\r\nFísica\r\n"
            "\r\n\r\nKinematics\r\n"
            "        Speed\r\n"
            "\r\nTemas en esta asignatura =  1\r\nSubtemas en esta asignatura =  1\r\n");
}

TEST_F(DeveloperListings, NumberedTopicTree) {
  UseFixtureCatalogue();
  // Topics carry their topic number and types their entry number, so Warm-up shows [5]. Each type
  // names its module plus .cpp, its kind as Tipo and its type field as Rutina without leading
  // zeros: "012" gives 12 and "007" gives 7.
  EXPECT_EQ(NumberedTopicTreeListing(),
            "\r\n" + kEq51 + "\r\n\r\nMatemáticas\r\n\r\n" + kEq51 + "\r\n" +
                "   [5]  Warm-up\r\n        ANEU_MATE_NRP.cpp    Tipo =  2 ( EJER )    Rutina = 20\r\n\r\n"
                "\r\n\r\n[1]  Ángulos d'un triángulo\r\n\r\n"
                "   [1]  Angle sums\r\n        ANEU_MATE_NRP.cpp    Tipo =  1 ( CUES )    Rutina = 12\r\n\r\n"
                "   [2]  [Bisectors]\r\n        ANEU_MATE_GDE.cpp    Tipo =  3 ( PROB )    Rutina = 7\r\n\r\n"
                "\r\n\r\n[2]  Ñandú\r\n\r\n"
                "   [1]  Theory of sets\r\n        ANEU_MATE_NRP.cpp    Tipo =  4 ( TEOR )    Rutina = 3\r\n\r\n" +
                Closing(" 2", " 4") + "\r\n" + kEq51 + "\r\n\r\nFísica\r\n\r\n" + kEq51 + "\r\n" +
                "\r\n\r\n[1]  Kinematics\r\n\r\n"
                "   [1]  Speed\r\n        ANEU_FISI_CIN.cpp    Tipo =  2 ( EJER )    Rutina = 1\r\n\r\n" +
                Closing(" 1", " 1") + kTotals);
}

TEST_F(DeveloperListings, LanguageModuleTemplate) {
  UseFixtureCatalogue();
  // Key suffixes come from the module's last segment and the type field, so ANEU_MATE_NRP with
  // "020" gives S_NRP_20 and D_NRP_20. A text starting with "[" gets "<" on its plain line only,
  // and an empty description still gives both lines.
  EXPECT_EQ(LanguageModuleListing(),
            "\r\n[Asig]=Matemáticas\r\n"
            "   Warm-up\r\n   [S_NRP_20]=Warm-up\r\n\r\n   <[Mental] sums\r\n   [D_NRP_20]=[Mental] sums\r\n\r\n"
            "\r\n[T_Angulos_d_un_triangulo]=Ángulos d'un triángulo\r\n\r\n"
            "   Angle sums\r\n   [S_NRP_12]=Angle sums\r\n\r\n"
            "   &D1Find the missing angle\r\n   [D_NRP_12]=&D1Find the missing angle\r\n\r\n"
            "   <[Bisectors]\r\n   [S_GDE_7]=[Bisectors]\r\n\r\n   \r\n   [D_GDE_7]=\r\n\r\n"
            "\r\n[T_Ñandu]=Ñandú\r\n\r\n"
            "   Theory of sets\r\n   [S_NRP_3]=Theory of sets\r\n\r\n   Sets\r\n   [D_NRP_3]=Sets\r\n\r\n" +
                Closing(" 2", " 4") +
                "\r\n[Asig]=Física\r\n"
                "\r\n[T_Kinematics]=Kinematics\r\n\r\n"
                "   Speed\r\n   [S_CIN_1]=Speed\r\n\r\n   Uniform motion\r\n   [D_CIN_1]=Uniform motion\r\n\r\n" +
                Closing(" 1", " 1") + kTotals);
  // Accents drop from these vowels and from Ç but not from Ü or Ñ, and spaces become underscores.
  EXPECT_EQ(TopicKey("À è ì ò ù ü Ç ç Ü Ñ"), "A_e_i_o_u_u_C_c_Ü_Ñ");
}

TEST_F(DeveloperListings, AnEmptyCatalogue) {
  UseCatalogue({});
  EXPECT_EQ(SubjectListing("OMBX"),
            "LISTA DE ASIGNATURAS\r\nAPLICACIÓN.ID = OMBX\r\n" + kEq47 + "\r\n" + kEq47 + "\r\nTOTAL =  0 ASIGNATURAS\r\n");
  // The plain tree has no totals block, so it is empty here, while the other two listings shrink
  // to totals of zero.
  EXPECT_EQ(TopicTreeListing(), "");
  const std::string totals = kStar53 +
                             "\r\nTOTAL asignaturas =  0\r\nTOTAL Temas de TODAS las asignaturas =  0\r\n"
                             "TOTAL Subtemas en TODAS las asignaturas =  0\r\n" +
                             kStar53 + "\r\n";
  EXPECT_EQ(NumberedTopicTreeListing(), totals);
  EXPECT_EQ(LanguageModuleListing(), totals);
  // The executable name appears twice, the second time as the stem of a .cmake file name.
  EXPECT_EQ(ProgramIdentityListing("OMBX", "ombrix", "Ombrix", "/opt/ombrix"),
            "IDPROD = OMBX\r\nAPP.EXEname = ombrix <-- ombrix.cmake\r\nAPP.title = Ombrix\r\nAPP.path = /opt/ombrix\r\n");
}

// A clipboard that keeps only the first 10 bytes of what it is given.
class ShortClipboard : public platform::ClipboardBackend {
 public:
  // It reports success whatever was kept, so only a comparison of the contents shows that the copy
  // fell short.
  bool GetText(std::string& out) override {
    out = text;
    return true;
  }
  bool SetText(const std::string& value) override {
    text = value.substr(0, 10);
    return true;
  }
  std::string text;
};

TEST_F(DeveloperListings, TheEntriesAppearWithCtrlF9AndCopyToTheClipboard) {
  FormMain& w = Open();
  UseFixtureCatalogue();
  const auto shown = [&] {
    int n = 0;
    for (QAction* a : w.Menus().developerItems) n += a->isVisible() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(w.Menus().developerItems[2]->text().toStdString(), "Lista Temas y subtemas");
  // AppBusy is cleared right after the key, so the later presses test the key alone.
  Doc().AppBusy = true;
  Key(Qt::Key_F9, Qt::ControlModifier);
  Doc().AppBusy = false;
  EXPECT_EQ(shown(), 0) << "not while the program is busy";
  Key(Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(shown(), 0) << "Ctrl alone";
  Key(Qt::Key_F9, Qt::ControlModifier);
  EXPECT_EQ(shown(), 5);

  // The menu action and DeveloperListing_Click with the item's index copy the same way: 0 is the
  // subject list, 1 the plain tree and 4 the program identity.
  w.Menus().developerItems[0]->trigger();
  EXPECT_EQ(clipboard.text, SubjectListing("OMBX"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Lista de asignaturas copiadas al portapapeles");
  w.DeveloperListing_Click(1);
  EXPECT_EQ(clipboard.text, TopicTreeListing());
  EXPECT_EQ(Messages()[1], "Listado de TEMAS (SIN NUMEROS ID) copiados al portapapeles");
  // The identity entry's message carries the copied text before the notice.
  w.DeveloperListing_Click(4);
  EXPECT_EQ(Messages()[2], clipboard.text + "<Datos copiados al portapapeles>");
  // rfind at position 0 tests that the text starts with this prefix.
  EXPECT_EQ(clipboard.text.rfind("IDPROD = OMBX\r\nAPP.EXEname = ", 0), 0u);

  // A clipboard that does not hold the listing afterwards is reported, not hidden.
  ShortClipboard shortClipboard;
  // While scoped is alive the clipboard keeps only 10 bytes, fewer than any of the five listings
  // has.
  platform::ScopedClipboard scoped(&shortClipboard);
  for (int item = 0; item < 5; ++item) {
    // Messages are cleared on each pass so that the one message checked belongs to this item.
    Messages().clear();
    w.DeveloperListing_Click(item);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "El portapapeles no copia el texto") << item;
  }
}

// Shift+Space reveals every entry without Ctrl+F9.
TEST_F(DeveloperListings, ShiftSpaceRevealsThemToo) {
  FormMain& w = Open();
  Key(Qt::Key_Space, Qt::ShiftModifier);
  for (QAction* a : w.Menus().developerItems) EXPECT_TRUE(a->isVisible());
}

}  // namespace

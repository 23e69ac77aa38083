// The case file of the review tool: what a file's lines become, the lines that are
// errors (each named with its line, no box taken), and the long-values case of the tests
// typed whole into the main window, every box it does not name left empty.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "main_window/ListariFixture.h"
#include "snapshot/CaseFile.h"

using snapshot::CaseFile;
using snapshot::ParseCase;
using Boxes = QList<std::pair<QString, QString>>;

namespace {

// The path is built from the source-directory macro at compile time, so the test reads the case
// file kept with the sources whatever the working directory is.
const QString kLongValuesCase = QStringLiteral(VELORAST_SOURCE_DIR "/tests/support/long-values.case");

}  // namespace

// Each case pairs the raw bytes of a file with the exact ordered list of name and value pairs
// ParseCase must give. Comparing the whole list also checks the order and that skipped lines add
// nothing.
TEST(CaseFile, EachLineNamesABox) {
  struct Case {
    const char* what;
    QByteArray text;
    Boxes boxes;
  } cases[] = {
      {"a name and its value", "CumparatorNume=POPESCU ION\n", {{"CumparatorNume", "POPESCU ION"}}},
      {"\\n in a value is a line break",
       "Specificatii=Carlig de remorcare\\nInstalatie GPL\n",
       {{"Specificatii", "Carlig de remorcare\r\nInstalatie GPL"}}},
      {"comments and empty lines are left out",
       "# the buyer\n\n   # indented\nCumparatorNume=A\n   \n#VanzatorNume=B\n",
       {{"CumparatorNume", "A"}}},
      {"an empty value names an empty box", "VanzatorNume=\n", {{"VanzatorNume", ""}}},
      {"the value is all after the first =, blanks kept",
       "Tipul= LOGAN = LS0DAA  \n", {{"Tipul", " LOGAN = LS0DAA  "}}},
      {"blanks around the name, CR LF line ends, no last line end",
       " Marca =DACIA\r\nCumparatorJudet=CARAȘ-SEVERIN",
       {{"Marca", "DACIA"}, {"CumparatorJudet", QStringLiteral("CARAȘ-SEVERIN")}}},
      {"an empty file names no box", "", {}},
      {"a mark that shows nothing takes no place in a box's length", "CumparatorCNP=\xef\xbb\xbf" "1850331460012\n",
       {{"CumparatorCNP", QChar(0xFEFF) + QStringLiteral("1850331460012")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CaseFile read = ParseCase(c.text);
    // The error is streamed so that a case the parser refuses shows why.
    EXPECT_TRUE(read.Read()) << read.error.toStdString();
    EXPECT_EQ(read.boxes, c.boxes);
  }
}

TEST(CaseFile, ABadLineIsAnErrorNamingItAndGivesNoBox) {
  struct Case {
    const char* what;
    QByteArray text;
    const char* error;
  } cases[] = {
      {"a name no case box has", "CumparatorNume=A\nCumparatorPrenume=ION\n",
       "line 2: no case box is named \"CumparatorPrenume\""},
      {"names compare exactly", "cumparatornume=A\n", "line 1: no case box is named \"cumparatornume\""},
      {"no =", "# buyer\nCumparatorNume POPESCU\n", "line 2: not Name=value: \"CumparatorNume POPESCU\""},
      {"a name given twice", "Marca=A\nTipul=B\nMarca=C\n", "line 3: Marca is named again (first on line 1)"},
      {"longer than the box takes", "CumparatorCNP=18503314600123\n",
       "line 1: CumparatorCNP takes at most 13 characters, \"18503314600123\" has 14"},
      {"not UTF-8", "Marca=DACIA\nCumparatorJudet=CARA\xaa-SEVERIN\n", "line 2: not UTF-8 text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CaseFile read = ParseCase(c.text);
    EXPECT_FALSE(read.Read());
    // The expected texts are byte literals, so they are decoded as UTF-8 before comparing.
    EXPECT_EQ(read.error, QString::fromUtf8(c.error));
    EXPECT_TRUE(read.boxes.isEmpty());
  }
}

// ReadCaseFile puts the file's path and ": " before every error. For a missing file only that
// prefix is checked.
TEST(CaseFile, AFileThatCannotBeReadIsAnErrorNamingIt) {
  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("nu-exista.case"));
  const CaseFile read = snapshot::ReadCaseFile(missing);
  EXPECT_FALSE(read.Read());
  EXPECT_TRUE(read.error.startsWith(missing + QStringLiteral(": "))) << read.error.toStdString();

  QFile bad(dir.filePath(QStringLiteral("rau.case")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("Marca=DACIA\nMarcaVehicul=DACIA\n");
  // The file is closed before it is read, so the written bytes are on disk.
  bad.close();
  // For a bad line, the path prefix is followed by the same message ParseCase gives for that line.
  EXPECT_EQ(snapshot::ReadCaseFile(bad.fileName()).error,
            bad.fileName() + QStringLiteral(": line 2: no case box is named \"MarcaVehicul\""));
}

// The long-values case of the tests reads, and every value it holds reaches its box
// whole (no box takes fewer characters); the boxes it does not name stay empty.
TEST_F(ListariPane, TheLongValuesCaseFillsTheMainWindowWhole) {
  // These are assertions because the fill below means nothing if the file fails to read. More than
  // 60 names guards against a cut-short file.
  const CaseFile read = snapshot::ReadCaseFile(kLongValuesCase);
  ASSERT_TRUE(read.Read()) << read.error.toStdString();
  ASSERT_GT(read.boxes.size(), 60);
  snapshot::FillBoxes(*w, read.boxes);
  qsizetype longest = 0;
  for (int array = 0; array < 3; ++array) {
    // The loop index doubles as the BoxArray value. Array 0 walks kCampCount boxes, array 1 walks
    // kVersoCount boxes, and array 2 walks the single specifications box.
    const int count = array == 0 ? core::kCampCount : array == 1 ? core::kVersoCount : 1;
    for (int i = 0; i < count; ++i) {
      const core::BoxRef box{static_cast<core::BoxArray>(array), i};
      const QString shown = box.array == core::BoxArray::txtCamp     ? w->txtCamp[i]->text()
                            : box.array == core::BoxArray::txtVerso ? w->txtVerso[i]->text()
                                                                     : w->txtSpecificatii->Text();
      const QString name = core::FieldName(box);
      // The box's name is looked up in the parsed list. A box the file does not name must show an
      // empty text, and a named one must show its value unchanged, so any truncation in the window
      // shows up here.
      const auto named = std::find_if(read.boxes.begin(), read.boxes.end(),
                                      [&](const std::pair<QString, QString>& b) { return b.first == name; });
      EXPECT_EQ(shown, named == read.boxes.end() ? QString() : named->second) << name.toStdString();
      // The specifications box holds several lines, so it is left out of the longest single-line
      // value.
      if (box.array != core::BoxArray::txtSpecificatii) longest = std::max(longest, shown.size());
    }
  }
  // The longest value must be exactly 60 characters, so the file really reaches the widest box.
  EXPECT_EQ(longest, 60);  // names and firm names as long as offices type them
  // The \n escapes in the file must reach the specifications box as CR LF.
  EXPECT_TRUE(w->txtSpecificatii->Text().contains(QStringLiteral("\r\n")));
}

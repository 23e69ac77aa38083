// Persons on the main window: the search, the selection into the buyer or the seller
// boxes, add, modify and clear, driven through the window's own controls.

#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "RecordsWindow.h"

using platform::MessageBoxScript;

namespace {

// Drives the persons pane of the main window through its own controls against a table seeded with
// five persons, then checks the list, the record set, the text boxes, the message boxes and the
// stored rows. Search fills lvwResult and rsPersoane from the criterion, read as a like pattern
// with *, ? and # wildcards. A click or a released arrow key then copies the chosen row into the
// buyer boxes 1 to 21 or the seller boxes 23 to 37, following the checked radio button. Add,
// modify and clear read and write those same two groups. kPopescuIon is the CNP of the only person
// with every column set.
const QString kPopescuIon = "1850331460012";

// Seeds the persons over the base window setup: one with every buyer column, one with an identity
// card, one without, and two whose name or CNP holds an apostrophe.
class Persons : public testsupport::RecordsWindow {
 protected:
  void SetUp() override {
    RecordsWindow::SetUp();
    // Every column of the buyer, each with a text of its own.
    fixture.AddPerson({{"Nume", "POPESCU ION"}, {"Serie", "RX"}, {"nr", "123456"}, {"CNP", kPopescuIon},
                       {"Tata", "VASILE"}, {"Mama", "ELENA"}, {"DataNast", "31.03.85"}, {"LocNast", "VASLUI"},
                       {"j", "J22/1/2000"}, {"R", "RO123"}, {"AdresaLoc", "IASI"}, {"Str", "LALELELOR"},
                       {"AdresaNr", "5"}, {"Bl", "A1"}, {"Sc", "B"}, {"Ap", "12"}, {"Judet", "IS"},
                       {"Cod", "700100"}, {"Profesia", "INGINER"}, {"LocMunca", "SC ALFA"},
                       {"Telefoane", "0232111111"}});
    fixture.AddPerson({{"Nume", "IONESCU MARIA"}, {"Serie", "MX"}, {"nr", "654321"}, {"CNP", "2850331460023"}});
    fixture.AddPerson({{"Nume", "POPESCU ANA"}, {"CNP", "1850331460034"}});  // no identity card
    // The apostrophe inside both the name and the CNP puts a quote character through every search,
    // load, add and modify that reaches this row.
    fixture.AddPerson({{"Nume", "O'BRIEN SEAN"}, {"Serie", "XY"}, {"nr", "111111"}, {"CNP", "1850331'46001"}});
    // This seven-digit CNP is also the first seven digits of three other CNPs, so a search for
    // exactly those digits tells a whole-text match from a prefix match.
    fixture.AddPerson({{"Nume", "SC O'NEILL SRL"}, {"CNP", "1850331"}});
  }

  // Tests keep using a pointer from an earlier Show or Search after calling Search again, so they
  // rely on Show(2) giving back the same window each time.
  frmVelorast* Search(const QString& criterion, bool byName = false) {
    frmVelorast* w = Show(2);
    (byName ? w->optNume : w->optCNP)->setChecked(true);
    w->txtCriteriu->setText(criterion);
    w->cmdCauta->click();
    return w;
  }

  // Boxes 1 and 4 are the two buyer boxes the add and modify checks look at first; the focus goes
  // to one of them when either is blank.
  static void TypeBuyer(frmVelorast* w, const QString& name, const QString& cnp) {
    w->txtVerso[1]->setText(name);
    w->txtVerso[4]->setText(cnp);
  }
  // Boxes 23 and 26 play the same part for the seller group.
  static void TypeSeller(frmVelorast* w, const QString& name, const QString& cnp) {
    w->txtVerso[23]->setText(name);
    w->txtVerso[26]->setText(cnp);
  }
  // Both ends are inclusive: 1 to 21 gives 21 texts and 23 to 37 gives 15.
  static QStringList Boxes(frmVelorast* w, int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) out << w->txtVerso[i]->text();
    return out;
  }
};

}  // namespace

// Each case searches again on the same window. The list's first column must hold exactly the
// expected names, and the record set must hold the same number of rows and be left at its end. An
// empty criterion lists everyone, while three blanks list no one, so blanks are not trimmed away.
// "POPESCU" without a star finds no one, and "popescu i*" finds the upper-case name, so the
// comparison ignores letter case.
TEST_F(Persons, SearchTakesTheCriterionAsTheLikePatternTyped) {
  const QStringList all{"POPESCU ION", "IONESCU MARIA", "POPESCU ANA", "O'BRIEN SEAN", "SC O'NEILL SRL"};
  struct Case {
    bool byName;
    QString criterion;
    QStringList names;
  } cases[] = {
      {false, kPopescuIon, {"POPESCU ION"}},
      {false, "1850331", {"SC O'NEILL SRL"}},  // seven digits find only that CNP
      {false, "1850331*", {"POPESCU ION", "POPESCU ANA", "O'BRIEN SEAN", "SC O'NEILL SRL"}},
      {false, "18503314600?2", {"POPESCU ION"}},
      {false, "185033146003#", {"POPESCU ANA"}},
      {false, "1850331'46001", {"O'BRIEN SEAN"}},
      {false, "", all},
      {false, "   ", {}},
      {true, "POPESCU", {}},
      {true, "POPESCU*", {"POPESCU ION", "POPESCU ANA"}},
      {true, "popescu i*", {"POPESCU ION"}},
      {true, "O'BRIEN*", {"O'BRIEN SEAN"}},
      {true, "*O'N*", {"SC O'NEILL SRL"}},
      {true, "", all},
  };
  for (const Case& c : cases) {
    // Labels every failure with the option and the criterion, because all cases share one test.
    SCOPED_TRACE((c.byName ? "Nume " : "CNP ") + c.criterion.toStdString());
    frmVelorast* w = Search(c.criterion, c.byName);
    EXPECT_EQ(Listed(w->lvwResult, 0), c.names);
    // The list shows every row of the record set, so the two counts must agree.
    EXPECT_EQ(w->rsPersoane->RecordCount(), c.names.size());
    EXPECT_TRUE(w->rsPersoane->EOF());
  }
}

// Return in the criterion box must search as Cauta does. The list's columns 0 to 3 hold name,
// series, number and CNP, and a person with no identity card shows empty series and number cells.
TEST_F(Persons, EnterInTheCriterionSearchesAndTheListShowsNameSeriesNumberAndCnp) {
  frmVelorast* w = Show(2);
  w->txtVerso[1]->setText("typed by the clerk");
  w->txtCriteriu->setText("1850331460*");
  w->txtCriteriu->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // The key event goes straight to the criterion box, so no mouse or button is involved.
  QApplication::sendEvent(w->txtCriteriu, &enter);

  ASSERT_EQ(w->lvwResult->Count(), 2);
  EXPECT_EQ(Listed(w->lvwResult, 0), QStringList({"POPESCU ION", "POPESCU ANA"}));
  EXPECT_EQ(Listed(w->lvwResult, 1), QStringList({"RX", ""}));
  EXPECT_EQ(Listed(w->lvwResult, 2), QStringList({"123456", ""}));
  EXPECT_EQ(Listed(w->lvwResult, 3), QStringList({kPopescuIon, "1850331460034"}));
  EXPECT_FALSE(platform::ListView::Selected(w->lvwResult->SelectedItem())) << "the program chooses no row";
  EXPECT_EQ(w->txtVerso[1]->text(), "typed by the clerk") << "a search loads nothing";
}

// With the buyer option, all 21 columns go to boxes 1 to 21 in order. With the seller option, 15
// of them go to boxes 23 to 37, leaving out Tata, Mama, LocNast, Profesia, LocMunca and Telefoane.
// Each load leaves the other group untouched.
TEST_F(Persons, AClickLoadsTheBuyerByOrdinalOrTheSellerByName) {
  frmVelorast* w = Search(kPopescuIon);
  // Boxes 0, 22, 38 and 39 lie outside both groups. Each gets its own marker text, so any write to
  // one of them shows up at the end.
  for (int i : {0, 22, 38, 39}) w->txtVerso[i]->setText(QStringLiteral("case %1").arg(i));
  // The seller boxes get a filler first, which proves that loading the buyer leaves them alone.
  for (int i = 23; i <= 37; ++i) w->txtVerso[i]->setText("s");

  ClickRow(w->lvwResult, 1);
  EXPECT_EQ(Boxes(w, 1, 21),
            QStringList({"POPESCU ION", "RX", "123456", kPopescuIon, "VASILE", "ELENA", "31.03.85", "VASLUI",
                         "J22/1/2000", "RO123", "IASI", "LALELELOR", "5", "A1", "B", "12", "IS", "700100",
                         "INGINER", "SC ALFA", "0232111111"}));
  EXPECT_EQ(Boxes(w, 23, 37), QStringList(15, "s"));

  // The buyer boxes are overwritten before the seller load, so the check after it shows the buyer
  // group keeps these texts.
  for (int i = 1; i <= 21; ++i) w->txtVerso[i]->setText("b");
  w->optVanzator->setChecked(true);
  ClickRow(w->lvwResult, 1);
  EXPECT_EQ(Boxes(w, 23, 37),
            QStringList({"POPESCU ION", "RX", "123456", kPopescuIon, "31.03.85", "J22/1/2000", "RO123", "IASI",
                         "LALELELOR", "5", "A1", "B", "12", "IS", "700100"}));
  EXPECT_EQ(Boxes(w, 1, 21), QStringList(21, "b"));
  for (int i : {0, 22, 38, 39}) EXPECT_EQ(w->txtVerso[i]->text(), QStringLiteral("case %1").arg(i));
}

// The person without a card has only a name and a CNP. Loading must turn every null column into an
// empty box and replace the "old" texts, so only expected[0] and expected[3] (boxes 1 and 4) are
// non-empty.
TEST_F(Persons, NullColumnsLoadAsEmptyBoxes) {
  frmVelorast* w = Search("1850331460034");
  for (int i = 1; i <= 21; ++i) w->txtVerso[i]->setText("old");
  ClickRow(w->lvwResult, 1);
  QStringList expected(21, QString());
  expected[0] = "POPESCU ANA";
  expected[3] = "1850331460034";
  EXPECT_EQ(Boxes(w, 1, 21), expected);
}

// Releasing Up or Down loads the row the selection moved to. End moves the selection without
// loading anything.
TEST_F(Persons, ArrowsReleasedLoadTheRowMovedTo_OtherKeysLoadNothing) {
  frmVelorast* w = Search("1850331*");
  ClickRow(w->lvwResult, 1);
  w->lvwResult->setFocus();

  PressAndRelease(w->lvwResult, Qt::Key_Down);
  EXPECT_EQ(w->txtVerso[1]->text(), "POPESCU ANA");
  PressAndRelease(w->lvwResult, Qt::Key_End);
  // Row indexes here count from 1, so 4 is the last of the four rows that "1850331*" lists.
  EXPECT_EQ(w->lvwResult->Index(w->lvwResult->SelectedItem()), 4);
  EXPECT_EQ(w->txtVerso[1]->text(), "POPESCU ANA") << "End moves without loading";
  PressAndRelease(w->lvwResult, Qt::Key_Up);
  // The row above the last one has the CNP with an apostrophe, and it loads whole into box 4.
  EXPECT_EQ(w->txtVerso[1]->text(), "O'BRIEN SEAN");
  EXPECT_EQ(w->txtVerso[4]->text(), "1850331'46001");

  PressAndRelease(w->lvwResult, Qt::Key_End);
  // Box 1 is emptied first, so only a fresh load can put the last row's name back.
  w->txtVerso[1]->clear();
  PressAndRelease(w->lvwResult, Qt::Key_Down);
  EXPECT_EQ(w->txtVerso[1]->text(), "SC O'NEILL SRL") << "Down on the last row loads it again";
}

// A click loads nothing and shows no message when the list is empty, when the click hits empty
// space, when the current row is not selected, and when there is no current row at all.
TEST_F(Persons, AClickWithoutASelectedRowDoesNothing) {
  frmVelorast* w = Show(2);
  MessageBoxScript boxes;
  ClickEmptySpace(w->lvwResult);  // nothing listed yet

  Search("*", true);
  ClickEmptySpace(w->lvwResult);
  w->lvwResult->SetCurrentItem(w->lvwResult->Item(2));
  w->lvwResult->clearSelection();  // a current row that is not selected
  // The handler is called directly, because a real mouse click would also select the row and so
  // defeat the case.
  w->lvwResult_Click();
  w->lvwResult->SetCurrentItem({});
  w->lvwResult_Click();

  EXPECT_EQ(Boxes(w, 1, 21), QStringList(21, QString()));
  EXPECT_TRUE(boxes.Shown().isEmpty());
}

// The person is deleted from the table after the search, so the list and the record set still show
// the row. Clicking it must bring one OK-only message that quotes the listed CNP, and must load
// nothing.
TEST_F(Persons, AListedRowMissingFromTheRecordSetIsReported) {
  frmVelorast* w = Search("1850331*");
  fixture.Db().Execute("DELETE FROM Persoane WHERE CNP = ?", {"1850331'46001"});
  MessageBoxScript boxes;
  ClickRow(w->lvwResult, 3);
  ASSERT_EQ(boxes.Shown().size(), 1);
  EXPECT_EQ(boxes.Shown()[0].prompt, "CNP-ul 1850331'46001 nu exista in Baza de Date");
  EXPECT_EQ(boxes.Shown()[0].style, platform::vbOKOnly);
  EXPECT_EQ(w->txtVerso[1]->text(), "");
}

// For each button, a name that is empty or only blanks is refused first, then a blank CNP, then a
// CNP that is stored (for add) or not stored (for modify). Each refusal shows exactly one message
// and moves the focus to the box at fault, except the last case: there modify finds a stored CNP
// that is missing from the search result, and the focus stays on the criterion. The table must
// come out unchanged each time.
TEST_F(Persons, AddAndModifyRefuseBlankNamesAndCnpsAndUnknownOrKnownCnps) {
  struct Case {
    const char* what;
    bool seller;
    bool modify;
    QString name, cnp;
    QString message;
    int focusedBox;  // -1: the focus stays where it was
  } cases[] = {
      {"buyer add, blank name", false, false, "  ", kPopescuIon,
       "Nu puteti salva datele inainte de a scrie Numele, Prenumele sau Denumirea CUMPARATORULUI", 1},
      {"buyer add, blank CNP", false, false, "X", " ", "Nu puteti salva datele inainte de a scrie CNP-ul CUMPARATORULUI",
       4},
      {"buyer add, CNP stored though not listed", false, false, "X", "2850331460023",
       "Datele persoanei cu CNP-ul 2850331460023 exista in Baza de Date!", 4},
      {"seller add, blank name", true, false, "", kPopescuIon,
       "Nu puteti salva datele inainte de a scrie Numele, Prenumele sau Denumirea VANZATORULUI", 23},
      {"seller add, blank CNP", true, false, "X", "", "Nu puteti salva datele inainte de a scrie CNP-ul VANZATORULUI", 26},
      {"seller add, apostrophe CNP stored", true, false, "X", "1850331'46001",
       "Datele persoanei cu CNP-ul 1850331'46001 exista in Baza de Date!", 26},
      {"buyer modify, blank name", false, true, " ", kPopescuIon,
       "Nu puteti modifica datele inainte de a scrie Numele, Prenumele sau Denumirea CUMPARATORULUI", 1},
      {"seller modify, blank name: the add's words", true, true, "", kPopescuIon,
       "Nu puteti salva datele inainte de a scrie Numele, Prenumele sau Denumirea VANZATORULUI", 23},
      {"buyer modify, blank CNP", false, true, "X", "",
       "Nu puteti modifica datele inainte de a scrie CNP-ul CUMPARATORULUI", 4},
      {"seller modify, blank CNP", true, true, "X", "  ",
       "Nu puteti modifica datele inainte de a scrie CNP-ul VANZATORULUI", 26},
      {"buyer modify, CNP not stored", false, true, "X", "1990101'0001",
       "Datele persoanei cu CNP-ul 1990101'0001 nu exista in Baza de Date. Se poate Adauga!", 4},
      {"seller modify, stored but outside the search result", true, true, "X", "2850331460023",
       "Nu exista in Baza de Date persoana cu CNP-ul: 2850331460023. Cautati persoana din nou (butonul Cauta), apoi apasati iar Modifica.", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh search per case keeps the record set at the same four rows. IONESCU MARIA is not
    // among them, which is why the add and modify cases using her CNP take different paths.
    frmVelorast* w = Search("1850331*");
    (c.seller ? TypeSeller : TypeBuyer)(w, c.name, c.cnp);
    // The focus starts on the criterion box, so the focus check can tell whether the button moved
    // it.
    w->txtCriteriu->setFocus();
    MessageBoxScript boxes;
    QPushButton* button = c.seller ? (c.modify ? w->cmdEdit2 : w->cmdSave2) : (c.modify ? w->cmdEdit1 : w->cmdSave1);
    button->click();
    EXPECT_EQ(boxes.Prompts(), QStringList{c.message});
    EXPECT_EQ(Focused(), c.focusedBox < 0 ? static_cast<QWidget*>(w->txtCriteriu) : w->txtVerso[c.focusedBox]);
    EXPECT_EQ(StoredCount("Persoane"), 5);
    EXPECT_EQ(StoredRow("Persoane", "CNP", kPopescuIon).value("Nume"), "POPESCU ION");
    EXPECT_EQ(StoredRow("Persoane", "CNP", "2850331460023").value("Nume"), "IONESCU MARIA");
  }
}

// Add writes each of the 21 boxes to its column as typed. An empty box becomes an empty text, not
// a null. The CNP keeps its trailing blank when stored.
TEST_F(Persons, AddStoresTheBuyersColumnsAsTypedAndANameWithAnApostrophe) {
  frmVelorast* w = Search("1850331*");
  // Each box gets its own text, c1 to c21, so the check on a column also shows which box it came
  // from: Serie is box 2 and Telefoane box 21.
  for (int i = 1; i <= 21; ++i) w->txtVerso[i]->setText(QStringLiteral("c%1").arg(i));
  TypeBuyer(w, "D'ARTAGNAN CHARLES", "199010146001 ");  // stored with its blank, looked up without
  // Box 20 feeds LocMunca, the column checked for an empty text below.
  w->txtVerso[20]->clear();
  MessageBoxScript boxes;
  w->cmdSave1->click();

  EXPECT_TRUE(boxes.Shown().isEmpty());
  const QVariantMap row = StoredRow("Persoane", "CNP", "199010146001 ");
  ASSERT_FALSE(row.isEmpty());
  EXPECT_EQ(row.value("Nume"), "D'ARTAGNAN CHARLES");
  EXPECT_EQ(row.value("Serie"), "c2");
  EXPECT_EQ(row.value("Telefoane"), "c21");
  EXPECT_FALSE(row.value("LocMunca").isNull()) << "an empty box writes the empty text";
  EXPECT_EQ(row.value("LocMunca"), "");
  // The list still shows the four rows of the earlier search, while the record set already counts
  // the new one.
  EXPECT_EQ(w->lvwResult->Count(), 4) << "the list shows the new person only after a search";
  EXPECT_EQ(w->rsPersoane->RecordCount(), 5) << "the new person belongs to the record set";
  EXPECT_EQ(w->txtVerso[1]->text(), "D'ARTAGNAN CHARLES");

  // The second add is refused, and its message quotes the CNP without the blank, so the look-up
  // does not see the blank. The count stays at 6 rows.
  w->cmdSave1->click();  // the same CNP again
  EXPECT_EQ(boxes.Prompts().value(0), "Datele persoanei cu CNP-ul 199010146001 exista in Baza de Date!");
  EXPECT_EQ(StoredCount("Persoane"), 6);

  Search("D'ARTAGNAN*", true);
  ASSERT_EQ(w->lvwResult->Count(), 1);
  // A search by name with an apostrophe finds the new person, and the list's CNP column shows the
  // blank as stored.
  EXPECT_EQ(w->lvwResult->Item(1).text(3), "199010146001 ");
}

// A CNP pasted with an invisible byte-order mark before it is stored with it (the mark
// takes no place in the box's 13 characters), and every look-up compares the whole text: the list
// shows it as stored, a click loads it, Adauga of the same text is refused, Modifica and
// Sterge reach it. A search must name the mark too (or begin with *), as it names any
// first character.
TEST_F(Persons, ACnpBeginningWithAByteOrderMarkIsFoundLoadedModifiedAndDeleted) {
  const QString pasted = QChar(0xFEFF) + QStringLiteral("185010112345");
  // An empty criterion lists everyone, so the record set starts from the whole table.
  frmVelorast* w = Search("");
  w->optCumparator->setChecked(true);
  TypeBuyer(w, "MARCU DAN", pasted);
  MessageBoxScript boxes;
  w->cmdSave1->click();
  ASSERT_TRUE(boxes.Prompts().isEmpty()) << boxes.Prompts().join("|").toStdString();
  ASSERT_EQ(StoredRow("Persoane", "CNP", pasted).value("Nume"), "MARCU DAN");

  // The whole pasted text, a star on both sides, or the mark followed by the digits and a star all
  // find the one row. The star on its own after the digits does not.
  for (const QString& criterion : {pasted, QStringLiteral("*1850101*"), QString(QChar(0xFEFF)) + "1850101*"}) {
    Search(criterion);
    ASSERT_EQ(w->lvwResult->Count(), 1) << criterion.toStdString();
    EXPECT_EQ(w->lvwResult->Item(1).text(3), pasted);
  }
  Search("1850101*");
  EXPECT_EQ(w->lvwResult->Count(), 0) << "the whole text begins with the mark";

  Search("*1850101*");
  // The buyer boxes are emptied before the click, so the name and CNP checked next can only come
  // from the load.
  w->cmdClear1->click();
  ClickRow(w->lvwResult, 1);
  EXPECT_TRUE(boxes.Prompts().isEmpty()) << boxes.Prompts().join("|").toStdString();
  EXPECT_EQ(w->txtVerso[4]->text(), pasted);
  EXPECT_EQ(w->txtVerso[1]->text(), "MARCU DAN");

  // Adding the same text as seller is refused, just as for the buyer. The row count stays one
  // above the five seeded persons.
  TypeSeller(w, "MARCU DAN", pasted);
  w->cmdSave2->click();
  EXPECT_EQ(boxes.Prompts(), QStringList{"Datele persoanei cu CNP-ul " + pasted + " exista in Baza de Date!"});
  EXPECT_EQ(StoredCount("Persoane"), 6);

  boxes.Clear();
  // Modify from the buyer boxes, still holding the loaded CNP, writes the new telephone to the
  // stored row.
  w->txtVerso[21]->setText("0744");
  w->cmdEdit1->click();
  EXPECT_TRUE(boxes.Prompts().isEmpty()) << boxes.Prompts().join("|").toStdString();
  EXPECT_EQ(StoredRow("Persoane", "CNP", pasted).value("Telefoane"), "0744");

  // Delete acts on the current list row, and the scripted Yes answers its confirmation. The
  // question quotes the CNP with its mark.
  w->lvwResult->SetCurrentItem(w->lvwResult->Item(1));
  boxes.Answer(platform::vbYes);
  w->cmdDelete->click();
  EXPECT_EQ(boxes.Prompts(), QStringList{"Sigur doriti sa stergeti datele persoanei cu CNP-ul " + pasted + " ?"});
  EXPECT_TRUE(StoredRow("Persoane", "CNP", pasted).isEmpty());
  EXPECT_EQ(StoredCount("Persoane"), 5);
}

// A whole CNP stored after a byte-order mark (imported from a file saved with one) is
// loaded whole into the CNP box, the mark taking none of its 13 places, as buyer and as
// seller; Adauga refuses it again and refuses its twin typed without the mark, and
// Modifica and Sterge reach it as itself.
TEST_F(Persons, ACnpStoredAfterAByteOrderMarkIsLoadedWholeAndNeverStoredTwice) {
  // The mark is followed here by a whole 13-digit CNP, so the stored text is 14 characters long.
  const QString stored = QChar(0xFEFF) + QStringLiteral("1850101123456");
  fixture.AddPerson({{"Nume", "MARCU DAN"}, {"CNP", stored}, {"Telefoane", "0232"}});
  const int persons = StoredCount("Persoane");
  frmVelorast* w = Search("*1850101123456");
  ASSERT_EQ(w->lvwResult->Count(), 1);
  MessageBoxScript boxes;

  const struct {
    QRadioButton* target;
    QLineEdit* cnp;
    QPushButton* add;
  } parties[] = {{w->optCumparator, w->txtVerso[4], w->cmdSave1}, {w->optVanzator, w->txtVerso[26], w->cmdSave2}};
  for (const auto& party : parties) {
    SCOPED_TRACE(party.target->text().toStdString());
    party.target->setChecked(true);
    ClickRow(w->lvwResult, 1);
    EXPECT_EQ(party.cnp->text(), stored) << "loaded whole";
    // The stored text and the same digits without the mark are both refused. Each message quotes
    // the text as typed, and the row count never grows.
    for (const QString& typed : {stored, QStringLiteral("1850101123456")}) {
      boxes.Clear();
      party.cnp->setText(typed);
      party.add->click();
      EXPECT_EQ(boxes.Prompts(), QStringList{"Datele persoanei cu CNP-ul " + typed + " exista in Baza de Date!"});
      EXPECT_EQ(StoredCount("Persoane"), persons);
    }
  }

  // The buyer is loaded again before modify and delete, because the loop above left the seller
  // option checked.
  w->optCumparator->setChecked(true);
  ClickRow(w->lvwResult, 1);
  boxes.Clear();
  w->txtVerso[21]->setText("0744");
  w->cmdEdit1->click();
  EXPECT_TRUE(boxes.Prompts().isEmpty()) << boxes.Prompts().join("|").toStdString();
  EXPECT_EQ(StoredRow("Persoane", "CNP", stored).value("Telefoane"), "0744");
  EXPECT_EQ(StoredCount("Persoane"), persons);

  boxes.Answer(platform::vbYes);
  w->cmdDelete->click();
  EXPECT_EQ(boxes.Prompts(), QStringList{"Sigur doriti sa stergeti datele persoanei cu CNP-ul " + stored + " ?"});
  EXPECT_TRUE(StoredRow("Persoane", "CNP", stored).isEmpty());
  EXPECT_EQ(StoredCount("Persoane"), persons - 1);
}

// Adding a seller writes the 15 seller boxes to their columns and leaves the six buyer-only
// columns null. Box 27 feeds DataNast and box 37 feeds Cod.
TEST_F(Persons, ASellerIsStoredInFifteenColumnsAndLoadsAsABuyerWithoutTheOtherSix) {
  frmVelorast* w = Show(2);
  for (int i = 23; i <= 37; ++i) w->txtVerso[i]->setText(QStringLiteral("s%1").arg(i));
  TypeSeller(w, "VANZATOR NOU", "1700101460015");
  MessageBoxScript boxes;
  w->cmdSave2->click();
  EXPECT_TRUE(boxes.Shown().isEmpty());

  const QVariantMap row = StoredRow("Persoane", "CNP", "1700101460015");
  EXPECT_EQ(row.value("Nume"), "VANZATOR NOU");
  EXPECT_EQ(row.value("DataNast"), "s27");
  EXPECT_EQ(row.value("Cod"), "s37");
  for (const char* buyerOnly : {"Tata", "Mama", "LocNast", "Profesia", "LocMunca", "Telefoane"})
    EXPECT_TRUE(row.value(buyerOnly).isNull()) << buyerOnly;

  // The same person as buyer is refused.
  TypeBuyer(w, "VANZATOR NOU", "1700101460015");
  // The same CNP added from the buyer group is refused, whichever group stored it.
  w->cmdSave1->click();
  EXPECT_EQ(boxes.Prompts(), QStringList{"Datele persoanei cu CNP-ul 1700101460015 exista in Baza de Date!"});

  // Loading the seller back as a buyer must empty boxes 5, 6, 8, 19, 20 and 21, which belong to
  // the six null columns. Box 7 gets the date of birth the seller group wrote.
  for (int i = 1; i <= 21; ++i) w->txtVerso[i]->setText("old");
  Search("1700101460015");
  ClickRow(w->lvwResult, 1);
  for (int i : {5, 6, 8, 19, 20, 21}) EXPECT_EQ(w->txtVerso[i]->text(), "") << i;
  EXPECT_EQ(w->txtVerso[7]->text(), "s27");
}

// Modify from the buyer group writes all 21 columns. Boxes the test never typed in were empty, so
// Tata and Telefoane become empty texts.
TEST_F(Persons, ModifyFromTheBuyerWritesAllColumnsAndFromTheSellerKeepsTheBuyerOnlySix) {
  frmVelorast* w = Show(2);  // before any search the record set holds every person
  TypeBuyer(w, "POPESCU ION VASILE", kPopescuIon);
  w->txtVerso[2]->setText("ZZ");
  MessageBoxScript boxes;
  w->cmdEdit1->click();
  EXPECT_TRUE(boxes.Shown().isEmpty());
  QVariantMap row = StoredRow("Persoane", "CNP", kPopescuIon);
  EXPECT_EQ(row.value("Nume"), "POPESCU ION VASILE");
  EXPECT_EQ(row.value("Serie"), "ZZ");
  EXPECT_EQ(row.value("Tata"), "") << "emptied boxes empty their columns";
  EXPECT_EQ(row.value("Telefoane"), "");
  EXPECT_EQ(StoredCount("Persoane"), 5);

  // Tata and Telefoane are set straight in the table, so the later seller modify can show it
  // leaves them as they are.
  fixture.Db().Execute("UPDATE Persoane SET Tata = 'GHEORGHE', Telefoane = '0744' WHERE CNP = ?", {kPopescuIon});
  Search("1850331*");
  w->optVanzator->setChecked(true);
  ClickRow(w->lvwResult, 3);  // O'BRIEN SEAN, by the CNP with an apostrophe
  w->txtVerso[23]->setText("O'BRIEN SEAN PATRICK");
  // Box 30 feeds AdresaLoc in the seller group.
  w->txtVerso[30]->setText("DUBLIN");
  w->cmdEdit2->click();
  EXPECT_TRUE(boxes.Shown().isEmpty());
  row = StoredRow("Persoane", "CNP", "1850331'46001");
  EXPECT_EQ(row.value("Nume"), "O'BRIEN SEAN PATRICK");
  EXPECT_EQ(row.value("AdresaLoc"), "DUBLIN");
  EXPECT_TRUE(row.value("Tata").isNull());
  // The list's third name keeps the text it had before the modify; only the table changes.
  EXPECT_EQ(Listed(w->lvwResult, 0).value(2), "O'BRIEN SEAN") << "the list keeps its texts";

  // A seller modify of the first person rewrites the name but leaves the Tata and Telefoane set in
  // the table above.
  TypeSeller(w, "POPESCU ION", kPopescuIon);
  w->cmdEdit2->click();
  row = StoredRow("Persoane", "CNP", kPopescuIon);
  EXPECT_EQ(row.value("Tata"), "GHEORGHE");
  EXPECT_EQ(row.value("Telefoane"), "0744");
  EXPECT_EQ(row.value("Nume"), "POPESCU ION");
}

// Every box gets the same text. Clear1 empties boxes 1 to 21 only and Clear2 empties boxes 23 to
// 37 only. Boxes 0, 22, 38 and 39 and the five listed rows survive both.
TEST_F(Persons, ClearEmptiesOnlyItsGroup) {
  frmVelorast* w = Search("*", true);
  for (int i = 0; i < core::kVersoCount; ++i) w->txtVerso[i]->setText("x");
  w->cmdClear1->click();
  EXPECT_EQ(Boxes(w, 1, 21), QStringList(21, QString()));
  for (int i : {0, 22, 23, 37, 38, 39}) EXPECT_EQ(w->txtVerso[i]->text(), "x") << i;
  w->cmdClear2->click();
  EXPECT_EQ(Boxes(w, 23, 37), QStringList(15, QString()));
  for (int i : {0, 22, 38, 39}) EXPECT_EQ(w->txtVerso[i]->text(), "x") << i;
  EXPECT_EQ(w->lvwResult->Count(), 5);
}

// Each error must show as one message made of a number, a space and a description. After a failed
// search, the list, the record set and the criterion keep what the previous search left.
TEST_F(Persons, DatabaseErrorsAreShownWithNumberAndDescriptionAndChangeNothing) {
  const QRegularExpression numberAndDescription("^\\d+ \\S.*$");
  frmVelorast* w = Search("1850331*");
  MessageBoxScript boxes;

  w->txtCriteriu->setText("1850331[");  // a set that never closes
  w->cmdCauta->click();
  ASSERT_EQ(boxes.Shown().size(), 1);
  EXPECT_TRUE(numberAndDescription.match(boxes.Shown()[0].prompt).hasMatch()) << boxes.Shown()[0].prompt.toStdString();
  EXPECT_EQ(boxes.Shown()[0].style, platform::vbCritical);
  EXPECT_EQ(w->lvwResult->Count(), 4);
  EXPECT_EQ(w->rsPersoane->RecordCount(), 4);
  EXPECT_EQ(w->txtCriteriu->text(), "1850331[");

  // With the table dropped, each add and modify button and a row click report one such message.
  // The typed boxes and the four listed rows stay as they were.
  fixture.Db().Execute("DROP TABLE Persoane");
  TypeBuyer(w, "NOU", "1990101460011");
  TypeSeller(w, "ALT", "2990101460011");
  for (QPushButton* button : {w->cmdSave1, w->cmdEdit1, w->cmdSave2, w->cmdEdit2}) {
    boxes.Clear();
    button->click();
    ASSERT_EQ(boxes.Shown().size(), 1) << button->objectName().toStdString();
    EXPECT_TRUE(numberAndDescription.match(boxes.Shown()[0].prompt).hasMatch());
  }
  boxes.Clear();
  ClickRow(w->lvwResult, 1);
  ASSERT_EQ(boxes.Shown().size(), 1);
  EXPECT_TRUE(numberAndDescription.match(boxes.Shown()[0].prompt).hasMatch());
  EXPECT_EQ(w->txtVerso[1]->text(), "NOU");
  EXPECT_EQ(w->txtVerso[4]->text(), "1990101460011");
  EXPECT_EQ(w->txtVerso[23]->text(), "ALT");
  EXPECT_EQ(w->lvwResult->Count(), 4);
}

// A pattern that the wildcards do not form is refused before any row is read: the same
// error whether the table is empty, full, or holds no row that the pattern's prefix
// would reach. Half of a surrogate pair is no character, and no wildcard either: a
// table of one-letter names lists none of them for it.
TEST_F(Persons, AnInvalidPatternIsError3075WhateverTheTableHolds) {
  // One name is an ASCII letter and one is a single non-ASCII letter. So a lone surrogate, if it
  // were read as a one-character wildcard, would list them.
  fixture.AddPerson({{"Nume", "A"}, {"CNP", "7"}});
  fixture.AddPerson({{"Nume", QString(QChar(0x015F))}, {"CNP", "8"}});
  const QChar high(0xD83D), low(0xDE00);
  // Sets that never close, a range without its end, and lone or mismatched halves of a surrogate
  // pair, alone or after valid text.
  const QStringList patterns = {"999[",
                                "1850[",
                                "[",
                                "*[!1",
                                "POP[A-",
                                QString(high),
                                QString(low),
                                QStringLiteral("1850331") + high,
                                QString(low) + QStringLiteral("*"),
                                QStringLiteral("*") + high + high + low};
  // The same patterns run on the full table first and then on an emptied one.
  for (const bool empty : {false, true}) {
    if (empty) fixture.Db().Execute("DELETE FROM Persoane");
    for (const QString& pattern : patterns) {
      SCOPED_TRACE(QStringLiteral("pattern %1 %2")
                       .arg(patterns.indexOf(pattern))
                       .arg(empty ? "on an empty table" : "on a full table")
                       .toStdString());
      // A star search first fixes how many rows are listed, so the check after the bad patterns
      // can show the list did not change.
      frmVelorast* w = Search("*");
      const int listed = w->lvwResult->Count();
      MessageBoxScript boxes;
      // By CNP and by name, each pattern must bring the same single message, two in all per
      // pattern.
      for (const bool byName : {false, true}) {
        (byName ? w->optNume : w->optCNP)->setChecked(true);
        w->txtCriteriu->setText(pattern);
        w->cmdCauta->click();
      }
      EXPECT_EQ(boxes.Prompts(), QStringList(2, "3075 Sablonul de cautare nu este valid."));
      EXPECT_EQ(w->lvwResult->Count(), listed);
    }
  }
}

/*
 * Edits the page settings: sixteen print offsets in millimetres across five tabs, two switches,
 * and the focus colour. One table, Offsets(), drives all three steps. The constructor builds a
 * frame per tab and frame name, with a top row and a left row. Form_Load copies the settings
 * globals into the boxes. cmdOK_Click checks every box first, then writes the globals and saves
 * each key. The colour button changes settings::CuloareFocus in memory as soon as a colour is
 * chosen; only OK saves it.
 */
#include "core/frmSetPage.h"

#include <QFontMetricsF>

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "core/FocusColour.h"
#include "core/MDIVelorast.h"
#include "core/Settings.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/dialogs/SettingsNotSaved.h"
#include "platform/system/Forms.h"
#include "platform/system/SettingsStore.h"
#include "platform/system/Twips.h"

namespace core {

using platform::TwipsRect;

namespace {

// The offsets in the order in which the dialog loads, reads and stores them, each with
// its box, its settings key, its tab and frame, and whether it is the top offset.
struct Offset {
  // A pointer to member, so one static table serves every dialog instance; the constructor fills
  // the member through it.
  QLineEdit* frmSetPage::*box;
  const char* key;
  // The settings global that Form_Load shows and cmdOK_Click overwrites.
  qint16* value;
  // An index into kTabs and into the constructor's pages.
  int tab;
  const char* frame;
  // A right-hand frame stands at x 2880 twips, a left-hand one at 120.
  bool rightFrame;
  // Picks the row (300 or 660 twips) and the caption "Inaltime" or "Stanga".
  bool top;
};

const std::array<Offset, 16>& Offsets() {
  using S = frmSetPage;
  namespace s = settings;
  // Built once on first use. Its order is also the checking order on OK, so the first bad entry
  // reported follows this list, not the tab order: tab 4 comes before tabs 1 to 3.
  static const std::array<Offset, 16> offsets = {{
      {&S::txtTop, "Top", &s::Top, 0, "Fisa Fata", false, true},
      {&S::txtLeft, "Left", &s::Left, 0, "Fisa Fata", false, false},
      {&S::txtTopV, "TopV", &s::TopV, 0, "Fisa Verso", true, true},
      {&S::txtLeftV, "LeftV", &s::LeftV, 0, "Fisa Verso", true, false},
      {&S::txtTopCVRad, "TopCVRad", &s::TopCVRad, 4, "Fata", false, true},
      {&S::txtLeftCVRad, "LeftCVRad", &s::LeftCVRad, 4, "Fata", false, false},
      {&S::txtTopPF, "TopPF", &s::TopPF, 1, "Fata", false, true},
      {&S::txtLeftPF, "LeftPF", &s::LeftPF, 1, "Fata", false, false},
      {&S::txtTopPJF, "TopPJF", &s::TopPJF, 2, "Fata", false, true},
      {&S::txtLeftPJF, "LeftPJF", &s::LeftPJF, 2, "Fata", false, false},
      {&S::txtTopPJV, "TopPJV", &s::TopPJV, 2, "Verso", true, true},
      {&S::txtLeftPJV, "LeftPJV", &s::LeftPJV, 2, "Verso", true, false},
      {&S::txtTopFPF, "TopFPF", &s::TopFPF, 3, "Fata", false, true},
      {&S::txtLeftFPF, "LeftFPF", &s::LeftFPF, 3, "Fata", false, false},
      {&S::txtTopFPV, "TopFPV", &s::TopFPV, 3, "Verso", true, true},
      {&S::txtLeftFPV, "LeftFPV", &s::LeftFPV, 3, "Verso", true, false},
  }};
  return offsets;
}

// Indexed by Offset::tab, for the tab captions and the error message.
const char* const kTabs[5] = {"Fisa", "Impunere PF", "Impunere PJ", "Fisa Permis", "CV + Rad."};

QString Caption(bool top) { return top ? QStringLiteral("Inaltime") : QStringLiteral("Stanga"); }

bool Save(const QString& key, const QString& text) {
  return platform::SaveSetting(settings::kApplication, settings::kSection, key, text);
}

// Flags are stored as the text True or False.
QString FlagText(bool flag) { return flag ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

frmSetPage::frmSetPage()
    : SetupDialog({QStringLiteral("Setari"), 5850, 3855, QStringLiteral("Setari"), QStringLiteral("Arial"),
                   Qt::AlignLeft}) {
  SSTab1 = new QTabWidget(this);
  SSTab1->setGeometry(TwipsRect(60, 795, 5730, 1665));
  QFont tabFont(QStringLiteral("MS Sans Serif"));
  tabFont.setPointSizeF(8.25);
  SSTab1->tabBar()->setFont(tabFont);
  SSTab1->tabBar()->setExpanding(true);
  SSTab1->setUsesScrollButtons(false);
  std::array<QWidget*, 5> pages;
  for (int t = 0; t < 5; ++t) {
    pages[t] = new QWidget;
    SSTab1->addTab(pages[t], QString::fromLatin1(kTabs[t]));
  }
  // Each frame: "Inaltime", the top box and "mm"; below, "Stanga", the left box and "mm".
  QHash<QString, QGroupBox*> frames;
  for (const Offset& o : Offsets()) {
    // Frame names repeat across tabs ("Fata" is on tabs 1 to 4), so the tab number is part of the
    // key: "1/Fata" and "2/Fata" are two frames.
    const QString frameKey = QString::number(o.tab) + QLatin1Char('/') + QLatin1String(o.frame);
    // The first lookup of a key inserts a null pointer, so each frame is created once and its
    // second row reuses it.
    QGroupBox*& frame = frames[frameKey];
    if (!frame) {
      frame = new QGroupBox(QString::fromLatin1(o.frame), pages[o.tab]);
      frame->setGeometry(TwipsRect(o.rightFrame ? 2880 : 120, 90, 2610, 1035));
    }
    // The box's top in twips; the caption and the "mm" sit 30 twips lower to line up with its
    // text.
    const double row = o.top ? 300 : 660;
    auto* caption = new QLabel(Caption(o.top), frame);
    caption->setGeometry(TwipsRect(120, row + 30, 900, 255));
    QLineEdit* box = new QLineEdit(frame);
    box->setGeometry(TwipsRect(1080, row, 975, 315));
    auto* unit = new QLabel(QStringLiteral("mm"), frame);
    unit->setGeometry(TwipsRect(2130, row + 30, 400, 255));
    this->*(o.box) = box;
  }

  auto* switches = new QFrame(this);
  switches->setGeometry(TwipsRect(60, 2490, 5730, 615));
  switches->setFrameShape(QFrame::StyledPanel);
  chkContract = new QCheckBox(QStringLiteral("Contractul se tipareste integral"), switches);
  chkContract->setGeometry(TwipsRect(120, 45, 3480, 255));
  chkUsesBD = new QCheckBox(QStringLiteral("Se utilizeaza Baza de Date"), switches);
  chkUsesBD->setGeometry(TwipsRect(120, 315, 3480, 255));
  drvBackground = new platform::PictureButton(QStringLiteral("Culoare focus"), switches);
  drvBackground->setGeometry(TwipsRect(3720, 90, 1335, 435));
  QFont buttonFont(QStringLiteral("Arial"));
  buttonFont.setPointSizeF(9.75);
  buttonFont.setBold(true);
  drvBackground->setFont(buttonFont);
  drvBackground->setAutoDefault(false);
  lblFundal = new QLabel(QStringLiteral("TEXT"), switches);
  lblFundal->setGeometry(TwipsRect(5100, 90, 555, 435));
  lblFundal->setAlignment(Qt::AlignCenter);
  lblFundal->setFrameShape(QFrame::Box);
  lblFundal->setAutoFillBackground(true);

  connect(cmdOK, &platform::PictureButton::clicked, this, &frmSetPage::cmdOK_Click);
  connect(cmdCancel, &platform::PictureButton::clicked, this, &frmSetPage::cmdCancel_Click);
  connect(drvBackground, &platform::PictureButton::clicked, this, &frmSetPage::drvBackground_Click);
  Form_Load();
}

void frmSetPage::Form_Load() {
  // Each box starts at its setting's current value, in plain decimal.
  for (const Offset& o : Offsets()) (this->*(o.box))->setText(QString::number(*o.value));
  chkContract->setChecked(settings::ContractInGrid);
  chkUsesBD->setChecked(settings::UsesBD);
  LoadButtonPictures();
  // With no usable stored colour, the sample keeps its default look. At load the caption stays
  // "TEXT" in every case; the number is only written after a choice.
  if (const std::optional<QColor> colour = FocusColour(settings::CuloareFocus)) ShowSample(*colour);
}

void frmSetPage::ShowSample(const QColor& colour) {
  QPalette p = lblFundal->palette();
  p.setColor(QPalette::Window, colour);
  lblFundal->setPalette(p);
}

// The colour's number in the sample, in a font small enough for the whole number to
// fit the sample's width (a colour has up to eight digits).
void frmSetPage::ShowSampleCaption(const QString& caption) {
  QFont font = lblFundal->font();
  // The label's inner width less 2 pixels is the room the number must fit.
  const int room = lblFundal->contentsRect().width() - 2;
  // Steps of half a point until the number fits or the size reaches 4 points or less; below that
  // the number may still overflow.
  while (font.pointSizeF() > 4 && QFontMetricsF(font).horizontalAdvance(caption) > room)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  lblFundal->setFont(font);
  lblFundal->setText(caption);
}

void frmSetPage::cmdOK_Click() {
  // An offset that cannot be held is refused before anything changes.
  for (const Offset& o : Offsets()) {
    QLineEdit* box = this->*(o.box);
    if (settings::NumberRule(box->text()).fits16) continue;
    // Shows the tab holding the refused box before focusing it, so the clerk sees which value is
    // meant.
    SSTab1->setCurrentIndex(o.tab);
    platform::MsgBox(QStringLiteral("Valoarea \"%1\" din caseta %2 a cadrului \"%3\" (fila \"%4\") nu este "
                                    "admisa: deplasarea trebuie sa fie intre -32768 si 32767 mm.")
                         .arg(box->text(), Caption(o.top), QString::fromLatin1(o.frame), QString::fromLatin1(kTabs[o.tab])),
                     platform::vbExclamation);
    box->setFocus();
    box->selectAll();
    return;
  }
  // On the first tab's four boxes, blank is written back as "0", and the box shows it. The other
  // boxes go to NumberRule as they stand.
  for (QLineEdit* box : {txtTop, txtLeft, txtTopV, txtLeftV})
    if (box->text().isEmpty()) box->setText(QStringLiteral("0"));
  // Reached only once every box passed, so no global changes when any value is refused.
  for (const Offset& o : Offsets()) *o.value = settings::NumberRule((this->*(o.box))->text()).Offset();
  settings::ContractInGrid = chkContract->isChecked();
  settings::UsesBD = chkUsesBD->isChecked();

  bool saved = true;
  // With &=, every key is still tried after one fails, and the failure is reported once below.
  for (const Offset& o : Offsets()) saved &= Save(QString::fromLatin1(o.key), QString::number(*o.value));
  saved &= Save(QStringLiteral("ContractInGrid"), FlagText(settings::ContractInGrid));
  saved &= Save(QStringLiteral("UsesBD"), FlagText(settings::UsesBD));
  // Saves whatever the colour button last left in memory, or the value loaded at start.
  saved &= Save(QStringLiteral("CuloareFocus"), settings::CuloareFocus);
  if (!saved) platform::ReportSettingsNotSaved(settings::kApplication);
  // Closes even when saving failed; the in-memory settings already hold the new values.
  close();
}

void frmSetPage::cmdCancel_Click() { close(); }

void frmSetPage::drvBackground_Click() {
  try {
    // No colour is preset: the dialog opens on whatever the shared dialog holds.
    platform::CommonDialog& cdgOpen = platform::Forms::Get<MDIVelorast>()->cdgOpen;
    // With CancelError set, cancelling throws, and the handler below makes it a no-op.
    cdgOpen.CancelError = true;
    cdgOpen.ShowColor();
    const int colour = cdgOpen.Color;
    // The sample shows the chosen value as a number on a background of that colour.
    ShowSampleCaption(QString::number(colour));
    ShowSample(platform::ColorFromValue(colour));
    // Kept as decimal text, the form cmdOK_Click saves it in.
    settings::CuloareFocus = QString::number(colour);
  } catch (const std::exception&) {
    // Cancelled, or the dialog failed: nothing changes.
  }
}

}  // namespace core

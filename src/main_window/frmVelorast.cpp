/*
 * The main window's run-time behaviour: the constructor builds the controls, connects them and
 * loads the record sets, then resize, tab and scroll events recompute the twips layout held in
 * shell_ and push it onto the widgets through ApplyShell. shell_ is the one record of where things
 * stand, so a widget moved directly is put back by the next ApplyShell. The data boxes share one
 * focus rule: the content pane scrolls so that the box shows, the focus colour is painted, and
 * Enter moves on as Tab would. Closing asks for confirmation first.
 */
#include "main_window/frmVelorast.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "core/AppState.h"
#include "core/CaseWindow.h"
#include "core/ErrorGuard.h"
#include "core/FocusColour.h"
#include "core/Modul.h"
#include "core/Settings.h"
#include "core/frmAbout.h"
#include "core/frmHelp.h"
#include "core/frmPrinterSetup.h"
#include "core/frmSetPage.h"
#include "main_window/StoredRecords.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MultiLineTextBox.h"
#include "platform/controls/TextBox.h"
#include "platform/database/Database.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/system/Forms.h"
#include "platform/system/Keystrokes.h"
#include "platform/system/Program.h"
#include "platform/system/RuntimeError.h"
#include "platform/system/Twips.h"
#include "report_grid/ReportGridView.h"

using main_window::TwipsBox;

namespace {

// Converts a place in twips to pixels through platform::TwipsRect. The geometry is relative to the
// widget's parent.
void Place(QWidget* w, const TwipsBox& b) {
  w->setGeometry(platform::TwipsRect(b.Left, b.Top, b.Width, b.Height));
}

// The inverse of Place: each pixel coordinate is converted on its own. The result is relative to
// the widget's parent, which is what FocusRule needs to locate a box inside its content pane.
TwipsBox PlaceOf(const QWidget* w) {
  const QRect r = w->geometry();
  return {platform::PixelsToTwips(r.x()), platform::PixelsToTwips(r.y()),
          platform::PixelsToTwips(r.width()), platform::PixelsToTwips(r.height())};
}

bool IsEnter(int keyCode) { return keyCode == platform::vbKeyReturn; }

}  // namespace

// Controls must exist before ConnectHandlers can wire them. If Form_Load throws, the window is not
// registered as the case window, and the exception reaches Load.
frmVelorast::frmVelorast(QWidget* parent) : QWidget(parent) {
  // An accepted close deletes the window, so the destructor below runs.
  setAttribute(Qt::WA_DeleteOnClose);
  CreateWindowControls();
  ConnectHandlers();
  Form_Load();
  // The document forms read the case from here and show this window when they close.
  core::RegisterCaseWindow(this, this);
}

// The registration is cleared only if it still points at this window, so a registration made by
// another window is left alone.
frmVelorast::~frmVelorast() {
  if (core::CaseWindow() == this) core::RegisterCaseWindow(nullptr, nullptr);
}

// platform::Forms::Get creates the window on first use. A database file error is passed on
// unchanged. Any other platform::RuntimeError is reported and the program ends through
// platform::End(1).
frmVelorast* frmVelorast::Load() {
  try {
    return platform::Forms::Get<frmVelorast>();
  } catch (const platform::DatabaseFileError&) {
    throw;  // a file that cannot be read: the start-up offers another folder
  } catch (const platform::RuntimeError& error) {
    core::ReportUncaught(error);
    platform::End(1);
  }
}

QList<QMenu*> frmVelorast::ChildMenus() const { return {mnuMeniu, mnuSetari, mnuHelp}; }

// QTabWidget counts from 0, so the result is 1..3. For example, "Listari" at index 2 gives 3.
int frmVelorast::SelectedTab() const { return tabVelorast->currentIndex() + 1; }

// std::array::at throws std::out_of_range for an index past the array rather than reading beyond
// it.
QString frmVelorast::CampText(int index) const { return txtCamp.at(index)->text(); }
QString frmVelorast::VersoText(int index) const { return txtVerso.at(index)->text(); }
QString frmVelorast::SpecificatiiText() const { return txtSpecificatii->Text(); }

namespace {

// One array of data boxes: each box's events reach the array's handlers with its index.
template <std::size_t N>
void ConnectBoxes(frmVelorast* window, const std::array<platform::TextBox*, N>& boxes,
                  void (frmVelorast::*gotFocus)(int), void (frmVelorast::*lostFocus)(int),
                  void (frmVelorast::*keyDown)(int, int, Qt::KeyboardModifiers)) {
  // Each lambda captures i by value, so every box reports its own index. For example, focus
  // entering txtCamp(3) calls txtCamp_GotFocus(3). Because window is the receiver, the connections
  // go away when the window is destroyed.
  for (int i = 0; i < static_cast<int>(N); ++i) {
    platform::TextBox* box = boxes[i];
    QObject::connect(box, &platform::TextBox::GotFocus, window, [=] { (window->*gotFocus)(i); });
    QObject::connect(box, &platform::TextBox::LostFocus, window, [=] { (window->*lostFocus)(i); });
    QObject::connect(box, &platform::TextBox::KeyDown, window,
                     [=](int key, Qt::KeyboardModifiers shift) { (window->*keyDown)(i, key, shift); });
  }
}

}  // namespace

void frmVelorast::ConnectHandlers() {
  ConnectBoxes(this, txtCamp, &frmVelorast::txtCamp_GotFocus, &frmVelorast::txtCamp_LostFocus,
               &frmVelorast::txtCamp_KeyDown);
  ConnectBoxes(this, txtVerso, &frmVelorast::txtVerso_GotFocus, &frmVelorast::txtVerso_LostFocus,
               &frmVelorast::txtVerso_KeyDown);
  connect(txtCriteriu, &platform::TextBox::KeyDown, this, &frmVelorast::txtCriteriu_KeyDown);
  connect(txtCriteriu2, &platform::TextBox::KeyDown, this, &frmVelorast::txtCriteriu2_KeyDown);
  // The new index is ignored; tabVelorast_Click reads the current tab through SelectedTab.
  connect(tabVelorast, &QTabWidget::currentChanged, this, [this] { tabVelorast_Click(); });
  // The bar's value changes both when it is clicked and while its thumb is dragged.
  connect(vscInput1, &QScrollBar::valueChanged, this, [this] { vscInput1_Change(); });
  connect(vscInput3, &QScrollBar::valueChanged, this, [this] { vscInput3_Change(); });
  connect(mnuEnd, &QAction::triggered, this, [this] { mnuEnd_Click(); });
  connect(mnuPageSetup, &QAction::triggered, this, [this] { mnuPageSetup_Click(); });
  connect(mnuPrinterSetup, &QAction::triggered, this, [this] { mnuPrinterSetup_Click(); });
  connect(mnuContents, &QAction::triggered, this, [this] { mnuContents_Click(); });
  connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });
  ConnectRecordHandlers();
  ConnectListariPane();
}

// ---- Load

void frmVelorast::Form_Load() {
  vscInput1->setMinimum(0);
  vscInput3->setMinimum(0);
  // The minima are also written into shell_, because ApplyShell sets each bar's range from shell_
  // and would otherwise undo the setMinimum calls above.
  shell_.vscInput1.Min = shell_.vscInput3.Min = 0;
  // Twips of content per unit of the bar; vscInput1_Change and vscInput3_Change multiply the bar's
  // value by it.
  ScrollStep1 = main_window::kScrollStep;
  ScrollStep3 = main_window::kScrollStep;
  SetCaptions();
  PositionPanes();
  // When a record set fails to open, the error leaves Form_Load and the constructor, and ends in
  // Load.
  rsPersoane = main_window::OpenRecords(main_window::kPersoane, QStringLiteral("SELECT * FROM Persoane"));
  rsMasini = main_window::OpenRecords(main_window::kMasini, QStringLiteral("SELECT * FROM Masini"));
  SetupListColumns();
  // The search frames and the add, modify and clear buttons are hidden when the window is built,
  // and are shown only when this setting is on.
  if (core::settings::UsesBD) ShowDatabaseControls();
}

void frmVelorast::SetCaptions() {
  setWindowTitle(kCaption);
  // The CR LF between the letters puts one letter on each line.
  Label36->setText(QStringLiteral("M\r\no\r\nt\r\no\r\nr\r\nu\r\nl"));
}

// All three panes share one top-left corner. The visibility flags in shell_ decide which one
// shows, so the tabs' contents overlay each other in the same place.
void frmVelorast::PositionPanes() {
  for (TwipsBox* pane : {&shell_.picParent1, &shell_.picParent3, &shell_.picParent4}) {
    pane->Left = 39;
    pane->Top = 390;
  }
  ApplyShell();
}

void frmVelorast::SetupListColumns() {
  // Column widths are given in twips and converted to pixels before they reach the list.
  auto addColumns = [](platform::ListView* list, const QList<std::pair<QString, int>>& twips) {
    QList<std::pair<QString, int>> columns;
    for (const auto& [header, width] : twips) columns.append({header, platform::TwipsToPixels(width)});
    list->SetColumns(columns);
  };
  addColumns(lvwResult, {{QStringLiteral("Nume"), 1000},
                         {QStringLiteral("Ser"), 500},
                         {QStringLiteral("Nr"), 800},
                         {QStringLiteral("CNP"), 1500}});
  addColumns(lvwMasini, {{QStringLiteral("Nr Ident"), 1500},
                         {QStringLiteral("Categorie"), 800},
                         {QStringLiteral("Marca"), 1000},
                         {QStringLiteral("Tip"), 1000}});
}

void frmVelorast::ShowDatabaseControls() {
  for (QWidget* w : std::initializer_list<QWidget*>{fra1, fra2, cmdSave1, cmdClear1, cmdSave2, cmdClear2, cmdEdit1,
                                                    cmdEdit2, fra3, cmdSave3, cmdClear3, cmdEdit3})
    w->show();
}

// ---- Layout

void frmVelorast::ApplyShell() {
  // Only the widgets listed here take their place from shell_; the others keep the places given
  // when they were created.
  Place(tabVelorast, shell_.tabVelorast);
  Place(picParent1, shell_.picParent1);
  Place(picParent3, shell_.picParent3);
  Place(picParent4, shell_.picParent4);
  Place(picInput1, shell_.picInput1);
  Place(picInput3, shell_.picInput3);
  Place(picTop, shell_.picTop);
  Place(picLeftMic, shell_.picLeftMic);
  Place(Grid, shell_.Grid);
  Place(fra1, shell_.fra1);
  Place(lvwResult, shell_.lvwResult);
  // Runs before the visibility changes below, so any captions a pane still needs already exist
  // when the pane first becomes visible.
  ShowPaneCaptions();
  picParent1->setVisible(shell_.picParent1Visible);
  picParent3->setVisible(shell_.picParent3Visible);
  picParent4->setVisible(shell_.picParent4Visible);
  for (auto [bar, state] : {std::pair{vscInput1, &shell_.vscInput1}, std::pair{vscInput3, &shell_.vscInput3}}) {
    Place(bar, state->place);
    bar->setRange(state->Min, state->Max);  // a value beyond the new end moves the content
    bar->setVisible(state->Visible);
    // Only a visible bar is repainted.
    if (state->Visible) bar->update();
  }
}

// Returns early when this window or any of its parents is minimised, so a minimised size is never
// laid out. Otherwise the shell is recomputed for the new size in twips and for the selected tab.
void frmVelorast::Form_Resize() {
  for (const QWidget* w = this; w; w = w->parentWidget())
    if (w->isMinimized()) return;
  main_window::ResizeShell(shell_, platform::PixelsToTwips(width()), platform::PixelsToTwips(height()),
                           SelectedTab());
  ApplyShell();
}

void frmVelorast::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

// ShowTab changes only shell_; ApplyShell then shows the chosen pane. On "Fisa Verso" the first
// price box takes the focus.
void frmVelorast::tabVelorast_Click() {
  main_window::ShowTab(shell_, SelectedTab());
  ApplyShell();
  if (SelectedTab() == 2) txtVerso[0]->setFocus();
}

// The content moves up by value times the step. For example, value 3 places its top three steps
// above the pane's top edge.
void frmVelorast::vscInput1_Change() {
  shell_.picInput1.Top = -(vscInput1->value() * ScrollStep1);
  Place(picInput1, shell_.picInput1);
}

void frmVelorast::vscInput3_Change() {
  shell_.picInput3.Top = -(vscInput3->value() * ScrollStep3);
  Place(picInput3, shell_.picInput3);
}

// ---- The data boxes

void frmVelorast::FocusRule(QWidget* box, QWidget* content, TwipsBox& contentPlace, int paneHeight) {
  // ScrollIntoView returns the content's new top. It uses the box's place inside the content and
  // the height of the visible pane.
  contentPlace.Top = main_window::ScrollIntoView(contentPlace.Top, PlaceOf(box), paneHeight);
  Place(content, contentPlace);
}

namespace {
void ApplyFocusColour(platform::TextBox* box) {
  // An empty setting leaves the background unchanged, and so does a value that core::FocusColour
  // turns down.
  if (core::settings::CuloareFocus.isEmpty()) return;
  if (const auto colour = core::FocusColour(core::settings::CuloareFocus)) box->SetBackColor(*colour);
}
}  // namespace

void frmVelorast::txtCamp_GotFocus(int Index) {
  FocusRule(txtCamp.at(Index), picInput1, shell_.picInput1, shell_.picParent1.Height);
  ApplyFocusColour(txtCamp.at(Index));
}

void frmVelorast::txtVerso_GotFocus(int Index) {
  FocusRule(txtVerso.at(Index), picInput3, shell_.picInput3, shell_.picParent3.Height);
  // Only the price, buyer and seller boxes select their text on entry.
  platform::SendSelectAll();
  ApplyFocusColour(txtVerso.at(Index));
}

// The background goes back to white whether or not a focus colour was applied.
void frmVelorast::txtCamp_LostFocus(int Index) { txtCamp.at(Index)->SetBackColor(Qt::white); }

// Leaving a CNP box with text in it writes the birth date that the CNP holds.
void frmVelorast::txtVerso_LostFocus(int Index) {
  platform::TextBox* box = txtVerso.at(Index);
  // An empty CNP box writes no date, so a date written earlier stays. Box 4 fills box 7, and box
  // 26 fills box 27.
  if (!box->text().isEmpty()) {
    if (Index == 4) txtVerso[7]->setText(core::DateFromCnp(txtVerso[4]->text()));
    if (Index == 26) txtVerso[27]->setText(core::DateFromCnp(txtVerso[26]->text()));
  }
  box->SetBackColor(Qt::white);
}

// Enter becomes a Tab keystroke, which moves along the chain built by SetTabOrder.
void frmVelorast::txtCamp_KeyDown(int, int KeyCode, Qt::KeyboardModifiers) {
  if (IsEnter(KeyCode)) platform::SendTab();
}

void frmVelorast::txtVerso_KeyDown(int, int KeyCode, Qt::KeyboardModifiers) {
  if (IsEnter(KeyCode)) platform::SendTab();
}

// click() emits the button's clicked signal, so Enter runs the same search as the button.
void frmVelorast::txtCriteriu_KeyDown(int KeyCode, Qt::KeyboardModifiers) {
  if (IsEnter(KeyCode)) cmdCauta->click();
}

void frmVelorast::txtCriteriu2_KeyDown(int KeyCode, Qt::KeyboardModifiers) {
  if (IsEnter(KeyCode)) cmdCauta2->click();
}

// ---- Menus

void frmVelorast::mnuEnd_Click() { platform::End(); }

// The dialogs are created on their first use and unload when they close, so each
// opening loads them afresh.
void frmVelorast::mnuPageSetup_Click() { platform::Forms::Get<core::frmSetPage>()->exec(); }

// Runs modally: the menu returns only after the dialog closes.
void frmVelorast::mnuPrinterSetup_Click() { platform::Forms::Get<core::frmPrinterSetup>()->exec(); }

// Help opens without blocking the window, and is raised and activated in case it is already open
// behind it.
void frmVelorast::mnuContents_Click() {
  core::frmHelp* help = platform::Forms::Get<core::frmHelp>();
  help->show();
  help->raise();
  help->activateWindow();
}

void frmVelorast::mnuAbout_Click() { platform::Forms::Get<core::frmAbout>()->exec(); }

// ---- Closing

void frmVelorast::Form_QueryUnload(bool& Cancel) {
  // Only a No answer cancels the close; any other answer lets the window close.
  if (platform::MsgBox(kClosingQuestion, platform::vbYesNo + platform::vbQuestion) == platform::vbNo) Cancel = true;
}

// Ignoring the event keeps the window open. Accepting it closes the window, and WA_DeleteOnClose
// then deletes it.
void frmVelorast::closeEvent(QCloseEvent* event) {
  bool cancel = false;
  Form_QueryUnload(cancel);
  if (cancel)
    event->ignore();
  else
    event->accept();
}

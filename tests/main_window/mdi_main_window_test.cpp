// The main window inside the MDI parent: loaded as its maximised child, its menus on the
// parent's menu bar, and the closing question when either window closes.

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "core/FontSubstitutions.h"
#include "core/MDIVelorast.h"
#include "main_window/frmVelorast.h"
#include "platform/controls/TextBox.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/system/Forms.h"
#include "platform/system/Twips.h"
#include "support/FixtureDatabase.h"

using core::MDIVelorast;
using platform::Forms;

namespace {

// Sends the posted deferred deletes three times, so objects whose deletion posts another delete
// are also gone before a test checks whether a form is still loaded.
void ProcessDeletes() {
  for (int i = 0; i < 3; ++i) QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Texts of the parent menu bar's top-level actions, in order; empty once the child's menus have
// left the bar.
QStringList MenuTitles(const MDIVelorast& mdi) {
  QStringList titles;
  for (QAction* a : mdi.menuBar()->actions()) titles << a->text();
  return titles;
}

// SetUp opens the fixture database as core::BazaDate, has the parent build frmVelorast as its
// child through the factory, and shows the parent. It then processes events so the child is loaded
// and laid out before any test runs.
class MainWindowInMdi : public testing::Test {
 protected:
  void SetUp() override {
    core::RegisterFontSubstitutions();
    core::BazaDate = fixture.Open();
    MDIVelorast::SetMainWindowFactory([]() -> QWidget* { return frmVelorast::Load(); });
    mdi = Forms::Get<MDIVelorast>();
    mdi->Show();
    QApplication::processEvents();
  }
  // Reverses SetUp: the factory is cleared and the parent unloaded, deferred deletes are flushed,
  // any remaining main window is unloaded, and the database is released last.
  void TearDown() override {
    MDIVelorast::SetMainWindowFactory(nullptr);
    Forms::Unload<MDIVelorast>();
    ProcessDeletes();
    Forms::Unload<frmVelorast>();
    core::BazaDate.reset();
  }

  testsupport::FixtureDatabase fixture;
  MDIVelorast* mdi = nullptr;
};

}  // namespace

TEST_F(MainWindowInMdi, LoadsAsTheMaximisedChildWithItsMenusOnTheParent) {
  frmVelorast* w = Forms::IfLoaded<frmVelorast>();
  ASSERT_NE(w, nullptr);
  QMdiSubWindow* frame = mdi->ChildFrame(w);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isMaximized());
  EXPECT_EQ(frame->windowTitle(), "Aplicatia Velorastulare si Radiere");
  EXPECT_EQ(MenuTitles(*mdi), (QStringList{"Meniu", "Setari", "Ajutor"}));
  // Form_Resize has laid the window out to the parent's client area.
  EXPECT_EQ(w->Shell().tabVelorast.Width, platform::PixelsToTwips(w->width()) - 100);
}

TEST_F(MainWindowInMdi, ClosingTheParentAsksAndNoKeepsEverythingOpen) {
  frmVelorast* w = Forms::IfLoaded<frmVelorast>();
  w->txtVerso[1]->setText("POPESCU ION");
  platform::MessageBoxScript boxes;
  boxes.Answer(platform::vbNo);
  // With No, close() returns false, and the main window, its typed text and the parent all stay.
  EXPECT_FALSE(mdi->close());
  ASSERT_EQ(boxes.Prompts(), QStringList{"Sigur vreti sa iesiti din aceasta fereastra?"});
  ProcessDeletes();
  ASSERT_TRUE(Forms::IsLoaded<frmVelorast>());
  EXPECT_EQ(w->txtVerso[1]->text(), "POPESCU ION");
  EXPECT_TRUE(mdi->isVisible());

  // Hidden behind a document form, it is still asked.
  w->hide();
  // The same question is asked although the child is hidden; Yes lets the parent close and unloads
  // the main window.
  boxes.Answer(platform::vbYes);
  EXPECT_TRUE(mdi->close());
  EXPECT_EQ(boxes.Shown().size(), 2);
  ProcessDeletes();
  EXPECT_FALSE(Forms::IsLoaded<frmVelorast>());
}

TEST_F(MainWindowInMdi, ClosingTheMainWindowAloneLeavesTheEmptyParent) {
  platform::MessageBoxScript boxes;
  boxes.Answer(platform::vbYes);
  // Closing only the child's frame asks once; the parent stays open with no menus and no
  // subwindows.
  EXPECT_TRUE(mdi->ChildFrame(Forms::IfLoaded<frmVelorast>())->close());
  ProcessDeletes();
  EXPECT_FALSE(Forms::IsLoaded<frmVelorast>());
  EXPECT_TRUE(mdi->isVisible());
  EXPECT_TRUE(MenuTitles(*mdi).isEmpty());
  EXPECT_TRUE(mdi->Workspace()->subWindowList().isEmpty());
  // The empty parent then closes without a question.
  EXPECT_TRUE(mdi->close());
  // Still one prompt: the empty parent closed without asking.
  EXPECT_EQ(boxes.Shown().size(), 1);
}

/*
 * Checks that Forms makes a form on the first Get and returns that same one after; once it is
 * deleted or unloaded, the next Get makes a new one, as the constructor count g_loads shows.
 */
#include "platform/system/Forms.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace platform;

namespace {
int g_loads = 0;
class frmSample : public QWidget {
 public:
  frmSample() {
    ++g_loads;
    setAttribute(Qt::WA_DeleteOnClose);
  }
};
}  // namespace

TEST(Forms, CreatedOnFirstUseAndLoadedAfreshAfterUnload) {
  g_loads = 0;
  EXPECT_FALSE(Forms::IsLoaded<frmSample>());
  frmSample* first = Forms::Get<frmSample>();
  EXPECT_EQ(Forms::Get<frmSample>(), first);
  EXPECT_EQ(g_loads, 1);
  first->close();  // deletes on close, once the event loop gets there
  // Runs the deferred delete now, so the form is gone before IsLoaded is asked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Forms::IsLoaded<frmSample>());
  Forms::Get<frmSample>();
  EXPECT_EQ(g_loads, 2);
  Forms::Unload<frmSample>();
  EXPECT_EQ(Forms::IfLoaded<frmSample>(), nullptr);
}

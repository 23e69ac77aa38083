// What the fiscal-certificate requests, the removal-from-tax-records declaration and the
// deregistration request share: their boxes show in the document font's face only, at
// one size that fits a box 285 twips high.

#include <QFontMetricsF>
#include <functional>

#include "FormFixture.h"
#include "core/Fonts.h"
#include "document_forms/frmCerRadiere.h"
#include "document_forms/frmDeclScoatEvid.h"
#include "document_forms/frmFiscalPF.h"
#include "document_forms/frmFiscalPJ.h"
#include "platform/system/Twips.h"

namespace {

using namespace document_forms;

// Every test here sets the shared document font, so TearDown puts back a default QFont before the
// base fixture's own teardown; without it the Arial 20 bold italic would leak into later tests.
class RequestForms : public testsupport::FormFixture {
 protected:
  void TearDown() override {
    core::fonts::FontDrav = QFont();
    FormFixture::TearDown();
  }
};

// The document font is made large, bold and italic on purpose: a box that copied the whole font
// would fail the size, bold or italic check, while one that takes just the family passes with
// Arial at 10 points, upright and regular.
TEST_F(RequestForms, TheBoxesTakeTheFaceOfTheDocumentFontAtOneSizeThatFits) {
  QFont drav(QStringLiteral("Arial"));
  drav.setPointSizeF(20);
  drav.setBold(true);
  drav.setItalic(true);
  core::fonts::FontDrav = drav;
  // Each member pairs a name for the failure messages with typed open and close calls, so one loop
  // can check the four forms the same way.
  struct Member {
    const char* name;
    std::function<DocumentForm*()> open;
    std::function<void()> close;
  };
  const Member members[] = {
      {"frmFiscalPJ", [this] { return OpenForm<frmFiscalPJ>(); }, [] { CloseForm<frmFiscalPJ>(); }},
      {"frmFiscalPF", [this] { return OpenForm<frmFiscalPF>(); }, [] { CloseForm<frmFiscalPF>(); }},
      {"frmDeclScoatEvid", [this] { return OpenForm<frmDeclScoatEvid>(); }, [] { CloseForm<frmDeclScoatEvid>(); }},
      {"frmCerRadiere", [this] { return OpenForm<frmCerRadiere>(); }, [] { CloseForm<frmCerRadiere>(); }},
  };
  for (const Member& m : members) {
    DocumentForm* form = m.open();
    for (int i = 0; i < form->BoxCount(); ++i) {
      const QFont f = form->BoxWidget(i)->font();
      EXPECT_EQ(f.family(), QStringLiteral("Arial")) << m.name << " " << i;
      EXPECT_DOUBLE_EQ(f.pointSizeF(), 10) << m.name << " " << i;
      EXPECT_FALSE(f.bold()) << m.name << " " << i;
      EXPECT_FALSE(f.italic()) << m.name << " " << i;
      // The line height is in pixels, so it is turned into twips to compare with the 285-twip box
      // height.
      EXPECT_LE(QFontMetricsF(f).height() * platform::kTwipsPerPixel, 285) << m.name << " " << i;
    }
    m.close();
  }
}

}  // namespace

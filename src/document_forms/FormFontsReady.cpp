/*
 * Gathers the distinct fonts of every form's page table and readies them one at a time. FormFonts
 * collects the fonts, MakeReady loads one with the given letters and prepares it for fitting, and
 * MakeFormFontsReadyWhenIdle chains zero-delay single-shot timers so that each font is handled on
 * its own pass of the event loop.
 */
#include "document_forms/FormFontsReady.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "document_forms/DocumentForm.h"
#include "document_forms/frmCVRad.h"
#include "document_forms/frmCerRadiere.h"
#include "document_forms/frmCertifVelorast.h"
#include "document_forms/frmDeclScoatEvid.h"
#include "document_forms/frmDeclTranscriere.h"
#include "document_forms/frmDeclVelorast.h"
#include "document_forms/frmFisa2.h"
#include "document_forms/frmFisaPermis.h"
#include "document_forms/frmFisaPermisV.h"
#include "document_forms/frmFiscalPF.h"
#include "document_forms/frmFiscalPJ.h"
#include "document_forms/frmImpuneF.h"
#include "document_forms/frmImpuneV.h"
#include "document_forms/frmPierdere.h"
#include "document_forms/frmProvizorie.h"
#include "platform/text/FittedText.h"

namespace document_forms {
namespace {

// The letters the forms' captions and values are mostly written in, whose glyphs are
// loaded ahead in every font.
const QString kLetters = QStringLiteral(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;-/()\"'ĂÂÎȘȚă"
    "âîșț");

// Every form's page table.
const Page& (*const kTables[])() = {
    frmCVRad::Table,           frmCerRadiere::Table,   frmCertifVelorast::Table, frmDeclScoatEvid::Table,
    frmDeclTranscriere::Table, frmDeclVelorast::Table, frmFisa2::Table,          frmFisaPermis::Table,
    frmFisaPermisV::Table,     frmFiscalPF::Table,     frmFiscalPJ::Table,       frmImpuneF::Table,
    frmImpuneV::Table,         frmPierdere::Table,     frmProvizorie::Table,
};

// Makes the fonts from `next` on ready, one each time the events are done.
void MakeReadyFrom(QObject* context, std::shared_ptr<const std::vector<QFont>> fonts, size_t next) {
  // Ends the chain once past the last font; an empty list schedules nothing.
  if (next >= fonts->size()) return;
  // Each step schedules the next only after its own font is ready. The shared pointer keeps the
  // list alive between steps, and tying the timer to `context` drops the rest of the chain if
  // `context` is destroyed first.
  QTimer::singleShot(0, context, [context, fonts, next] {
    MakeReady((*fonts)[next]);
    MakeReadyFrom(context, fonts, next + 1);
  });
}

}  // namespace

std::vector<QFont> FormFonts() {
  std::vector<QFont> fonts;
  // Keeps each font once, in the order first seen across the tables, by a linear search of those
  // already collected.
  for (const auto table : kTables)
    for (const QFont& font : FontsOf(table()))
      if (std::find(fonts.begin(), fonts.end(), font) == fonts.end()) fonts.push_back(font);
  return fonts;
}

void MakeReady(const QFont& font) {
  KeepLoaded(font, kLetters);
  platform::PrepareToFit(font, kLetters);
}

void MakeFormFontsReadyWhenIdle(QObject* context) {
  // Starts at index 0 with the list held in shared ownership.
  MakeReadyFrom(context, std::make_shared<const std::vector<QFont>>(FormFonts()), 0);
}

}  // namespace document_forms

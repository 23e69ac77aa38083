// The fifteen document forms, each with its name and opened as its launcher opens it, for
// the tests that check a rule over every form.
#pragma once

#include <functional>
#include <vector>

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
#include "platform/system/Forms.h"

namespace testsupport {

// Pairs a form's name with a callable that opens it, so a loop over every form can name the one
// that breaks a rule.
struct FormEntry {
  const char* name;
  // Returns the form as its common base, so one loop can handle each form alike; nothing is opened
  // until this is called.
  std::function<document_forms::DocumentForm*()> open;
};

template <class F>
FormEntry Entry(const char* name) {
  // The lambda captures nothing and calls Open<F> afresh on each call, so a test may open the same
  // form again after closing it.
  return {name, [] { return document_forms::Open<F>(); }};
}

inline std::vector<FormEntry> AllForms() {
  using namespace document_forms;
  // The fourteen forms opened by Open<F> go through Entry. frmPierdere is written out because it
  // opens through OpenPierdere with the main window as its opener, and its result is cast to the
  // common base.
  return {
      Entry<frmDeclVelorast>("frmDeclVelorast"),
      Entry<frmCertifVelorast>("frmCertifVelorast"),
      Entry<frmProvizorie>("frmProvizorie"),
      Entry<frmDeclTranscriere>("frmDeclTranscriere"),
      Entry<frmFisa2>("frmFisa2"),
      Entry<frmImpuneF>("frmImpuneF"),
      Entry<frmImpuneV>("frmImpuneV"),
      Entry<frmFiscalPJ>("frmFiscalPJ"),
      Entry<frmFiscalPF>("frmFiscalPF"),
      Entry<frmDeclScoatEvid>("frmDeclScoatEvid"),
      Entry<frmCerRadiere>("frmCerRadiere"),
      Entry<frmCVRad>("frmCVRad"),
      Entry<frmFisaPermis>("frmFisaPermis"),
      Entry<frmFisaPermisV>("frmFisaPermisV"),
      {"frmPierdere", [] { return static_cast<DocumentForm*>(OpenPierdere(frmPierdere::Opener::kMainWindow)); }},
  };
}

}  // namespace testsupport

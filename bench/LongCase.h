#pragma once
// A case whose every box holds a value longer than most boxes, for the form benchmarks.

#include "core/CaseBoxes.h"

namespace bench {

class LongCase : public core::CaseBoxes {
 public:
  QString txtCamp(int index) const override { return QStringLiteral("WVWZZZ1JZ3W386752 VALOARE %1").arg(index); }
  QString txtVerso(int index) const override { return QStringLiteral("STR. MIHAI VITEAZUL NR. %1 BL. A2").arg(index); }
  QString txtSpecificatii() const override { return QStringLiteral("FARA MODIFICARI"); }
};

}  // namespace bench

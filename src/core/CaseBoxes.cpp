/*
 * Gets the text of one box of a case, by reference or by field name, through the three virtual
 * getters. EmptyCaseBoxes hands out one shared instance whose every box reads as empty.
 */
#include "core/CaseBoxes.h"

#include "platform/system/RuntimeError.h"

namespace core {
namespace {

class EmptyBoxes : public CaseBoxes {
 public:
  QString txtCamp(int) const override { return {}; }
  QString txtVerso(int) const override { return {}; }
  QString txtSpecificatii() const override { return {}; }
};

}  // namespace

const CaseBoxes& EmptyCaseBoxes() {
  // A function-local static is built once, so the returned reference stays valid for the rest of
  // the program.
  static const EmptyBoxes empty;
  return empty;
}

QString CaseBoxes::Text(BoxRef box) const {
  switch (box.array) {
    case BoxArray::txtCamp: return txtCamp(box.index);
    case BoxArray::txtVerso: return txtVerso(box.index);
    case BoxArray::txtSpecificatii: return txtSpecificatii();
  }
  // Reached only when box.array holds a value outside the three enumerators; such a box reads as
  // empty.
  return QString();
}

QString CaseBoxes::Text(QStringView fieldName) const {
  const std::optional<BoxRef> box = FindBox(fieldName);
  // A name FindBox does not know raises a subscript-out-of-range error rather than giving empty
  // text.
  if (!box)
    throw platform::RuntimeError(platform::kErrSubscriptOutOfRange,
                                 QStringLiteral("Nu exista campul %1").arg(fieldName),
                                 QStringLiteral("Velorast.Casete"));
  return Text(*box);
}

}  // namespace core

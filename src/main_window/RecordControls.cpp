/*
 * Builds, for each group of edit boxes on frmVelorast, the record kind it writes, the box holding
 * the key, the list showing its rows, the column each box reads and writes (by ordinal or by name)
 * and the boxes that must not be blank on add or modify, with a message for each; then connects
 * the persons' and vehicles' controls to their handlers. Each call builds a new group from the
 * window's boxes.
 */
#include "main_window/RecordControls.h"

#include <QPushButton>

#include "main_window/frmVelorast.h"
#include "platform/controls/TextBox.h"

namespace main_window {

// txtVerso(1..21) hold the columns 1 to 21 of Persoane, by position.
BoxGroup BuyerGroup(const frmVelorast& w) {
  // txtVerso[4] is both the key box and the second required box, whose messages name the CNP.
  BoxGroup group{.kind = &kPersoane, .keyBox = w.txtVerso[4], .list = w.lvwResult};
  // Box i reads and writes column i by ordinal, so a change in the table's column order moves data
  // between boxes.
  for (int i = 1; i <= 21; ++i) group.boxes.append({.column = i, .line = w.txtVerso[i]});
  // Checked in this order, and only the first blank box is told: with both blank, the clerk sees
  // the name's message.
  group.required = {
      {w.txtVerso[1],
       QStringLiteral("Nu puteti salva datele inainte de a scrie Numele, Prenumele sau Denumirea CUMPARATORULUI"),
       QStringLiteral("Nu puteti modifica datele inainte de a scrie Numele, Prenumele sau Denumirea CUMPARATORULUI")},
      {w.txtVerso[4], QStringLiteral("Nu puteti salva datele inainte de a scrie CNP-ul CUMPARATORULUI"),
       QStringLiteral("Nu puteti modifica datele inainte de a scrie CNP-ul CUMPARATORULUI")},
  };
  return group;
}

// txtVerso(23..37) hold fifteen columns of Persoane, by name: the seller has no boxes
// for Tata, Mama, LocNast, Profesia, LocMunca and Telefoane.
BoxGroup SellerGroup(const frmVelorast& w) {
  static const char* const columns[] = {"Nume", "Serie",    "nr", "CNP", "DataNast", "j",     "R",  "AdresaLoc",
                                        "Str",  "AdresaNr", "Bl", "Sc",  "Ap",       "Judet", "Cod"};
  BoxGroup group{.kind = &kPersoane, .keyBox = w.txtVerso[26], .list = w.lvwResult};
  // Counts up with the names, so the fifteen names land on boxes 23 to 37; CNP, the fourth, lands
  // on 26, the key box.
  int box = 23;
  for (const char* column : columns) group.boxes.append({.column = QString::fromLatin1(column), .line = w.txtVerso[box++]});
  // The name's message is the add's also when modifying.
  const QString nameMissing =
      QStringLiteral("Nu puteti salva datele inainte de a scrie Numele, Prenumele sau Denumirea VANZATORULUI");
  group.required = {
      {w.txtVerso[23], nameMissing, nameMissing},
      {w.txtVerso[26], QStringLiteral("Nu puteti salva datele inainte de a scrie CNP-ul VANZATORULUI"),
       QStringLiteral("Nu puteti modifica datele inainte de a scrie CNP-ul VANZATORULUI")},
  };
  return group;
}

// txtCamp(0..44) hold the columns 1 to 45 of Masini, by position; txtSpecificatii the
// column Specificatii.
BoxGroup VehicleGroup(const frmVelorast& w) {
  BoxGroup group{.kind = &kMasini, .keyBox = w.txtCamp[5], .list = w.lvwMasini};
  // The boxes start at 0 and the ordinals at 1, hence i + 1.
  for (int i = 0; i < core::kCampCount; ++i) group.boxes.append({.column = i + 1, .line = w.txtCamp[i]});
  // Set through .text rather than .line, as a multi-line box; TextOf and SetText use whichever of
  // the two is set.
  group.boxes.append({.column = QStringLiteral("Specificatii"), .text = w.txtSpecificatii});
  group.required = {
      {w.txtCamp[5], QStringLiteral("Nu puteti salva datele inainte de a scrie Nr de Identificare al MASINII"),
       QStringLiteral("Nu puteti modifica datele inainte de a scrie Nr de Identificare al MASINII")},
  };
  return group;
}

}  // namespace main_window

// The persons' and vehicles' controls: each event reaches its handler.
void frmVelorast::ConnectRecordHandlers() {
  const std::pair<QPushButton*, void (frmVelorast::*)()> buttons[] = {
      {cmdCauta, &frmVelorast::cmdCauta_Click},   {cmdSave1, &frmVelorast::cmdSave1_Click},
      {cmdSave2, &frmVelorast::cmdSave2_Click},   {cmdEdit1, &frmVelorast::cmdEdit1_Click},
      {cmdEdit2, &frmVelorast::cmdEdit2_Click},   {cmdDelete, &frmVelorast::cmdDelete_Click},
      {cmdClear1, &frmVelorast::cmdClear1_Click}, {cmdClear2, &frmVelorast::cmdClear2_Click},
      {cmdCauta2, &frmVelorast::cmdCauta2_Click}, {cmdSave3, &frmVelorast::cmdSave3_Click},
      {cmdEdit3, &frmVelorast::cmdEdit3_Click},   {cmdDelete2, &frmVelorast::cmdDelete2_Click},
      {cmdClear3, &frmVelorast::cmdClear3_Click},
  };
  // Each button's clicked signal calls the member handler paired with it in the table above.
  for (auto [button, handler] : buttons) connect(button, &QPushButton::clicked, this, handler);
  connect(lvwResult, &platform::ListView::Click, this, &frmVelorast::lvwResult_Click);
  // KeyUp repeats the click for the arrow keys, which have already moved the selection when
  // released.
  connect(lvwResult, &platform::ListView::KeyUp, this, &frmVelorast::lvwResult_KeyUp);
  connect(lvwMasini, &platform::ListView::Click, this, &frmVelorast::lvwMasini_Click);
  connect(lvwMasini, &platform::ListView::KeyUp, this, &frmVelorast::lvwMasini_KeyUp);
}

#pragma once
// How RTF's units and codes map onto a QTextDocument's formats. A reader and a writer of
// RTF both go through these, so that a document read and written again keeps its look.
//
//   \fsN        font size in half points          QTextCharFormat::fontPointSize
//   \li \ri \fi indents in twips                  QTextBlockFormat margins and text
//                                                 indent, in layout pixels (96 dpi)
//   \deftabN    default tab stops, twips          QTextOption::tabStopDistance
//   \ql \qc \qr \qj                               Qt::AlignLeft, AlignHCenter,
//                                                 AlignRight, AlignJustify
//   \cfN        index into the colour table       foreground brush (none: automatic)
//   \strike                                      QTextCharFormat::fontStrikeOut
//   \super \sub \nosupersub                      AlignSuperScript, AlignSubScript, none
//   \upN \dnN   raised or lowered by N half       QTextCharFormat::baselineOffset, in per
//               points                           cent of the size (RaiseToOffset)
//   \line                                         QChar::LineSeparator inside a block
//   \par                                          a new QTextBlock

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>
#include <cmath>

#include "platform/system/Twips.h"

namespace platform::rtf {

// The size of text that sets none, in half points (12 points).
inline constexpr int kDefaultHalfPoints = 24;

inline double HalfPointsToPoints(int halfPoints) { return halfPoints / 2.0; }
inline int PointsToHalfPoints(double points) { return static_cast<int>(std::lround(points * 2)); }

// A raise of text (\up, \dn negative) as Qt's baseline offset, which raises text by a
// share of its font's height, a little more than its size: as far as the size either
// way, beyond which text would stand on another line.
inline double RaiseToOffset(int halfPoints, double points) {
  return points > 0 ? qBound(-100.0, 50.0 * halfPoints / points, 100.0) : 0;
}
inline int OffsetToRaise(double offset, double points) { return static_cast<int>(std::lround(offset * points / 50)); }

inline double TwipsToLayout(int twips) { return twips / kTwipsPerPixel; }
inline int LayoutToTwips(double layout) { return static_cast<int>(std::lround(layout * kTwipsPerPixel)); }

// A font family as other programs name it: without the foundry that Qt adds in brackets
// where two foundries make a family of one name ("Nimbus Roman [urw]").
inline QString FamilyWithoutFoundry(const QString& family) {
  static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
  return QString(family).remove(foundry);
}

// The family that text in the font is shown in: an alias of Qt's such as "Sans Serif"
// resolved to the face the font database picks for it.
inline QString ActualFamily(const QFont& font) { return FamilyWithoutFoundry(QFontInfo(font).family()); }

// A family as written for other programs: a name that the font database lists but shows
// in another face (Qt's own "Serif", "Sans Serif" and "Monospace", which the font box
// lists too) by that face; any other it lists by its name without the foundry, so that a
// program elsewhere finds the font. A name it does not list goes out as it came in, for
// a program elsewhere to find it or its own stand-in ("Arial"): the foundry in brackets
// is Qt's naming of the faces it lists, and brackets at the end of another name are the
// name's own.
inline QString WrittenFamily(const QString& family) {
  if (!QFontDatabase::families().contains(family)) return family;
  const QString name = FamilyWithoutFoundry(family);
  const QString shown = ActualFamily(QFont(family));
  return shown.compare(name, Qt::CaseInsensitive) == 0 ? name : shown;
}

enum class Alignment { Left, Centre, Right, Justify };

inline Qt::Alignment ToQt(Alignment a) {
  switch (a) {
    case Alignment::Centre: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Justify: return Qt::AlignJustify;
    case Alignment::Left: break;
  }
  return Qt::AlignLeft;
}

inline Alignment FromQt(Qt::Alignment a) {
  if (a & Qt::AlignHCenter) return Alignment::Centre;
  if (a & Qt::AlignRight) return Alignment::Right;
  if (a & Qt::AlignJustify) return Alignment::Justify;
  return Alignment::Left;
}

}  // namespace platform::rtf

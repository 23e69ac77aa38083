#pragma once
// Reads Rich Text Format into a QTextDocument: groups, the font and colour tables, \par,
// \line, \tab, bold, italic, underline, struck (\strike, and the double \striked1 as
// single), raised and lowered text (\super, \sub, \up, \dn), font sizes and faces,
// colours, alignment, indents (a hanging first line with its tab stop at the indent),
// page breaks before a paragraph (\page, \pagebb), the default tab stops, \'hh bytes in
// the code page of the font or of the document (\ansicpg), \u with \uc (negative values
// and surrogate pairs included), and the common special characters. A field shows its
// result (\fldrslt, marked \* or not); a HYPERLINK field's result is a link to its
// target. A list item's label (\listtext, \pntext) shows the bullet that its symbol font
// draws. A table's cells are read in order, each ended by a tab, each row a paragraph.
// Destinations it does not show (pictures, style sheet, document information, anything
// else marked \*) are skipped whole, quickly. Text in the face of the receiving
// document's default font names no face, so that it follows that font.
//
// The document is read as its author's word processor shows it: hidden text (\v) is
// left out, and tracked changes are read accepted: text marked deleted (\deleted) is
// left out and text marked inserted (\revised) is read as any other. A paragraph mark
// so marked goes too, joining its paragraph to the next, as the author sees them.
//
// Any program's RTF may come here (the clipboard brings it), so malformed input is read
// as far as it goes: a file cut off or with unbalanced braces keeps what came before,
// huge numbers are held to sensible bounds, control words longer than RTF allows are
// ignored, deep nesting is read flat beyond a limit, and input whose read part (all but
// the destinations skipped) passes kMaxRtfBytes is refused whole, as is a text whose
// layout would hold up the window that shows it (the limits of LayoutLimits.h, of the
// document that the read makes): the input is measured before any of it is inserted.
// Reading never fails otherwise and its time and memory grow with the input's length
// alone. What RtfWriter.h writes of a document within these limits is read back.
//
// The formats it produces are those of RtfUnits.h.

#include <QByteArrayView>

#include "platform/rtf/LayoutLimits.h"

class QTextCursor;
class QTextDocument;

namespace platform::rtf {

// The most input read, not counting the destinations skipped (a word processor puts a
// copy of each picture in its RTF, tens of megabytes for a photograph, passed over at
// the speed of a scan for braces); more is refused, leaving the selection as it was.
// Read twice (measured, then inserted), the hardest input of this size takes a quarter
// of a second; the clipboard takes as long again to bring it from another program.
inline constexpr qsizetype kMaxRtfBytes = 16 * 1024 * 1024;

struct ReadResult {
  bool rtf = false;       // the input began as an RTF document ("{\rtf") and was read
  bool tooLarge = false;  // an RTF document refused for its size or its text's layout
  bool unshown = false;   // one refused for letters that no installed font draws
  bool complete = false;  // its outer group was closed: nothing was cut off
  Past past = Past::Nothing;  // the limit that one refused for its size passed first
  // Refused only with what the document keeps around the selection: in an empty
  // document, the text would be taken.
  bool fitsAlone = false;
};

// Replaces the document's content by the RTF document; its tab stops follow \deftab.
// A refused document leaves it empty. The document's last paragraph mark ends its last
// paragraph: "A\par}" is one paragraph. `pickedPoints`: the largest size that the box
// showing the document lets the clerk give its text (0: none, it keeps its sizes).
ReadResult ReadRtf(QByteArrayView rtf, QTextDocument& document, double pickedPoints = 0);

// Puts the RTF document in place of the cursor's selection (at the cursor when nothing
// is selected); the cursor ends after the inserted text. Input that is no RTF document
// leaves the selection as it is. The paragraph that the inserted text ends in keeps its
// format unless the text ends with a paragraph mark. `pickedPoints` as for ReadRtf: the
// text kept around the selection counts so too.
ReadResult InsertRtf(QByteArrayView rtf, QTextCursor& cursor, double pickedPoints = 0);

}  // namespace platform::rtf

#pragma once
// The document forms' fonts made ready before a form is opened: the font system loads a
// font's face the first time a window shows a text in it, and the forms show some thirty
// fonts the rest of the program does not. Loaded one at a time while the program waits
// for the clerk, they are ready when the first form opens, which then lays out and paints
// its page at once.

#include <QFont>
#include <vector>

class QObject;

namespace document_forms {

// Every font the forms' controls are shown in, each once.
std::vector<QFont> FormFonts();

// Loads `font` as a form's controls hold it, kept for the life of the program, and what
// fitting a caption or a box's text in it first needs.
void MakeReady(const QFont& font);

// Makes the forms' fonts ready one after another, each when the program's events are
// done, while `context` lives.
void MakeFormFontsReadyWhenIdle(QObject* context);

}  // namespace document_forms

/*
 * Gathers what a window shows, and what the program's translation lacks, for the language tests.
 * TranslationWatch places MissedTexts beneath the program's own translator, so Qt reaches it only
 * for texts that translation leaves empty, and it records those that must differ in Romanian.
 * ShownTexts walks a window's widgets, menus and lists into a list of texts, and EnglishTexts
 * keeps those with English words. WhileModal opens a dialog or menu, hands it to a walk and closes
 * it, with Settle letting queued events run.
 */
#include "support/ScreenTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/QtTranslation.h"

namespace testsupport {

// Qt calls this only after the translators installed later returned nothing. The source is kept
// with its context, plus the disambiguation when there is one, as "QPrintDialog / Print (button)".
QString MissedTexts::translate(const char* context, const char* source, const char* disambiguation, int) const {
  if (!Untranslatable(QString::fromUtf8(context), QString::fromUtf8(source)))
    missed_.insert(QString::fromUtf8(context) + QStringLiteral(" / ") + QString::fromUtf8(source) +
                   (disambiguation && *disambiguation ? QStringLiteral(" (%1)").arg(QString::fromUtf8(disambiguation))
                                                      : QString()));
  // An empty result gives no translation, so Qt goes on and shows the source text.
  return QString();
}

bool MissedTexts::Untranslatable(const QString& context, const QString& source) {
  // Texts that read alike in both languages, compared whole.
  static const QSet<QString> same = {"QT_LAYOUT_DIRECTION", "Form", "...", "%1%", "mm", "OK", "Color", "Standard", "Secret",
                                     "&HTML:", "Didot (DD)", "Cicero (CC)", "Pica (P\u0338)"};
  // "Ctrl+P" matches; "Ctrl+Shift+P" does not, since only one modifier is allowed.
  static const QRegularExpression keys(QStringLiteral("^(Alt|Ctrl|Shift|Meta)\\+\\w+$"));
  // A number followed by a grid in brackets, as "4 (2x2)".
  static const QRegularExpression layout(QStringLiteral("^\\d+ \\(\\dx\\d\\)$"));
  // A paper size named by its code alone, without a word ("A4", "JIS B5", "ANSI C", "PRC 16K").
  static const QRegularExpression paperCode(QStringLiteral("^((JIS|ANSI|PRC) )?[A-E]?\\d*K?$"));
  // Every text in the QShortcut context counts as untranslatable; paper codes count only within
  // QPageSize.
  return context == QLatin1String("QShortcut") || same.contains(source) || keys.match(source).hasMatch() ||
         layout.match(source).hasMatch() ||
         (context == QLatin1String("QPageSize") && paperCode.match(source).hasMatch());
}

QStringList MissedTexts::Missed() const {
  // Sorted, so that a failure lists them the same way on each run.
  QStringList missed = missed_.values();
  missed.sort();
  return missed;
}

TranslationWatch::TranslationWatch() {
  // When the program's translation cannot be installed, or no translator with that object name is
  // found, nothing changes and Installed reports false.
  if (!core::InstallQtTranslation(*qApp)) return;
  ours_ = qApp->findChild<QTranslator*>(QStringLiteral("velorast_qt_translation"));
  if (!ours_) return;
  // Qt asks the translator installed last first. Taking the program's translator out and putting
  // it back after missed_ places missed_ beneath it.
  QCoreApplication::removeTranslator(ours_);
  QCoreApplication::installTranslator(&missed_);
  QCoreApplication::installTranslator(ours_);
}

// Only missed_ is removed; the program's translation stays installed.
TranslationWatch::~TranslationWatch() { QCoreApplication::removeTranslator(&missed_); }

namespace {

void MenuTexts(const QList<QAction*>& actions, QStringList& texts, QSet<const QMenu*>& walked) {
  for (const QAction* a : actions) {
    // The part after a tab is the shortcut, and is left out.
    texts << a->text().section('\t', 0, 0) << a->toolTip() << a->statusTip() << a->whatsThis();
    // `walked` keeps a menu that several actions share, or one that contains itself, from being
    // read more than once.
    if (const QMenu* menu = a->menu(); menu && !walked.contains(menu)) {
      walked.insert(menu);
      texts << menu->title();
      MenuTexts(menu->actions(), texts, walked);
    }
  }
}

void ViewTexts(const QAbstractItemView& view, QStringList& texts) {
  const QAbstractItemModel* model = view.model();
  if (!model) return;
  std::function<void(const QModelIndex&, int)> rows = [&](const QModelIndex& parent, int depth) {
    // At most 50 rows are read at each level.
    for (int r = 0; r < std::min(model->rowCount(parent), 50); ++r) {
      for (int c = 0; c < model->columnCount(parent); ++c) {
        const QModelIndex index = model->index(r, c, parent);
        texts << index.data(Qt::DisplayRole).toString() << index.data(Qt::ToolTipRole).toString();
      }
      // Children are followed under column 0 only, for three levels at most: depths 0, 1 and 2.
      if (depth < 2) rows(model->index(r, 0, parent), depth + 1);
    }
  };
  rows(view.rootIndex(), 0);
}

}  // namespace

QStringList ShownTexts(const QWidget& window) {
  QStringList texts;
  QSet<const QMenu*> walked;
  QList<const QWidget*> widgets{&window};
  // The window itself comes first, then all its descendants, not only its direct children.
  for (const QWidget* w : window.findChildren<QWidget*>()) widgets << w;
  for (const QWidget* w : widgets) {
    texts << w->windowTitle() << w->toolTip() << w->statusTip() << w->whatsThis();
    MenuTexts(w->actions(), texts, walked);
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texts << b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w)) texts << l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) texts << g->title();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) texts << e->placeholderText();
    if (const auto* n = qobject_cast<const QAbstractSpinBox*>(w)) texts << n->text();
    if (const auto* m = qobject_cast<const QMenu*>(w)) texts << m->title();
    if (const auto* t = qobject_cast<const QTabWidget*>(w))
      for (int i = 0; i < t->count(); ++i) texts << t->tabText(i) << t->tabToolTip(i);
    if (const auto* c = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
    // A header view reads its model's header captions; any other item view reads its cells.
    if (const auto* h = qobject_cast<const QHeaderView*>(w); h && h->model())
      for (int i = 0; i < h->count(); ++i) texts << h->model()->headerData(i, h->orientation()).toString();
    else if (const auto* v = qobject_cast<const QAbstractItemView*>(w)) ViewTexts(*v, texts);
  }
  // Actions owned anywhere under the window are read here too, even those added to no widget.
  // Menus already walked are skipped.
  for (const QAction* a : window.findChildren<QAction*>()) MenuTexts({const_cast<QAction*>(a)}, texts, walked);
  // Single & marks are removed, and a doubled && keeps one: "&File" becomes "File", and "Save &&
  // Close" becomes "Save & Close".
  for (QString& text : texts) text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  texts.removeAll(QString());
  texts.removeDuplicates();
  return texts;
}

QStringList EnglishTexts(const QStringList& texts) {
  // Matches whole words, case-sensitively: "Page 3" is found, "page 3" is not.
  static const QRegularExpression english(
      QStringLiteral("\\b(Jan|Feb|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec|January|February|March|April|June|July|August|"
                     "September|October|November|December|AM|PM|bytes|byte|Yes|No|Close|Restore|Minimize|"
                     "Maximize|Move|Size|Cancel|Open|Save|Print|Printer|Page|Zoom|Folder|File|Files|Directory|Name|Type|"
                     "Modified|Back|Forward|Parent|Detail|List|View|Options|Properties|Copy|Paste|Cut|Undo|Redo|"
                     "Delete|Select|All|Help|About|Menu|Stay|Top|Down|Up|Left|Right|Scroll|here|Edge|KiB|MiB|Cursor at|"
                     "Press|cancel|Custom|Envelope|Fan-fold|German|Small|Big|Invite|Italian|Postcard|Double)\\b"));
  QStringList found;
  for (const QString& text : texts)
    if (english.match(text).hasMatch()) found << text;
  return found;
}

void Settle() {
  // Events posted while other events are handled need further rounds; five rounds run such chains
  // up to five deep.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

bool WhileModal(const std::function<void()>& open, const std::function<void(QWidget&)>& walk) {
  bool walked = false, walking = false;
  QPointer<QWidget> first;
  // A modal that was already up before `open` is not taken for the new one.
  QWidget* const before = QApplication::activeModalWidget();
  const auto close = [](QWidget& up) {
    if (auto* dialog = qobject_cast<QDialog*>(&up)) dialog->reject();
    else up.close();
  };
  // A menu shown at the mouse counts as soon as it is up, a dialog once it is modal. The
  // first is walked (what the walk opens is the walk's own); any other that comes up
  // while `open` runs is closed at once, and fails the test, so that nothing waits for a
  // click that never comes.
  const auto walkNew = [&] {
    // Settle and the walk run events, so the timer fires during them; this keeps the walk from
    // starting again inside itself.
    if (walking) return;
    QWidget* up = QApplication::activePopupWidget();
    // A popup counts first; a modal counts only when it differs from the one that was up before.
    if (!up && QApplication::activeModalWidget() != before) up = QApplication::activeModalWidget();
    if (!up) return;
    // After the walk, whatever comes up is closed. Only something other than the walked widget
    // also fails the test.
    if (walked) {
      if (up != first)
        ADD_FAILURE() << "a further dialog came up and was closed: \"" << up->windowTitle().toStdString() << "\" ("
                      << up->metaObject()->className() << ")";
      close(*up);
      return;
    }
    walked = true;
    // QPointer empties itself if the walk deletes the widget, and the close below is then skipped.
    first = up;
    walking = true;
    Settle();
    walk(*up);
    walking = false;
    if (first && first->isVisible()) close(*first);
  };
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, walkNew);
  // The timer fires only while an event loop runs, such as the one a dialog's or a menu's exec
  // starts within `open`.
  poll.start(20);
  open();
  walkNew();  // a menu that `open` showed without waiting for it
  return walked;
}

}  // namespace testsupport

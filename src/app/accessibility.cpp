#include "app/accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>

#include "app/office_style.h"

namespace dudedur::app {
namespace {

// A label's caption as it is read out: without the mnemonic's '&' ("&&" stands for one '&') and
// without the spaces that only pad it on screen.
QString SpokenCaption(const QString& caption) {
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        spoken += caption[i];
    }
    return spoken.simplified();
}

void NameIfUnnamed(QWidget* widget, const QString& name) {
    if (widget->accessibleName().isEmpty()) widget->setAccessibleName(name);
}

}  // namespace

void MakeAccessible(QWidget* window) {
    // A control tied to a label (a pick list) is read out by the label's caption. Qt finds the
    // label itself on some platforms only; on Linux a pick list's name is its current entry and
    // the label reaches the screen reader as a relation. Naming it here makes both agree. Its
    // open list is named the same, so the list that takes the focus is not nameless either.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (buddy == nullptr) continue;
        const QString name = SpokenCaption(label->text());
        NameIfUnnamed(buddy, name);
        if (auto* list = qobject_cast<QComboBox*>(buddy)) NameIfUnnamed(list->view(), name);
    }
    // Controls with no caption of their own.
    for (QProgressBar* bar : window->findChildren<QProgressBar*>()) {
        NameIfUnnamed(bar, QStringLiteral("Postęp generowania zadań"));
    }
    for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
        NameIfUnnamed(pages, QStringLiteral("Strony okna"));
    }
    SetLinkColours(window);
}

}  // namespace dudedur::app

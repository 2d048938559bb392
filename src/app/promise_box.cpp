/*
 * Builds a warning box with its own two buttons and reports whether the one that goes on with
 * writing was clicked.
 */
#include "app/promise_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "app/error_box.h"

namespace dudedur::app {

bool AskToWriteAnyway(QWidget* parent, const std::string& warning) {
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kApplicationTitle),
                    QString::fromStdString(warning), QMessageBox::NoButton, parent);
    QPushButton* anyway = box.addButton(QStringLiteral("Generuj mimo to"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Escape and the close box both end in the cancel button, so only "Generuj mimo to" returns
    // true.
    return box.clickedButton() == anyway;
}

}  // namespace dudedur::app

#include "app/count_label.h"

#include <QPainter>
#include <QStyle>

namespace dudedur::app {

void CountLabel::ShowText(const QString& text) {
    setText(text);
    setToolTip(CutShort() ? text : QString());
}

bool CountLabel::CutShort() const {
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void CountLabel::paintEvent(QPaintEvent* event) {
    const QRect room = contentsRect();
    if (!CutShort()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(),
                          shown, foregroundRole());
}

}  // namespace dudedur::app

#include "app/count_label.h"

#include <QPainter>
#include <QTabWidget>
#include <algorithm>

namespace dudedur::app {
namespace {

// The page's margin above its first group box, where only a row of controls may stand.
constexpr int kTopBand = 12;
constexpr int kSideMargin = 12;
// Fill and border of the line under the tabs: the page's own blue.
constexpr QRgb kLineFill = 0xDAEAFD;
constexpr QRgb kLineBorder = 0x8DB2E3;

// Where the page's contents begin below the controls that stand in its top band (the preview's
// buttons); 0 when its first box begins the page.
int BelowTopRow(const QWidget* page) {
    int top = 0;
    for (const QWidget* child : page->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(page)) continue;
        const bool control =
            child->focusPolicy() != Qt::NoFocus || qobject_cast<const QLabel*>(child);
        if (!control) continue;
        const QRect place(child->mapTo(page, QPoint(0, 0)), child->size());
        if (place.top() < kTopBand) top = std::max(top, place.bottom() + 1);
    }
    return top;
}

}  // namespace

void CountLabel::SetRooms(const QRect& besideTabs, const QTabWidget* pages) {
    besideTabs_ = besideTabs;
    pages_ = pages;
    Place();
}

void CountLabel::ShowText(const QString& text) {
    setText(text);
    Place();
}

void CountLabel::Place() {
    if (fontMetrics().horizontalAdvance(text()) <= besideTabs_.width() || pages_ == nullptr) {
        setWordWrap(false);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setGeometry(besideTabs_);
        return;
    }
    const QWidget* page = pages_->currentWidget();
    const QPoint origin = page->mapTo(parentWidget(), QPoint(0, BelowTopRow(page)));
    const int width = page->width() - 2 * kSideMargin;
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A pixel above the border line.
    const int height = heightForWidth(width) + 2;
    setGeometry(origin.x() + kSideMargin, origin.y(), width, height);
    raise();
}

void CountLabel::paintEvent(QPaintEvent* event) {
    if (!BesideTabs()) {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(kLineFill));
        painter.setPen(QColor(kLineBorder));
        painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    }
    QLabel::paintEvent(event);
}

}  // namespace dudedur::app

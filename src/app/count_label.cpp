#include "app/count_label.h"

#include <QPainter>
#include <QTabWidget>
#include <algorithm>

namespace dudedur::app {
namespace {

// The page's margin above its first group box, where only a row of controls may stand.
constexpr int kTopBand = 12;
constexpr int kSideMargin = 12;
constexpr int kTextPadding = 6;
// The fill of the line under the tabs: the top of the page's own gradient.
constexpr QRgb kLineFill = 0xDAEAFD;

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
    const int advance = fontMetrics().horizontalAdvance(text());
    beside_ = advance <= besideTabs_.width() || pages_ == nullptr;
    if (beside_) {
        setWordWrap(false);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setGeometry(besideTabs_);
        return;
    }
    const QWidget* page = pages_->currentWidget();
    const QPoint origin = page->mapTo(parentWidget(), QPoint(0, BelowTopRow(page)));
    const int full = page->width() - 2 * kSideMargin;
    const int right = origin.x() + kSideMargin + full;
    // On one line it keeps to the right, clear of the group boxes' captions at the left; a
    // longer text wraps across the page.
    const bool oneLine = advance + kTextPadding <= full;
    setWordWrap(!oneLine);
    setAlignment((oneLine ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    const int width = oneLine ? advance + kTextPadding : full;
    setGeometry(right - width, origin.y(), width, heightForWidth(width));
    raise();
}

void CountLabel::paintEvent(QPaintEvent* event) {
    if (!beside_) QPainter(this).fillRect(rect(), QColor(kLineFill));
    QLabel::paintEvent(event);
}

}  // namespace dudedur::app

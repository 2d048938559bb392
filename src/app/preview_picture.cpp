/*
 * Draws one page picture centred in the widget, or a wrapped text when there is no picture, and
 * turns clicks and keys into choices of exercises and page steps. ShowPage and ShowText each
 * replace the whole state. RowRect maps a RowPlace from canvas units to widget pixels through
 * PictureRect and pixelsPerUnit_, and mousePressEvent goes the other way through RowAt. selected_
 * indexes rows_ and is framed only while the widget has focus; pressChose_ carries the outcome of
 * a press to the double-click that follows it.
 */
#include "app/preview_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace dudedur::app {
namespace {

const QColor kPaneColour(0x8D, 0xB2, 0xE3);
const QColor kSelectionColour(0x15, 0x42, 0x8B);  // the style's focus frame

}  // namespace

PreviewPicture::PreviewPicture(QWidget* parent) : QWidget(parent) {
    // StrongFocus lets both Tab and a click give the widget the keyboard, which the arrow keys and
    // the frame depend on.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PreviewPicture::ShowPage(const QImage& picture, std::vector<RowPlace> rows,
                              double pixelsPerUnit) {
    picture_ = picture;
    rows_ = std::move(rows);
    pixelsPerUnit_ = pixelsPerUnit;
    text_.clear();
    // Clamped rather than reset, so the frame keeps its index across a page turn: selected_ 7 on a
    // new page of 5 rows becomes 4, and an empty list gives -1.
    selected_ =
        rows_.empty() ? -1 : std::clamp(selected_, 0, static_cast<int32_t>(rows_.size()) - 1);
    update();
}

void PreviewPicture::ShowText(const QString& text) {
    // A null image is what paintEvent and mousePressEvent test to tell the text mode from a page.
    picture_ = QImage();
    rows_.clear();
    text_ = text;
    selected_ = -1;
    update();
}

QRect PreviewPicture::PictureRect() const {
    // The device-independent size keeps a picture drawn for a high-density screen at its logical
    // size. Integer halves centre it: a 300-pixel picture in a 500-pixel widget starts at 100, and
    // a picture wider than the widget gets a negative offset and is cut evenly on both sides.
    const QSize size = picture_.deviceIndependentSize().toSize();
    return {(width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
            size.height()};
}

QRect PreviewPicture::RowRect(const RowPlace& place) const {
    const QPoint origin = PictureRect().topLeft();
    // Each edge is rounded on its own, so rows sharing an edge in units meet without a gap; right
    // and bottom are exclusive, hence the -1 for QRect's inclusive corners. For example, left 10
    // and right 20 at 1.5 give x from 15 to 29.
    auto at = [this](int32_t units) {
        return static_cast<int>(std::lround(units * pixelsPerUnit_));
    };
    return QRect(QPoint(origin.x() + at(place.left), origin.y() + at(place.top)),
                 QPoint(origin.x() + at(place.right) - 1, origin.y() + at(place.bottom) - 1));
}

// rows_.at throws std::out_of_range for an index outside Rows().
QPoint PreviewPicture::CentreOf(int32_t index) const { return RowRect(rows_.at(index)).center(); }

void PreviewPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                         text_);
        return;
    }
    const QRect page = PictureRect();
    painter.setPen(kPaneColour);
    // A one-pixel pen draws a rectangle one pixel past its right and bottom, so moving only the
    // top-left corner out puts the line just outside all four sides of the picture.
    painter.drawRect(page.adjusted(-1, -1, 0, 0));
    painter.drawImage(page.topLeft(), picture_);
    // The selection is a keyboard aid, so it shows only with the focus; the focus handlers repaint
    // to show or hide it.
    if (selected_ >= 0 && hasFocus()) {
        painter.setPen(QPen(kSelectionColour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(RowRect(rows_[selected_]));
    }
}

void PreviewPicture::mousePressEvent(QMouseEvent* event) {
    // Reset first, so that a press with another button, or one that hits no exercise, makes the
    // next DoubleClicked report false.
    pressChose_ = false;
    if (event->button() != Qt::LeftButton || picture_.isNull()) return;
    // Relative to the picture's corner, then divided into canvas units and floored, so points left
    // of or above the picture give negative units: 31 pixels at 1.5 is unit 20.
    const QPointF at = event->position() - PictureRect().topLeft();
    const RowPlace* place = RowAt(rows_, static_cast<int32_t>(std::floor(at.x() / pixelsPerUnit_)),
                                  static_cast<int32_t>(std::floor(at.y() / pixelsPerUnit_)));
    if (place == nullptr) return;
    // The subtraction turns the pointer RowAt returned into an index of rows_.
    selected_ = static_cast<int32_t>(place - rows_.data());
    update();
    pressChose_ = true;
    Q_EMIT RowChosen(place->set, place->row);
}

void PreviewPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    // Not a second press: the first already chose, if anything.
    if (event->button() == Qt::LeftButton) Q_EMIT DoubleClicked(pressChose_);
}

void PreviewPicture::keyPressEvent(QKeyEvent* event) {
    // -1 for an empty list, which makes Up and Down do nothing.
    const int32_t last = static_cast<int32_t>(rows_.size()) - 1;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (last >= 0) {
                const int32_t step = event->key() == Qt::Key_Up ? -1 : 1;
                // No wrap-around at either end; from -1, Up and Down both land on 0.
                selected_ = std::clamp(selected_ + step, 0, last);
                update();
            }
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (selected_ >= 0) Q_EMIT RowChosen(rows_[selected_].set, rows_[selected_].row);
            return;
        case Qt::Key_Left:
        case Qt::Key_PageUp:
            Q_EMIT PageStep(-1);
            return;
        case Qt::Key_Right:
        case Qt::Key_PageDown:
            Q_EMIT PageStep(1);
            return;
        default:
            // QWidget's handler ignores the key, so it goes on to the parent widget.
            QWidget::keyPressEvent(event);
    }
}

void PreviewPicture::focusInEvent(QFocusEvent* event) {
    // The frame shows only with the focus; the keyboard starts from the first exercise.
    if (selected_ < 0 && !rows_.empty()) selected_ = 0;
    update();
    QWidget::focusInEvent(event);
}

void PreviewPicture::focusOutEvent(QFocusEvent* event) {
    // Repaints so that the frame goes away with the focus.
    update();
    QWidget::focusOutEvent(event);
}

}  // namespace dudedur::app

/*
 * Shows a PreviewPicture in a centring QScrollArea inside a separate top-level window, and redraws
 * the page whenever the page, the zoom or the window size changes. Redraw multiplies the dots per
 * inch that fit the sheet into the scroll viewport by zoom_ and the device pixel ratio, then hands
 * the drawn picture and its row places to the picture widget. The picture's RowChosen and PageStep
 * signals are forwarded unchanged. Ctrl+wheel on the viewport and +, = and - change zoom_ through
 * ZoomBy. A null sheet_ marks the text mode, in which Redraw does nothing.
 */
#include "app/preview_zoom.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/page_picture.h"
#include "app/preview_picture.h"
#include "worksheet/page_preview.h"
#include "worksheet/worksheet.h"

namespace dudedur::app {

// Qt::Window makes this a top-level window even though it has a parent, which still owns it.
PreviewZoom::PreviewZoom(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("PodgladPowiekszony"));
    setWindowTitle(QStringLiteral("Podgląd strony – Dudedur"));
    setAccessibleName(QStringLiteral("Powiększona strona"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignCenter);
    // The wheel arrives at the viewport, not the scroll area, so the filter is installed there to
    // catch Ctrl+wheel before it scrolls.
    scroll_->viewport()->installEventFilter(this);
    layout->addWidget(scroll_);
    // Created without a parent, because setWidget below reparents it and gives its ownership to
    // the scroll area.
    picture_ = new PreviewPicture();
    picture_->setObjectName(QStringLiteral("PodgladPowiekszonyObraz"));
    picture_->setAccessibleName(QStringLiteral("Powiększona strona arkusza"));
    picture_->setAccessibleDescription(
        QStringLiteral("Strzałki w górę i w dół wybierają zadanie, Enter losuje inne w jego "
                       "miejsce, Ctrl+Z cofa; plus i minus powiększają i pomniejszają."));
    scroll_->setWidget(picture_);
    connect(picture_, &PreviewPicture::RowChosen, this, &PreviewZoom::RowChosen);
    connect(picture_, &PreviewPicture::PageStep, this, &PreviewZoom::PageStep);
    // A window-wide shortcut, so Ctrl+Z works whichever child has the focus.
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, &PreviewZoom::UndoAsked);
    // A page large enough to read: most of the screen, whichever way the paper turns.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        resize(screen->availableGeometry().size() * 0.9);
    }
}

void PreviewZoom::ShowPage(std::shared_ptr<const Worksheet> sheet, int32_t page) {
    sheet_ = std::move(sheet);
    page_ = page;
    Redraw();
}

void PreviewZoom::ShowText(const QString& text) {
    sheet_ = nullptr;
    // Sized to the viewport so that the text is centred in the visible pane, not in a
    // picture-sized widget left over from a page.
    picture_->resize(scroll_->viewport()->size());
    picture_->ShowText(text);
}

void PreviewZoom::ZoomBy(int32_t steps) {
    // Steps act as a power: +2 from 1 gives 1.5625. At a bound the clamp returns the bound itself,
    // so the equality test skips a needless redraw.
    const double zoom = std::clamp(zoom_ * std::pow(kZoomStep, steps), kLeastZoom, kMostZoom);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    Redraw();
}

void PreviewZoom::Redraw() {
    if (sheet_ == nullptr) return;
    const QSize pane = scroll_->viewport()->size();
    const double ratio = devicePixelRatioF();
    // Fitting dpi × zoom × device pixel ratio; for example, 100 × 1.25 × 2 = 250, so a
    // high-density screen gets a device pixel for each one it shows.
    const double dpi = FittingDotsPerInch(*sheet_, pane.width(), pane.height()) * zoom_ * ratio;
    const PagePicture drawn = DrawPagePicture(sheet_, page_, dpi, ratio);
    // The picture fills the pane when smaller, which keeps it centred; larger, it scrolls.
    picture_->resize(drawn.image.deviceIndependentSize().toSize().expandedTo(pane));
    picture_->ShowPage(drawn.image, drawn.rows, drawn.pixelsPerUnit);
}

bool PreviewZoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // Ctrl+wheel is consumed whole, even a turn with no vertical part, so the page never
        // scrolls while Ctrl is held; a plain wheel passes on and scrolls.
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int delta = wheel->angleDelta().y();
            // One zoom step per event, whatever the size of the delta.
            if (delta != 0) ZoomBy(delta > 0 ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PreviewZoom::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Plus:
        // Equal shares the plus key on layouts where + needs Shift.
        case Qt::Key_Equal:
            ZoomBy(1);
            return;
        case Qt::Key_Minus:
            ZoomBy(-1);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void PreviewZoom::resizeEvent(QResizeEvent* event) {
    // The page is fitted again to the new size.
    QWidget::resizeEvent(event);
    Redraw();
}

}  // namespace dudedur::app

// The picture of one worksheet page in the preview, with its exercises to click or to select
// with the keyboard: Up and Down move a frame from exercise to exercise, Enter or Space chooses
// the framed one; Left and Right, Page Up and Page Down turn the page. A double-click asks for the
// page in a window of its own.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "worksheet/worksheet_pages.h"

namespace dudedur::app {

class PreviewPicture : public QWidget {
    Q_OBJECT

  public:
    explicit PreviewPicture(QWidget* parent = nullptr);

    // Shows a page's picture with where its exercises stand, in canvas units of
    // `pixelsPerUnit` device-independent pixels; the selection keeps its place in the list.
    void ShowPage(const QImage& picture, std::vector<RowPlace> rows, double pixelsPerUnit);
    // Shows a text in place of a page (why there is none).
    void ShowText(const QString& text);

    const QImage& Picture() const { return picture_; }
    const std::vector<RowPlace>& Rows() const { return rows_; }
    // The selected exercise's index in Rows(), or -1.
    int32_t Selected() const { return selected_; }
    // The point of the widget at the middle of exercise `index` of Rows().
    QPoint CentreOf(int32_t index) const;

  Q_SIGNALS:
    // An exercise was clicked, or chosen with Enter.
    void RowChosen(int32_t set, int32_t row);
    // Left or Right, Page Up or Page Down: -1 for the page before, +1 for the page after.
    void PageStep(int32_t step);
    // A double-click; `afterChoice` when its first click chose an exercise.
    void DoubleClicked(bool afterChoice);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Where the picture stands in the widget, centred.
    QRect PictureRect() const;
    QRect RowRect(const RowPlace& place) const;

    QImage picture_;
    std::vector<RowPlace> rows_;
    double pixelsPerUnit_ = 1;
    QString text_;
    int32_t selected_ = -1;
    // Whether the last press chose an exercise.
    bool pressChose_ = false;
};

}  // namespace dudedur::app

// "Powiększ": the page the preview shows, in a resizable window of its own, fitted to the window
// and zoomed with Ctrl+wheel or + and -. Its exercises are chosen as in the preview, and the page
// turned with the same keys; the preview does the work and shows the result here too. The main
// window keeps its fixed size.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

class QScrollArea;

namespace dudedur {
struct Worksheet;
}  // namespace dudedur

namespace dudedur::app {

class PreviewPicture;

class PreviewZoom : public QWidget {
    Q_OBJECT

  public:
    // A window of its own, closed with `parent`.
    explicit PreviewZoom(QWidget* parent);

    // Shows page `page` of `sheet`, at the zoom it has.
    void ShowPage(std::shared_ptr<const Worksheet> sheet, int32_t page);
    // Shows a text in place of a page (why there is none).
    void ShowText(const QString& text);

    // 1 when the page fits the window; each step of + or Ctrl+wheel multiplies it by kZoomStep.
    double Zoom() const { return zoom_; }
    void ZoomBy(int32_t steps);
    PreviewPicture* Picture() const { return picture_; }

    static constexpr double kZoomStep = 1.25;
    static constexpr double kLeastZoom = 1.0 / 4;
    static constexpr double kMostZoom = 8;

  Q_SIGNALS:
    // As PreviewPicture's: an exercise chosen, a page step asked for.
    void RowChosen(int32_t set, int32_t row);
    void PageStep(int32_t step);
    // Ctrl+Z in this window.
    void UndoAsked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Redraw();

    QScrollArea* scroll_ = nullptr;
    PreviewPicture* picture_ = nullptr;
    std::shared_ptr<const Worksheet> sheet_;
    int32_t page_ = 0;
    double zoom_ = 1;
};

}  // namespace dudedur::app

// The label right of the tabs that tells how many exercises fit the options. Its room ends at
// the tabs; a text longer than that room is cut short with "…" on screen, and the whole text is
// its text still, for the screen reader and the pointer's tip.
#pragma once

#include <QLabel>

namespace dudedur::app {

class CountLabel : public QLabel {
    Q_OBJECT

  public:
    explicit CountLabel(QWidget* parent) : QLabel(parent) {}

    // Shows `text`, the whole of it in the pointer's tip when it is cut short on screen.
    void ShowText(const QString& text);
    // Whether the text is longer than the label's room.
    bool CutShort() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dudedur::app

// The label that tells how many exercises fit the options, and its warnings. A text that fits
// the room right of the tabs stands there; a longer one is never cut: it stands on a line of its
// own under the tabs, over the page's top margin and below any control in it, at the right while
// it fits one line, wrapped across the page when not.
#pragma once

#include <QLabel>

class QTabWidget;

namespace dudedur::app {

class CountLabel : public QLabel {
    Q_OBJECT

  public:
    explicit CountLabel(QWidget* parent) : QLabel(parent) {}

    // The room right of the tabs, in the parent's coordinates, and the pages whose current one a
    // longer text lies over.
    void SetRooms(const QRect& besideTabs, const QTabWidget* pages);
    // Shows the whole of `text`, placed for its length.
    void ShowText(const QString& text);
    // Places the text again, over the page now shown.
    void Place();
    // Whether the text stands right of the tabs, not under them.
    bool BesideTabs() const { return beside_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect besideTabs_;
    bool beside_ = true;
    const QTabWidget* pages_ = nullptr;
};

}  // namespace dudedur::app

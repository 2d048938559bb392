#include "app/office_style.h"

#include <QLabel>
#include <QPalette>
#include <QRegularExpression>
#include <QTextDocument>
#include <QWidget>

namespace dudedur::app {

QFont TahomaFont(int points, bool bold) {
    // Where Tahoma is not installed, a condensed face keeps the captions within their fixed
    // places; a plain sans face is wider and clips them.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"));
    QFont font(QStringLiteral("Tahoma"), points);
    font.setBold(bold);
    return font;
}

void SetLinkColours(QWidget* window) {
    // A dark blue that keeps 4.5:1 against the darkest blue the links stand on (#88AEE4, the
    // foot of the bottom bar); Qt's default blue reaches only 3.8:1 there.
    static const QString style = QStringLiteral("<a style=\"color: #002E8F\"");
    // Every anchor that has no style of its own yet, so a second run changes nothing.
    static const QRegularExpression anchor(QStringLiteral("<a(?=\\s)(?![^>]*\\bstyle=)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Qt colours the links of a rich-text label when it reads its text, from the application's
    // palette: neither the label's palette nor a style sheet reaches them. Only a colour in the
    // HTML itself does.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const bool rich =
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (!rich || !label->text().contains(anchor)) continue;
        label->setText(QString(label->text()).replace(anchor, style));
    }
}

void SetSpinBoxColours(QWidget* spinBox) {
    QPalette palette = spinBox->palette();
    palette.setColor(QPalette::Base, QColor(0xE9, 0xF1, 0xFA));
    spinBox->setPalette(palette);
}

// Every text keeps at least 4.5:1 contrast to what it stands on. A pick list opens as a plain list
// below itself ("combobox-popup: 0"): only then does Qt draw its entries with the item rules
// below; as a menu it would draw the highlighted entry on the pick list's own light blue. The
// keyboard focus is a dark blue (#15428B) frame on every kind of control, sized so that nothing
// moves when it appears: where the frame is wider than the border it replaces, the padding gives
// way. The active tab is Office's orange with a darker top line; its caption stays regular, as
// a bold one would widen the tab and move the others whenever the page changes.
QString OfficeBlueStyleSheet() {
    return QStringLiteral(R"(
#AdvOfficePagerTesty, #AdvOfficePageWiecej, #AdvOfficePageCzesci, #AdvOfficePageKlasa,
#AdvOfficePagePodglad, #AdvOfficePage1 {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #DAEAFD, stop: 1 #C4DAFA);
    border: 1px solid #8DB2E3;
}
QTabWidget::pane {
    border: 1px solid #8DB2E3;
}
QTabWidget::tab-bar {
    left: 4px;
}
QTabBar::tab {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #F4F8FE, stop: 1 #C4DAFA);
    border: 1px solid #8DB2E3;
    border-bottom: none;
    padding: 3px 2px;
    margin-right: 2px;
}
QTabBar::tab:selected {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFF5CC, stop: 1 #FFD58F);
    border-top: 2px solid #E68B2C;
    padding-top: 2px;
}
QTabBar::tab:focus {
    border: 2px solid #15428B;
    border-bottom: none;
    padding: 2px 1px 3px 1px;
}
#AdvPanel1 {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #DAEAFD, stop: 1 #88AEE4);
    border: 1px solid gray;
}
QGroupBox {
    background: transparent;
    border: 1px solid #8DB2E3;
    border-radius: 3px;
    margin-top: 7px;
}
QGroupBox::title {
    subcontrol-origin: margin;
    left: 8px;
    color: #15428B;
}
QLabel {
    background: transparent;
}
QCheckBox {
    border: 1px solid transparent;
    border-radius: 2px;
}
QCheckBox:focus {
    border-color: #15428B;
}
QCheckBox:disabled {
    color: #4A5870;
}
QComboBox {
    background: #E9F1FA;
    border: 1px solid #8DB2E3;
    padding-left: 4px;
    combobox-popup: 0;
}
QComboBox:focus {
    border: 2px solid #15428B;
    padding-left: 3px;
}
QComboBox QAbstractItemView {
    background: #FFFFFF;
    color: #000000;
    border: 1px solid #8DB2E3;
    selection-background-color: #FFD58F;
    selection-color: #000000;
}
QComboBox QAbstractItemView::item:hover, QComboBox QAbstractItemView::item:selected {
    background: #FFD58F;
    color: #000000;
}
QPushButton {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFFFFF, stop: 1 #C4DAFA);
    border: 1px solid #8DB2E3;
    border-radius: 3px;
}
QPushButton:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFF5CC, stop: 1 #FFD58F);
}
QPushButton:pressed {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFBD69, stop: 1 #FB8C3C);
}
QPushButton:focus {
    border: 2px solid #15428B;
}
#ListaCzesci, #EditPolecenie, #MemoListaUczniow {
    background: #FFFFFF;
    color: #000000;
    border: 1px solid #8DB2E3;
}
#ListaCzesci:focus, #EditPolecenie:focus, #MemoListaUczniow:focus {
    border: 2px solid #15428B;
}
#ListaCzesci::item:selected {
    background: #FFD58F;
    color: #000000;
}
)");
}

}  // namespace dudedur::app

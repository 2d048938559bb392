// The window's look: the Office 2003 blue of the original control set, approximated with a Qt
// style sheet.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace dudedur::app {

// The style sheet of a label that warns: its text in dark red.
inline QString WarningStyleSheet() { return QStringLiteral("color: #C00000;"); }

QString OfficeBlueStyleSheet();

// The window's face, Tahoma, at a size in points.
QFont TahomaFont(int points, bool bold = false);

// Colours the links of every rich-text label in the window, which the style sheet cannot reach.
void SetLinkColours(QWidget* window);

// Fills a spin box with the pick lists' pale blue. Through its palette, not the style sheet: a
// spin box given a border or fill there loses the arrows of its buttons.
void SetSpinBoxColours(QWidget* spinBox);

}  // namespace dudedur::app

// Names for assistive technology (screen readers) and the colours that a style sheet cannot set,
// applied to a whole window by walking its widgets, so that controls added later are covered too.
#pragma once

class QWidget;

namespace dudedur::app {

// Run once the window's controls are built: gives each control without a readable name one, and
// colours the links of its rich-text labels.
void MakeAccessible(QWidget* window);

}  // namespace dudedur::app

// Enabling controls without letting the focus wander. Qt hands the focus of a control that turns
// grey to the next in the focus chain, which may be a button that deletes or draws anew: the next
// Space would press it unasked. The focus goes to a harmless control chosen by the page instead.
#pragma once

#include <QWidget>
#include <initializer_list>

namespace dudedur::app {

struct Enabling {
    QWidget* control = nullptr;
    bool enabled = false;
    QWidget* instead = nullptr;  // takes the focus when `control` turns grey with it
};

// Enables the controls to be enabled first, so that they can take the focus, then disables the
// others, handing the focus of each to its `instead`.
inline void EnableKeepingFocus(std::initializer_list<Enabling> changes) {
    for (const Enabling& change : changes) {
        if (change.enabled) change.control->setEnabled(true);
    }
    for (const Enabling& change : changes) {
        if (change.enabled) continue;
        if (change.control->hasFocus()) change.instead->setFocus(Qt::OtherFocusReason);
        change.control->setEnabled(false);
    }
}

}  // namespace dudedur::app

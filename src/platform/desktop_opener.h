// Opening a file or web address in the desktop's default application.
#pragma once

#include <string>

#include "common/status.h"

namespace dudedur::platform {

// Hands the target to the desktop's opener (xdg-open on Linux) as a single argument, never
// through a shell, and returns at once without waiting for the viewer. A target that begins
// with '-' is refused, so that the opener cannot take it for an option. Fails with the reason
// when the opener cannot be started (none is installed); what the viewer does later is the
// desktop's business.
Status OpenWithDesktop(const std::string& target);

}  // namespace dudedur::platform

/*
 * Names the time-stamped document, builds the author text, checks a target path through
 * platform::InspectTarget before writing, and phrases write failures as Polish messages.
 */
#include "worksheet/output_file.h"

#include "common/build_info.h"
#include "platform/file_replacement.h"

namespace dudedur {

std::string DocumentFileName(std::time_t documentTime) {
    std::tm local{};
    localtime_r(&documentTime, &local);
    char name[64];
    // The name is 31 characters, which fits the 64-byte buffer. Its fields come from local time
    // via localtime_r.
    std::strftime(name, sizeof name, "zadania_%d_%m_%Y_%H_%M_%S.pdf", &local);
    return name;
}

std::string DocumentAuthor() { return "© Dudedur - " + std::string(kMakerUrl); }

Status CheckOutputPath(const std::string& path) {
    // An absent or replaceable target passes. A locked one is refused as in use. kNotAFile breaks
    // out of the switch to the final refusal.
    switch (platform::InspectTarget(path)) {
        case platform::TargetState::kAbsent:
        case platform::TargetState::kReplaceable:
            return Status::Ok();
        case platform::TargetState::kLocked:
            return Status::Refusal("Nie można usunąć pliku [" + path +
                                   "]\nSprawdź czy nie jest obecnie otwarty w innym programie.");
        case platform::TargetState::kNotAFile:
            break;
    }
    return Status::Refusal("Nie można zapisać pliku [" + path +
                           "]\nTo nie jest zwykły plik, tylko folder, urządzenie lub łącze "
                           "specjalne; nic nie zostało zmienione.");
}

std::string WriteFailedMessage(const std::string& path, const std::string& reason) {
    return "Nie można zapisać pliku [" + path + "]\n" + reason;
}

}  // namespace dudedur

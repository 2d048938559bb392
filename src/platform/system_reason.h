// Why the system refused to read or write a file or a folder, in the words of the program's
// messages: the system's own texts are English whatever the user's language.
#pragma once

#include <string>

namespace dudedur::platform {

// The reason for `error`, an errno value, in Polish: "brak uprawnień", "brak miejsca na dysku",
// …; for an error a user rarely meets, the system's text with its number.
std::string SystemReason(int error);

// Why nothing could be made in `folder` for `error`, naming the folder with what stops it:
// "brak uprawnień do zapisu w folderze /home/ala", "folder /home/ala/x nie istnieje".
std::string FolderReason(const std::string& folder, int error);

}  // namespace dudedur::platform

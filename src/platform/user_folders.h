// The per-user folders of the desktop the program runs on. This and desktop_opener.h are the
// only places that know about the operating system. Every folder path ends with '/'.
#pragma once

#include <string>

#include "common/status.h"

namespace dudedur::platform {

// The user's documents folder: on Linux XDG_DOCUMENTS_DIR from the environment, else from
// $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs), else ~/Documents.
std::string DocumentsFolder();

// The user's configuration folder: on Linux $XDG_CONFIG_HOME when it is an absolute path,
// else ~/.config.
std::string ConfigFolder();

// Creates the folder together with every missing parent. Succeeds when it exists already.
Status CreateFolderWithParents(const std::string& folder);

// Creates `folder` (ending with '/') anew, with its missing parents, so that nothing of another
// run is in it: when a folder or anything else stands at that name, the first free of
// folder_2/, folder_3/, … is taken. Returns the folder made, or why none could be.
Result<std::string> CreateNewFolder(const std::string& folder);

// Whether a document's files may go into `folder`: it does not exist yet, or it is an empty
// folder. Refuses (Status::Refusal, naming it) a folder that holds anything, so that the files of
// two sheets never mix and nothing there (a link, say) is written through, and anything else
// that stands at the name.
Status CheckFolderForNewFiles(const std::string& folder);

}  // namespace dudedur::platform

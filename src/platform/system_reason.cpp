/*
 * Turns an errno value into a Polish reason for messages: SystemReason gives fixed phrases for
 * errors users often meet and the number with strerror's text otherwise, while FolderReason names
 * the folder in the reason for making something there and defers to SystemReason for other errors.
 */
#include "platform/system_reason.h"

#include <cerrno>
#include <cstring>

namespace dudedur::platform {

std::string SystemReason(int error) {
    switch (error) {
        // EACCES and EPERM read alike to a user, so both give one phrase.
        case EACCES:
        case EPERM:
            return "brak uprawnień";
        case EROFS:
            return "system plików jest tylko do odczytu";
        case ENOENT:
            return "nie ma takiego pliku ani folderu";
        case ENOTDIR:
            return "część ścieżki nie jest folderem";
        case EISDIR:
            return "to jest folder";
        case EEXIST:
            return "plik już istnieje";
        case ENOSPC:
            return "brak miejsca na dysku";
        case EDQUOT:
            return "wyczerpany przydział miejsca na dysku";
        case EFBIG:
            return "plik za duży";
        case ENAMETOOLONG:
            return "za długa nazwa";
        case ELOOP:
            return "za dużo łączy symbolicznych w ścieżce";
        case EMFILE:
        case ENFILE:
            return "za dużo otwartych plików";
        case EIO:
            return "błąd odczytu lub zapisu urządzenia";
        case EBUSY:
        case ETXTBSY:
            return "plik jest zajęty";
        default:
            // Any other value gives its number with strerror's text in parentheses.
            return "błąd systemu " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

std::string FolderReason(const std::string& folder, int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "brak uprawnień do zapisu w folderze " + folder;
        case EROFS:
            return "folder " + folder + " jest w systemie plików tylko do odczytu";
        case ENOENT:
            return "folder " + folder + " nie istnieje";
        case ENOTDIR:
        // EEXIST here means something that is not a folder holds the folder's path, so it reads
        // the same as ENOTDIR.
        case EEXIST:
            return folder + " nie jest folderem";
        default:
            return SystemReason(error) + " (folder " + folder + ")";
    }
}

}  // namespace dudedur::platform

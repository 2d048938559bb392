#include "platform/user_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/regular_file.h"
#include "platform/system_reason.h"

// The Linux version, after the XDG base-directory and user-dirs conventions.
namespace dudedur::platform {
namespace {

// Longer than any line of a real user-dirs.dirs: a path of PATH_MAX bytes, every one escaped.
constexpr std::size_t kMaxUserDirsLine = 10000;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// The user's home folder without a final '/': $HOME, else the password database, else the root.
std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid());
            entry != nullptr && entry->pw_dir != nullptr) {
            home = entry->pw_dir;
        }
    }
    while (!home.empty() && home.back() == '/') home.pop_back();
    return home;
}

// The folder that a user-dirs.dirs line such as XDG_DOCUMENTS_DIR="$HOME/Documents" names, or an
// empty text when the line does not set XDG_DOCUMENTS_DIR to "$HOME/..." or an absolute path.
std::string DocumentsFromUserDirsLine(std::string_view line, const std::string& home) {
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.starts_with(kKey)) return {};
    line.remove_prefix(kKey.size());
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') return {};
    line = line.substr(1, line.size() - 2);
    std::string path;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;  // shell escape: take the next byte
        path += line[i];
    }
    for (std::string_view variable : {"$HOME", "${HOME}"}) {
        if (path.starts_with(variable) &&
            (path.size() == variable.size() || path[variable.size()] == '/')) {
            return home + path.substr(variable.size());
        }
    }
    return path.starts_with('/') ? path : std::string();
}

}  // namespace

std::string DocumentsFolder() {
    const std::string home = HomeFolder();
    if (const std::string fromEnvironment = Environment("XDG_DOCUMENTS_DIR");
        fromEnvironment.starts_with('/')) {
        return WithSlash(fromEnvironment);
    }
    // The file is written as shell assignments, so a later line overrides an earlier one. Only a
    // regular file is read (a FIFO would block start-up for ever), line by line; a line too long
    // for any folder's path is not a setting. A file that cannot be read counts as missing.
    std::string fromFile;
    static_cast<void>(ForEachLine(
        ConfigFolder() + "user-dirs.dirs", kMaxUserDirsLine, [&](std::string_view line, bool cut) {
            if (cut) return;
            if (std::string folder = DocumentsFromUserDirsLine(line, home); !folder.empty()) {
                fromFile = std::move(folder);
            }
        }));
    if (!fromFile.empty()) return WithSlash(fromFile);
    return home + "/Documents/";
}

std::string ConfigFolder() {
    if (const std::string configHome = Environment("XDG_CONFIG_HOME");
        configHome.starts_with('/')) {
        return WithSlash(configHome);
    }
    return HomeFolder() + "/.config/";
}

Status CreateFolderWithParents(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::error_code checkError;
    if (std::filesystem::is_directory(folder, checkError)) return Status::Ok();
    if (!error) return Status::Error("Nie można utworzyć folderu " + folder);
    // The folder that stops it is the last one of the path that exists: the first missing one
    // was to be made in it.
    std::filesystem::path standing = std::filesystem::path(folder).lexically_normal();
    if (!standing.has_filename()) standing = standing.parent_path();
    while (standing.has_relative_path() &&
           std::filesystem::symlink_status(standing, checkError).type() ==
               std::filesystem::file_type::not_found) {
        standing = standing.parent_path();
    }
    return Status::Error("Nie można utworzyć folderu " + folder + ": " +
                         FolderReason(standing.string(), error.value()));
}

Result<std::string> CreateNewFolder(const std::string& folder) {
    std::string base = folder;
    while (base.size() > 1 && base.ends_with('/')) base.pop_back();
    const std::string parent = std::filesystem::path(base).parent_path().string();
    if (!parent.empty()) {
        if (const Status made = CreateFolderWithParents(parent + '/'); !made.ok()) return made;
    }
    constexpr int kMostNumbers = 10000;
    for (int n = 1; n <= kMostNumbers; ++n) {
        const std::string name = n == 1 ? base : base + "_" + std::to_string(n);
        // mkdir either makes the folder or finds the name taken: no other run can slip in.
        if (::mkdir(name.c_str(), 0777) == 0) return name + '/';
        if (errno != EEXIST) {
            return Status::Error("Nie można utworzyć folderu " + name + ": " +
                                 FolderReason(parent.empty() ? "." : parent, errno));
        }
    }
    return Status::Error("Nie można utworzyć folderu " + base + ": każda nazwa jest zajęta");
}

Status CheckFolderForNewFiles(const std::string& folder) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(folder, error);
    if (status.type() == std::filesystem::file_type::not_found) return Status::Ok();
    if (status.type() != std::filesystem::file_type::directory) {
        return Status::Refusal("W miejscu folderu „" + folder +
                               "” stoi coś innego niż folder; podaj inny folder.");
    }
    if (!std::filesystem::is_empty(folder, error) || error) {
        return Status::Refusal("Folder „" + folder +
                               "” nie jest pusty; podaj nowy albo pusty folder, aby pliki dwóch "
                               "arkuszy się nie pomieszały.");
    }
    return Status::Ok();
}

}  // namespace dudedur::platform

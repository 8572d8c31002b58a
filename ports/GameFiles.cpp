/*
 * Works out where the game's files live: installed ones beside the program or in the share tree
 * relative to it, and the player's own under the XDG data or cache folder, else under HOME.
 */
#include "ports/GameFiles.h"

#include <system_error>

namespace quibbix {

namespace fs = std::filesystem;

std::string installedFilePath(std::string_view programDirectory, std::string_view folder,
                              std::string_view fileName) {
    const fs::path directory(programDirectory);
    const fs::path beside = directory / fileName;
    const fs::path installed =
        (directory / "../share/quibbix" / folder / fileName).lexically_normal();
    std::error_code ignored;  // an unreadable folder counts as no file there
    // With the program in /usr/bin and folder sounds, installed becomes
    // /usr/share/quibbix/sounds/fileName; it wins only when nothing sits beside the program.
    return !fs::is_regular_file(beside, ignored) && fs::is_regular_file(installed, ignored)
               ? installed.string()
               : beside.string();
}

fs::path userFilePath(UserFolder folder, std::string_view fileName,
                      const std::function<const char*(const char*)>& getenv) {
    const fs::path relative = fs::path("quibbix") / fileName;
    const char* named = getenv(folder == UserFolder::Data ? "XDG_DATA_HOME" : "XDG_CACHE_HOME");
    // A relative value is passed over for HOME, as XDG asks.
    if (named != nullptr && fs::path(named).is_absolute()) {
        return fs::path(named) / relative;
    }
    const char* home = getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute()) {
        return fs::path(home) / (folder == UserFolder::Data ? ".local/share" : ".cache") / relative;
    }
    return {};
}

}  // namespace quibbix

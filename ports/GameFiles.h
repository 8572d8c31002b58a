#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Where the game finds the files it installs and keeps the player's own: one place for both, so
// that the sounds, best play's solution and the record look in the same way.
namespace quibbix {

// A file the game installs (under `folder`, which may be empty) as the program finds it: beside
// itself first, so that a build tree or an unpacked copy reads its own; then
// ../share/quibbix/`folder`/ from the program's directory, where an installed program finds it
// under any prefix. The path beside the program when neither holds it.
std::string installedFilePath(std::string_view programDirectory, std::string_view folder,
                              std::string_view fileName);

// The desktop's folders for a program's files, as XDG's base directories name them.
enum class UserFolder {
    Data,   // $XDG_DATA_HOME, else ~/.local/share
    Cache,  // $XDG_CACHE_HOME, else ~/.cache
};

// The game's file `fileName` in `folder`: $XDG_..._HOME/quibbix/`fileName`, or under HOME when the
// variable is unset, empty or not an absolute path; empty when neither it nor HOME is usable.
// `getenv` is the environment (std::getenv in the program).
std::filesystem::path userFilePath(UserFolder folder, std::string_view fileName,
                                   const std::function<const char*(const char*)>& getenv);

}  // namespace quibbix

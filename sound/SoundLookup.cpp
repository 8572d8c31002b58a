/*
 * Resolves a sound file's path in the installed "sounds" folder through installedFilePath.
 */
#include "sound/SoundLookup.h"

#include "ports/GameFiles.h"

namespace quibbix {

std::string soundFilePath(std::string_view programDirectory, std::string_view fileName) {
    return installedFilePath(programDirectory, "sounds", fileName);
}

}  // namespace quibbix

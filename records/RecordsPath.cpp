/*
 * Places records.sqlite in the user's data folder through userFilePath, reading the environment by
 * `getenv`.
 */
#include "records/RecordsPath.h"

#include "ports/GameFiles.h"

namespace quibbix {

std::filesystem::path defaultRecordsPath(const std::function<const char*(const char*)>& getenv) {
    return userFilePath(UserFolder::Data, "records.sqlite", getenv);
}

}  // namespace quibbix

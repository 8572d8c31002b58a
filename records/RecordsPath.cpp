#include "records/RecordsPath.h"

namespace quibbix {

std::filesystem::path defaultRecordsPath(const std::function<const char*(const char*)>& getenv) {
    const std::filesystem::path relative = std::filesystem::path("quibbix") / "records.sqlite";
    const char* dataHome = getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / relative;
    }
    const char* home = getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute()) {
        return std::filesystem::path(home) / ".local" / "share" / relative;
    }
    return {};
}

}  // namespace quibbix

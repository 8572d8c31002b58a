#pragma once

#include <filesystem>
#include <functional>

namespace quibbix {

// The record's file: $XDG_DATA_HOME/quibbix/records.sqlite, or ~/.local/share/quibbix/... when
// XDG_DATA_HOME is unset, empty or not an absolute path. Empty when neither it nor HOME is
// usable. `getenv` is the environment (std::getenv in the program).
std::filesystem::path defaultRecordsPath(const std::function<const char*(const char*)>& getenv);

}  // namespace quibbix

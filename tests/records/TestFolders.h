#pragma once

#include <filesystem>
#include <string>

#include "game/FinishedGame.h"

namespace quibbix::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A small tmpfs mounted on a temporary folder (root only); unmounted when it goes.
class Tmpfs {
  public:
    explicit Tmpfs(std::size_t bytes);
    ~Tmpfs();
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;

    // Empty when the mount worked, else why not.
    const std::string& refusal() const { return refusal_; }
    const std::filesystem::path& path() const { return folder_.path(); }
    // Remounts read-only or writable, or with another size; false if refused.
    bool remount(bool readOnly, std::size_t bytes);

  private:
    TemporaryFolder folder_;
    std::string refusal_;
    bool mounted_ = false;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// A full card whose numbers all follow from `seed`, so that each game differs.
FinishedGame sampleGame(int64_t seed);

}  // namespace quibbix::test

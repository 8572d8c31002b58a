#pragma once

// The lock under which a bad file of the record is kept aside.

#include <filesystem>

namespace quibbix::records {

// Holds an exclusive lock on the record's folder while a file is checked, kept aside and started
// anew, so that two games opening at once never both keep aside (the second would move the first's
// new file).
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_;
};

}  // namespace quibbix::records

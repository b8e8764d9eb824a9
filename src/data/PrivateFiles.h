// Files and folders that hold payroll data on their way somewhere: a backup being built, an
// archive being unpacked, a year database being laid down. They are private to the user, live
// beside their target (never in the machine's shared temporary folder), and a crash leaves nothing
// that the next run does not remove.
// Plain C++: no Qt.
#pragma once

#include <filesystem>
#include <string>

namespace data {

// A folder only its user can enter (mode 0700), made inside `parent` under `prefix` and six random
// characters, and removed with everything in it when the object goes. While it exists the folder
// carries a lock (an open-file-description lock on its file "zar"), so that a run that finds work
// folders of the same kind can tell those of a crashed run from those another workstation or
// process is still using (RemoveStaleWorkFolders).
class WorkFolder {
  public:
    WorkFolder(const std::filesystem::path& parent, const std::string& prefix);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    int lockFd_ = -1;
};

// Whether `name` is the name of a work folder made under `prefix`: the prefix and six letters or
// digits.
bool IsWorkFolderName(const std::string& name, const std::string& prefix);

// Removes every work folder of `parent` made under `prefix` whose lock nobody holds:
// what a killed run left. A folder still in use is left alone; errors are ignored (the next run
// tries again).
void RemoveStaleWorkFolders(const std::filesystem::path& parent, const std::string& prefix);

// Whether the folder is a work folder that a running operation holds.
bool WorkFolderInUse(const std::filesystem::path& folder);

// Creates the empty file `p` readable and writable by its owner only (0600), so that whatever is
// written into it later (SQLite keeps the mode of an existing file, and gives its journal the same
// mode) stays private. Throws std::runtime_error when it exists or cannot be made.
void CreatePrivateFile(const std::filesystem::path& p);

// Forces a file's (or a folder's, after a rename in it) content to the disk.
void SyncToDisk(const std::filesystem::path& p);

} // namespace data

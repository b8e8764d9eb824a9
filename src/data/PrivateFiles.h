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
// Made from the descriptor of the folder it is made in (`parentFd`: the year's folder, or its backup
// folder opened from the year folder's, never through a link), at a name nothing stood at, and opened
// without following a link: another account that lays a link at the backup folder's place meanwhile
// has nothing made where the link points. Its path() reaches the folder made through its descriptor
// (DescriptorPath), so what SQLite and the archive write there by name lands in that very folder,
// whatever is laid at the names above it later. Throws std::runtime_error, in words, naming `parent`.
class WorkFolder {
  public:
    WorkFolder(int parentFd, const std::filesystem::path& parent, const std::string& prefix);
    // The same in the folder at the path `parent` (followed where a link: a folder the clerk chose).
    WorkFolder(const std::filesystem::path& parent, const std::string& prefix);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    void Make(int parentFd, const std::filesystem::path& parent, const std::string& prefix);
    std::filesystem::path path_;
    std::string name_;
    int parentFd_ = -1, fd_ = -1;
    int lockFd_ = -1;
};

// A path by which what is opened or made by name reaches the folder the descriptor `fd` was opened on,
// even after another folder or a link is put at its name or at a name above it
// (/proc/self/fd/N); `byName` where the system shows no such paths. Messages name such a path by
// engine::MutatottUt: a work folder records its own name for it.
std::filesystem::path DescriptorPath(int fd, const std::filesystem::path& byName);

// Whether `name` is the name of a work folder made under `prefix`: the prefix and six letters or
// digits.
bool IsWorkFolderName(const std::string& name, const std::string& prefix);

// Removes every work folder of the folder `parentFd` made under `prefix` whose lock nobody holds:
// what a killed run left. Walked from the descriptor: a link at a work folder's name, or inside one,
// is removed as a link, never followed. A folder still in use is left alone; errors are ignored (the
// next run tries again).
void RemoveStaleWorkFolders(int parentFd, const std::string& prefix);
// The same in the folder at the path `parent` (followed where a link).
void RemoveStaleWorkFolders(const std::filesystem::path& parent, const std::string& prefix);

// Whether the folder is a work folder that a running operation holds.
bool WorkFolderInUse(const std::filesystem::path& folder);
// The same for the work folder opened as `folderFd`.
bool WorkFolderInUse(int folderFd);

// Creates the empty file `p` readable and writable by its owner only (0600), so that whatever is
// written into it later (SQLite keeps the mode of an existing file, and gives its journal the same
// mode) stays private. Throws std::runtime_error when it exists or cannot be made.
void CreatePrivateFile(const std::filesystem::path& p);

// Forces a file's (or a folder's, after a rename in it) content to the disk.
void SyncToDisk(const std::filesystem::path& p);

} // namespace data

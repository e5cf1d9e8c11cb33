#pragma once
// Files and folders.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// The program's folder with a trailing "/".
std::string programDir();
// Test seam: use another folder as the program's folder (empty restores the real one).
void setProgramDir(const std::string& dir);

bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);
// Makes one folder; true when it exists afterwards.
bool createDirectory(const std::string& path);
bool deleteFile(const std::string& path);
// Moves a file onto a new name in one step, replacing the target when it exists.
bool renameFile(const std::string& from, const std::string& to);

// Creates a new empty file with a unique name in folder (the system's temporary folder when
// folder is empty) whose name starts with prefix and ends with ".tmp"; name gets its full path;
// returns false when none could be made.
bool makeTempFile(const std::string& folder, const std::string& prefix, std::string& name);

// Reads a whole file as bytes; false on failure and for a file larger than maxBytes.
bool readFile(const std::string& path, std::string& contents, std::size_t maxBytes = SIZE_MAX);
// Replaces a file's contents in one step: they go to the file's name + ".tmp" beside it, which
// is synced and renamed onto the file; then the folder is synced. The file keeps its permissions
// (new files get 0644). A write that dies before the rename leaves only that temporary file, and
// the next write replaces it. False on failure, with the file as it was.
// A file that exists but may not be written is refused. A symbolic link is written through: it
// stays, and its target (with the temporary file beside it) takes the contents. Where the folder
// refuses the temporary file but the file itself may be written, the file is truncated,
// written and synced in place.
bool writeFileAtomically(const std::string& path, const std::string& contents);

// Finds an existing entry in folder whose name matches name without regard to case (each
// "/"-separated component of name in turn, the exact spelling first); returns the joined path
// (or folder + name where nothing matches).
std::string resolveCaseInsensitive(const std::string& folder, const std::string& name);

} // namespace platform

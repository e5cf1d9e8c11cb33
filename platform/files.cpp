#include "platform/files.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

std::string& programDirOverride() {
    static std::string dir;
    return dir;
}

// An empty string becomes "/", the root, so callers whose folder may be empty must handle that
// case first.
std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

// Keeps the slash: "/usr/app" gives "/usr/" and "app" gives "./", so a file name can be appended
// directly.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return "./";
    return path.substr(0, slash + 1);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded, whatever the locale; bytes of UTF-8 sequences must match
        // exactly.
        auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Uses lstat, so a symbolic link counts as an entry even when its target is gone.
bool entryExists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// The name in folder that equals name without regard to case, or name itself when none does.
std::string matchEntry(const std::string& folder, const std::string& name) {
    // The exact spelling wins and saves reading the folder. Otherwise the first match in readdir
    // order is taken, which is not sorted, so the choice between "A.txt" and "a.TXT" is up to the
    // file system.
    if (entryExists(folder + name))
        return name;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return name;
    std::string found = name;
    while (dirent* entry = ::readdir(dir)) {
        if (equalsIgnoringCase(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// write may accept only part of the data, so the loop moves on by what was taken; a call
// interrupted by a signal is repeated.
bool writeAll(int fd, const std::string& contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Closes a file descriptor when it goes out of scope.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }

private:
    int fd_;
};

// The file that a write to path lands in: path itself, or the file its chain of symbolic links
// ends at (which need not exist yet).
std::string linkTarget(const std::string& path) {
    std::string target = path;
    // As many links as the system follows; a longer chain fails at the open with ELOOP.
    for (int link = 0; link < 40; ++link) {
        struct stat info;
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        std::vector<char> buffer(4096);
        const ssize_t length = ::readlink(target.c_str(), buffer.data(), buffer.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
            return target;
        const std::string next(buffer.data(), static_cast<std::size_t>(length));
        target = next.front() == '/' ? next : folderOf(target) + next;
    }
    return target;
}

// The errors of a folder that refuses a new entry or the removal of one.
bool isRefusedByFolder(int error) {
    return error == EACCES || error == EPERM;
}

// Truncates, writes and syncs an open file: the way left when no temporary file can stand
// beside it.
bool writeInPlace(int fd, const std::string& contents) {
    return ::ftruncate(fd, 0) == 0 && writeAll(fd, contents) && ::fsync(fd) == 0;
}

} // namespace

std::string programDir() {
    if (!programDirOverride().empty())
        return programDirOverride();
    // Qt is asked only while an application object exists; before that the link to the running
    // executable gives the folder.
    if (QCoreApplication::instance())
        return withSlash(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return "./";
    // readlink adds no terminating zero, so the length it returned bounds the string.
    return folderOf(std::string(buffer.data(), static_cast<std::size_t>(length)));
}

void setProgramDir(const std::string& dir) {
    programDirOverride() = dir.empty() ? std::string() : withSlash(dir);
}

// Follows links and accepts anything but a folder, so a link to a missing target does not exist
// here.
bool fileExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// A folder that the process may not enter counts as missing.
bool directoryExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

bool createDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0)
        return true;
    // EEXIST is also reported when a plain file has the name, hence the second check.
    return errno == EEXIST && directoryExists(path);
}

bool deleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool renameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool makeTempFile(const std::string& folder, const std::string& prefix, std::string& name) {
    std::string dir = folder;
    if (dir.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        dir = (tmp && *tmp) ? tmp : "/tmp";
    }
    std::string pattern = withSlash(dir) + prefix + "XXXXXX.tmp";
    // mkstemps fills in the six X in place and creates the file; 4 is the length of ".tmp", which
    // it must leave alone.
    const int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0)
        return false;
    ::close(fd);
    // Set only on success. The file stays on disk, and removing it is up to the caller.
    name = pattern;
    return true;
}

bool readFile(const std::string& path, std::string& contents, std::size_t maxBytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::string data;
    char buffer[65536];
    std::size_t got;
    bool ok = true;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // data never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100000, a
        // first block of 65536 leaves room for 34464 more.
        if (got > maxBytes - data.size()) {
            ok = false;
            break;
        }
        data.append(buffer, got);
    }
    ok = ok && !std::ferror(file);
    std::fclose(file);
    // On failure contents keeps what it held before.
    if (ok)
        contents = std::move(data);
    return ok;
}

bool writeFileAtomically(const std::string& path, const std::string& contents) {
    const std::string target = linkTarget(path);
    // A file that exists must be one this process may write; otherwise the write is refused and
    // the file stays as it was. The open changes nothing in it.
    const int fileFd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fileFd < 0 && errno != ENOENT)
        return false;
    const OpenFile file(fileFd);
    mode_t mode = 0644;
    if (fileFd >= 0) {
        struct stat info;
        if (::fstat(fileFd, &info) != 0 || !S_ISREG(info.st_mode))
            return false;
        mode = info.st_mode & 07777;
    }

    // One fixed temporary name, so that a write killed before its rename leaves no file behind
    // for good. Whatever stands there is removed first, so the file opened is a new one of ours.
    // A folder that refuses it still lets a file that may be written take the contents in place.
    const std::string temp = target + ".tmp";
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
        return isRefusedByFolder(errno) && fileFd >= 0 && writeInPlace(fileFd, contents);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return isRefusedByFolder(errno) && fileFd >= 0 && writeInPlace(fileFd, contents);
    bool ok = writeAll(fd, contents) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lasts only once the folder is on disk. The new contents are in place
    // whatever this gives, so a failure here is not the write's.
    const int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

std::string resolveCaseInsensitive(const std::string& folder, const std::string& name) {
    // Each component of name is matched in turn, so "IMAGES/b001.BMP" finds Images/B001.bmp.
    std::string path = folder.empty() ? std::string() : withSlash(folder);
    std::size_t start = 0;
    // A leading "/" in name gives an empty first part and only adds the slash. Once a part matches
    // nothing it is kept as spelled, and the parts below it normally stay as spelled too.
    while (start <= name.size()) {
        auto end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        const std::string part = name.substr(start, end - start);
        if (!part.empty())
            path += matchEntry(path, part);
        if (end < name.size())
            path += '/';
        start = end + 1;
    }
    return path;
}

} // namespace platform

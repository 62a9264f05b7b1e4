#include "documents/file_io.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace grv {
namespace {

std::string Reason(int error)
{
    return std::strerror(error);
}

std::string Folder_Of(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Follows symbolic links so that the link itself stays and its target is replaced.
std::string Resolve_Target(const std::string& path)
{
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info
        {
        };
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::vector<char> buffer(PATH_MAX + 1);
        const ssize_t n = readlink(current.c_str(), buffer.data(), PATH_MAX);
        if (n < 0)
            return current;
        std::string target(buffer.data(), static_cast<std::size_t>(n));
        if (!target.empty() && target[0] != '/')
            target = Folder_Of(current) + "/" + target;
        current = target;
    }
    throw FileError("The path " + path + " has too many symbolic links.");
}

bool Write_All(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Opens path for reading only when it names a regular file and gives its
// size. O_NONBLOCK keeps a named pipe from blocking while nobody writes to it.
int Open_Regular_File(const std::string& path, std::size_t& size)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw FileError("The file " + path + " cannot be read: " + Reason(errno) + ".");
    struct stat info
    {
    };
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw FileError("The path " + path + " does not name a file that can be read.");
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    size = static_cast<std::size_t>(info.st_size);
    return fd;
}

// Reads at most limit bytes. With refuseLonger a longer file is an error
// (it may have grown since it was measured); without, the rest is left unread.
std::string Read_Up_To(const std::string& path, std::size_t limit, bool refuseLonger)
{
    std::size_t size = 0;
    const int fd = Open_Regular_File(path, size);
    auto fail = [&](const std::string& message) {
        ::close(fd);
        throw FileError(message);
    };
    if (refuseLonger && size > limit)
        fail("The file " + path + " is too large to be read.");
    std::string bytes;
    bytes.reserve(std::min(size, limit));
    char buffer[65536];
    for (;;) {
        std::size_t want = sizeof buffer;
        if (!refuseLonger) {
            if (bytes.size() >= limit)
                break;
            want = std::min(want, limit - bytes.size());
        }
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("The file " + path + " cannot be read: " + Reason(errno) + ".");
        }
        if (n == 0)
            break;
        if (refuseLonger && bytes.size() + static_cast<std::size_t>(n) > limit)
            fail("The file " + path + " is too large to be read.");
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

} // namespace

std::string Read_File_Bytes(const std::string& path, std::size_t maxBytes)
{
    return Read_Up_To(path, maxBytes, true);
}

std::string Read_File_Start(const std::string& path, std::size_t count)
{
    return Read_Up_To(path, count, false);
}

namespace {

// The checks that refuse an existing target before anything is written;
// answers whether the target exists and, when it does, its permissions.
bool Check_Existing_Target(const std::string& path, const std::string& target, mode_t& mode)
{
    struct stat info
    {
    };
    if (::stat(target.c_str(), &info) != 0)
        return false;
    if (S_ISDIR(info.st_mode))
        throw FileError("The path " + path + " is a folder, not a file.");
    // Renaming over a device or a pipe would replace it with a plain file.
    if (!S_ISREG(info.st_mode))
        throw FileError("The path " + path + " does not name a plain file.");
    // A file without any write permission is read-only even for root,
    // as the read-only attribute is on the desktop systems users know.
    if ((info.st_mode & 0222) == 0)
        throw FileError("The file " + path + " is read-only.");
    if (::access(target.c_str(), W_OK) != 0)
        throw FileError("The file " + path + " cannot be written: " + Reason(errno) + ".");
    mode = info.st_mode & 07777;
    return true;
}

} // namespace

void Check_Replaceable(const std::string& path)
{
    if (path.empty())
        throw FileError("No file name was given.");
    const std::string target = Resolve_Target(path);
    mode_t mode = 0;
    if (!Check_Existing_Target(path, target, mode))
        return;
    // The replacement is made beside the file the path finally names.
    const std::string folder = Folder_Of(target);
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw FileError("The file " + path + " cannot be replaced: its folder " + folder +
                        " cannot be written.");
}

namespace {

// Whether the file at path holds size bytes that all pass holds, read in
// chunks so that no second copy of a large file is made. A file that cannot
// be read does not hold them.
bool File_Holds(const std::string& path, std::size_t size, const HeldBytesCheck& holds)
{
    std::size_t actual = 0;
    int fd = -1;
    try {
        fd = Open_Regular_File(path, actual);
    } catch (const FileError&) {
        return false;
    }
    bool same = actual == size;
    std::size_t offset = 0;
    char buffer[65536];
    while (same) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            same = false;
        } else if (n == 0) {
            same = offset == size; // it may have shrunk since it was measured
            break;
        } else {
            const auto count = static_cast<std::size_t>(n);
            same = count <= size - offset && holds(offset, std::string_view(buffer, count));
            offset += count;
        }
    }
    ::close(fd);
    return same;
}

struct AsRead
{
    std::size_t Size = 0;
    const HeldBytesCheck* Holds = nullptr;
};

// Writes bytes beside path and renames them over it; with asRead, only while
// the file still holds what was read.
void Write_Atomically(const std::string& path, const std::string& bytes, const AsRead* asRead)
{
    if (path.empty())
        throw FileError("No file name was given.");
    const std::string target = Resolve_Target(path);
    mode_t mode = 0;
    if (!Check_Existing_Target(path, target, mode)) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    // A short name of its own, so that a target name near the length limit
    // still leaves room for the temporary one.
    std::string temp = Folder_Of(target) + "/.grvkit99-XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        throw FileError("The file " + path + " cannot be written: " + Reason(errno) + ".");
    temp.assign(name.data());

    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw FileError("The file " + path + " cannot be written: " + Reason(error) + ".");
    };
    if (::fchmod(fd, mode) != 0)
        fail(errno);
    if (!Write_All(fd, bytes))
        fail(errno);
    if (::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throw FileError("The file " + path + " cannot be written: " + Reason(error) + ".");
    }
    // Compared as late as possible, so that the window for a change between
    // the look and the rename stays as short as it can be.
    if (asRead != nullptr && !File_Holds(target, asRead->Size, *asRead->Holds)) {
        ::unlink(temp.c_str());
        throw FileChangedError("The file " + path +
                               " changed since it was read, by another program; it was not "
                               "written, and stays as that program left it.");
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throw FileError("The file " + path + " cannot be written: " + Reason(error) + ".");
    }
}

} // namespace

void Write_File_Atomically(const std::string& path, const std::string& bytes)
{
    Write_Atomically(path, bytes, nullptr);
}

void Replace_File_If_Unchanged(const std::string& path, const std::string& bytes,
                               std::size_t readSize, const HeldBytesCheck& holdsAsRead)
{
    const AsRead asRead{readSize, &holdsAsRead};
    Write_Atomically(path, bytes, &asRead);
}

bool File_Exists(const std::string& path)
{
    if (path.empty())
        return false;
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace grv

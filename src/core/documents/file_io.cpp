#include "documents/file_io.h"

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

std::string Reason(int error) { return std::strerror(error); }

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
        struct stat info {};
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

} // namespace

std::string Read_File_Bytes(const std::string& path, std::size_t maxBytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileError("The file " + path + " cannot be read: " + Reason(errno) + ".");
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw FileError("The path " + path + " does not name a file that can be read.");
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        ::close(fd);
        throw FileError("The file " + path + " is too large to be read.");
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            throw FileError("The file " + path + " cannot be read: " + Reason(error) + ".");
        }
        if (n == 0)
            break;
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            throw FileError("The file " + path + " is too large to be read.");
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void Write_File_Atomically(const std::string& path, const std::string& bytes)
{
    if (path.empty())
        throw FileError("No file name was given.");
    const std::string target = Resolve_Target(path);
    mode_t mode = 0666 & ~0022;
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists) {
        if (S_ISDIR(info.st_mode))
            throw FileError("The path " + path + " is a folder, not a file.");
        // A file without any write permission is read-only even for root,
        // as the read-only attribute is on the desktop systems users know.
        if ((info.st_mode & 0222) == 0)
            throw FileError("The file " + path + " is read-only.");
        if (::access(target.c_str(), W_OK) != 0)
            throw FileError("The file " + path + " cannot be written: " + Reason(errno) + ".");
        mode = info.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    std::string temp = target + ".XXXXXX";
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
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throw FileError("The file " + path + " cannot be written: " + Reason(error) + ".");
    }
}

bool File_Exists(const std::string& path)
{
    if (path.empty())
        return false;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace grv

// Changes of the recent-file list on a file system that cannot take them.
//
//   store_failure <way> <folder> <file of the store's first text> <step>...
//
// The store is <folder>/GRVkit99.conf, filled with the given text. Then the
// way of failing is brought about:
//   inodes     a small tmpfs mounted on <folder>, in a mount namespace of
//              our own, with one inode left: room for the store's lock file
//              but not for a new copy of the store
//   blocks     the same with one block left
//   file-size  a file-size limit that the lock file fits under and the store
//              does not
// and each step is made: "add:<path>", "remove:<index>", or "lift", which
// makes room again. After each change it prints "step <ms taken>" and
// "file <the store's bytes, base64>" (or "file none"). It prints
// "unsupported <why>" and ends with 77 where the way cannot be had here.
#include "documents/recent_files.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Unsupported = 77;

[[noreturn]] void Fail(const std::string& what)
{
    std::printf("error %s: %s\n", what.c_str(), std::strerror(errno));
    std::fflush(stdout);
    std::exit(1);
}

bool Put(const std::string& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool done = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && done;
}

std::string Slurp(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        Fail("reading " + path);
    return file.readAll().toStdString();
}

// A mount namespace of our own, as the superuser or in a user namespace.
bool Own_Mount_Namespace(std::string& why)
{
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            why = std::string("no mount namespace: ") + std::strerror(errno);
            return false;
        }
        if (!Put("/proc/self/setgroups", "deny") ||
            !Put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !Put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            why = std::string("no user namespace: ") + std::strerror(errno);
            return false;
        }
    }
    // What we mount stays ours.
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    return true;
}

struct Filling
{
    std::vector<std::string> Files;
    void Lift()
    {
        for (const std::string& file : Files)
            ::unlink(file.c_str());
        Files.clear();
    }
};

// Every inode taken but one.
void Take_Inodes(const std::string& folder, Filling& filling)
{
    for (int n = 0;; ++n) {
        const std::string path = folder + "/fill-" + std::to_string(n);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            if (errno != ENOSPC)
                Fail("filling the inodes");
            break;
        }
        ::close(fd);
        filling.Files.push_back(path);
    }
    if (filling.Files.empty())
        Fail("no inode to fill");
    ::unlink(filling.Files.back().c_str());
    filling.Files.pop_back();
}

// Every block taken but one.
void Take_Blocks(const std::string& folder, Filling& filling)
{
    const std::string path = folder + "/fill";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        Fail("making the filler");
    filling.Files.push_back(path);
    struct statvfs fs
    {
    };
    if (::fstatvfs(fd, &fs) != 0)
        Fail("measuring the file system");
    const std::string block(fs.f_bsize, 'x');
    off_t size = 0;
    for (;;) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n <= 0)
            break;
        size += n;
    }
    const off_t whole = size - size % static_cast<off_t>(fs.f_bsize);
    if (whole < static_cast<off_t>(fs.f_bsize) || ::ftruncate(fd, whole - fs.f_bsize) != 0)
        Fail("leaving one block");
    ::close(fd);
}

void Print_File(const std::string& store)
{
    QFile file(QString::fromStdString(store));
    if (!file.open(QIODevice::ReadOnly))
        std::puts("file none");
    else
        std::printf("file %s\n", file.readAll().toBase64().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: store_failure <way> <folder> <first text> <step>...\n", stderr);
        return 2;
    }
    const std::string way = argv[1];
    const std::string folder = argv[2];
    const std::string first = Slurp(argv[3]);
    const std::string store = folder + "/GRVkit99.conf";

    Filling filling;
    if (way == "inodes" || way == "blocks") {
        std::string why;
        if (!Own_Mount_Namespace(why)) {
            std::printf("unsupported %s\n", why.c_str());
            return Unsupported;
        }
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k,nr_inodes=64,mode=0755") != 0) {
            std::printf("unsupported no tmpfs: %s\n", std::strerror(errno));
            return Unsupported;
        }
    } else if (way != "file-size") {
        std::fprintf(stderr, "unknown way %s\n", way.c_str());
        return 2;
    }
    if (!Put(store, first))
        Fail("writing the store");
    if (way == "inodes")
        Take_Inodes(folder, filling);
    else if (way == "blocks")
        Take_Blocks(folder, filling);
    // The lock file fits under the limit; the store's text must not.
    constexpr rlim_t FileSizeLimit = 256;
    struct rlimit limit
    {
    };
    if (way == "file-size") {
        if (first.size() <= FileSizeLimit)
            Fail("the store's first text is too short for the limit");
        ::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
            Fail("reading the file-size limit");
        const struct rlimit small = {FileSizeLimit, limit.rlim_max};
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
            Fail("limiting the file size");
    }
    std::puts("ready");
    std::fflush(stdout);

    QCoreApplication app(argc, argv);
    grv::QtSettingsStore settings(QString::fromStdString(store));
    for (int a = 4; a < argc; ++a) {
        const std::string step = argv[a];
        if (step == "lift") {
            filling.Lift();
            if (way == "file-size" && ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                Fail("lifting the file-size limit");
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        if (step.rfind("add:", 0) == 0)
            grv::Add_Recent_File(settings, step.substr(4));
        else if (step.rfind("remove:", 0) == 0)
            grv::Remove_Recent_File(settings, std::stoi(step.substr(7)));
        else
            Fail("unknown step " + step);
        const auto taken = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        std::printf("step %lld\n", static_cast<long long>(taken.count()));
        Print_File(store);
    }
    return 0;
}

// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace grv {

// Owns one folder made by mkdtemp under the system temporary directory for the object's whole
// lifetime; copying is deleted, so exactly one object removes that folder.
class TempFolder
{
  public:
    TempFolder()
    {
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern has to end that way and be
        // handed over as a writable NUL-terminated buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "grv-test-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        // Throwing here means no object exists, so no destructor runs for a folder that was never
        // made.
        if (::mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        Root = name.data();
    }
    ~TempFolder()
    {
        // Every filesystem step takes this error code, so the destructor never throws; a failed
        // step is ignored and the rest still run.
        std::error_code ignored;
        // Folders a test made unwritable must be writable again to be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(Root, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
        // The iterator visits only entries below Root, so Root itself gets its owner bits back
        // here.
        std::filesystem::permissions(Root, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(Root, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return Root + "/" + name; }

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = Path(name);
        // The unnamed stream is flushed and closed at the end of this statement, so the file is
        // complete when the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // Reads every byte up to end of file; a path that cannot be opened gives an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Set once by the constructor; Path, Write's callers and the destructor all build on it.
    std::string Root;
};

} // namespace grv

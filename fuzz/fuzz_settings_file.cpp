// The settings-file routines over arbitrary text. The first byte picks a key,
// the bytes up to the first 0xFF are a value, the rest is the file. Storing a
// value must make it read back and must change no other key's value.
#include "documents/settings_file.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace grv;

namespace {

const std::array<std::string, 5> Keys = {"html", "rom", "trs", "grv", "other"};

bool Reads_Back_As_Itself(const std::string& value)
{
    if (value.size() > 254 || value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        return false;
    return value.empty() || (value.front() != ' ' && value.front() != '\t' && value.back() != ' ' &&
                             value.back() != '\t');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string& key = Keys[data[0] % Keys.size()];
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto split = rest.find('\xFF');
    const std::string value = split == std::string::npos ? std::string() : rest.substr(0, split);
    const std::string content = split == std::string::npos ? rest : rest.substr(split + 1);

    for (const std::string& k : Keys)
        if (Ini_Lookup(content, "files", k).size() > 254)
            std::abort();

    const std::string after = Ini_Store(content, "files", key, value);
    if (!Reads_Back_As_Itself(value))
        return 0;
    if (Ini_Lookup(after, "files", key) != value)
        std::abort();
    for (const std::string& k : Keys) {
        if (k != key && Ini_Lookup(after, "files", k) != Ini_Lookup(content, "files", k))
            std::abort();
        if (Ini_Lookup(after, "window", k) != Ini_Lookup(content, "window", k))
            std::abort();
    }
    return 0;
}

// Little-endian and big-endian words in byte strings: the data file, the
// rating-scale file and the game images share these. Reads take the bytes
// as given (the caller checks the length); appends add to the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace grv {

inline uint8_t Byte_At(std::string_view bytes, std::size_t at)
{
    return static_cast<uint8_t>(bytes[at]);
}

inline uint16_t Get_Word_Le(std::string_view bytes, std::size_t at = 0)
{
    return static_cast<uint16_t>(Byte_At(bytes, at) | Byte_At(bytes, at + 1) << 8);
}

inline uint16_t Get_Word_Be(std::string_view bytes, std::size_t at = 0)
{
    return static_cast<uint16_t>(Byte_At(bytes, at) << 8 | Byte_At(bytes, at + 1));
}

inline uint32_t Get_Long_Be(std::string_view bytes, std::size_t at = 0)
{
    return static_cast<uint32_t>(Get_Word_Be(bytes, at)) << 16 | Get_Word_Be(bytes, at + 2);
}

inline void Append_Word_Le(std::string& bytes, uint16_t value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}

inline void Append_Word_Be(std::string& bytes, uint16_t value)
{
    bytes += static_cast<char>(value >> 8);
    bytes += static_cast<char>(value & 0xFF);
}

inline void Append_Long_Be(std::string& bytes, uint32_t value)
{
    Append_Word_Be(bytes, static_cast<uint16_t>(value >> 16));
    Append_Word_Be(bytes, static_cast<uint16_t>(value & 0xFFFF));
}

} // namespace grv

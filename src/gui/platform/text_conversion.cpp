#include "platform/text_conversion.h"

#include <array>

namespace grv {

namespace {

// Bytes 0x80..0x9F of Windows-1252. The five the code page leaves undefined
// keep their own code point so that they come back as the same byte.
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

char16_t Character_Of(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControlBlock[byte - 0x80];
    return byte;
}

// The byte for one UTF-16 unit that is not a surrogate, or '?'.
char Byte_Of(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (std::size_t i = 0; i < HighControlBlock.size(); ++i)
        if (HighControlBlock[i] == unit)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QString To_QString(std::string_view cp1252)
{
    QString text;
    text.reserve(static_cast<qsizetype>(cp1252.size()));
    for (char c : cp1252)
        text.append(QChar(Character_Of(static_cast<unsigned char>(c))));
    return text;
}

std::string From_QString(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // One character outside the basic plane: one "?", not two.
            bytes.push_back('?');
            ++i;
        } else if (unit.isSurrogate()) {
            bytes.push_back('?');
        } else {
            bytes.push_back(Byte_Of(unit.unicode()));
        }
    }
    return bytes;
}

QString Path_To_QString(const std::string& path)
{
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

std::string Path_From_QString(const QString& path)
{
    const QByteArray utf8 = path.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

QString Message_To_QString(const std::string& text)
{
    const QString utf8 = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (utf8.toUtf8() == QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())))
        return utf8;
    return To_QString(text);
}

} // namespace grv

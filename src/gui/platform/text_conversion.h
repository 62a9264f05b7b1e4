// The one crossing between roster texts (Windows-1252 bytes) and QString,
// and between paths (UTF-8 on Linux) and QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace grv {

// Every byte maps to one character; the five bytes the code page leaves
// undefined (81, 8D, 8F, 90, 9D) map to U+0081.. so that they survive a round trip.
QString To_QString(std::string_view cp1252);

// A character the code page cannot hold becomes "?".
std::string From_QString(const QString& text);

// A message of our own names paths (UTF-8) and may quote roster texts (code
// page): a text that is valid UTF-8 reads as UTF-8, any other as the code page.
QString Message_To_QString(const std::string& text);

// Paths never pass through the code page.
QString Path_To_QString(const std::string& path);
std::string Path_From_QString(const QString& path);

} // namespace grv

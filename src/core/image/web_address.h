// The authors' web address, as every edition's signature texts and the About
// box show it: 17 characters, upper case.
#pragma once

#include <string>
#include <string_view>

namespace grv {

inline constexpr std::string_view WebAddress = "WWW.GRVKIT99.TEST";
static_assert(WebAddress.size() == 17);

// The 23-character line of the signature texts: three blanks on either side.
inline std::string Web_Address_Line()
{
    return "   " + std::string(WebAddress) + "   ";
}

} // namespace grv

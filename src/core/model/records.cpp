/*
 * Forces a year text to exactly four characters, cutting or blank-padding it.
 */
#include "model/records.h"

namespace grv {

std::string Fixed_Year(const std::string& value)
{
    std::string year = value.substr(0, 4);
    year.resize(4, ' ');
    return year;
}

} // namespace grv

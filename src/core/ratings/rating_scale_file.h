// The rating-scale file (.trs): "0001" and ten 26-byte position records.
#pragma once

#include "model/records.h"

#include <string>

namespace grv {

constexpr std::size_t RatingScaleFileSize = 264;

enum class ScaleLoadResult {
    Loaded,    // the ten records replaced the scale
    NotAScale, // wrong version, empty or too short: nothing changed
};

// Reads path into scale. Throws FileError when the file cannot be read; the
// file number of the original routine selects nothing and is not kept.
ScaleLoadResult Load_Rating_Scale(RatingScaleArray& scale, const std::string& path);

// The same over bytes in memory.
ScaleLoadResult Read_Rating_Scale_Bytes(RatingScaleArray& scale, const std::string& bytes);

std::string Rating_Scale_Bytes(const RatingScaleArray& scale);

// Writes the 264 bytes atomically; throws FileError.
void Save_Rating_Scale(const RatingScaleArray& scale, const std::string& path);

} // namespace grv

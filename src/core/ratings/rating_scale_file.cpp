/*
 * Reads and writes the rating-scale file: a four-byte version, then for each position every weight
 * followed by DepthA and DepthB. Each value is a little-endian 16-bit word that is read back as
 * signed. Load and Save wrap these byte forms in file reading and in atomic writing.
 */
#include "ratings/rating_scale_file.h"

#include "documents/file_io.h"
#include "model/byte_order.h"

#include <cstring>

namespace grv {
namespace {

constexpr char Version[4] = {'0', '0', '0', '1'};
constexpr std::size_t RecordSize = 26;

int16_t Get_Int16(const std::string& bytes, std::size_t at)
{
    return static_cast<int16_t>(Get_Word_Le(bytes, at));
}

void Put_Int16(std::string& bytes, int16_t value)
{
    Append_Word_Le(bytes, static_cast<uint16_t>(value));
}

} // namespace

ScaleLoadResult Read_Rating_Scale_Bytes(RatingScaleArray& scale, const std::string& bytes)
{
    // A short file would leave a half-read scale, so it counts as no scale at all.
    if (bytes.size() < RatingScaleFileSize || std::memcmp(bytes.data(), Version, 4) != 0)
        return ScaleLoadResult::NotAScale;
    std::size_t at = sizeof Version;
    for (RatingScaleRecord& record : scale) {
        for (int16_t& weight : record.Weight) {
            weight = Get_Int16(bytes, at);
            at += 2;
        }
        record.DepthA = Get_Int16(bytes, at);
        record.DepthB = Get_Int16(bytes, at + 2);
        at += 4;
    }
    return ScaleLoadResult::Loaded;
}

ScaleLoadResult Load_Rating_Scale(RatingScaleArray& scale, const std::string& path)
{
    // Only the first 264 bytes mean anything; whatever follows is never read.
    return Read_Rating_Scale_Bytes(scale, Read_File_Start(path, RatingScaleFileSize));
}

std::string Rating_Scale_Bytes(const RatingScaleArray& scale)
{
    // The version goes first and the records follow in array order, which is the layout the reader
    // expects.
    std::string bytes(Version, sizeof Version);
    bytes.reserve(RatingScaleFileSize);
    for (const RatingScaleRecord& record : scale) {
        for (const int16_t weight : record.Weight)
            Put_Int16(bytes, weight);
        Put_Int16(bytes, record.DepthA);
        Put_Int16(bytes, record.DepthB);
    }
    return bytes;
}

void Save_Rating_Scale(const RatingScaleArray& scale, const std::string& path)
{
    Write_File_Atomically(path, Rating_Scale_Bytes(scale));
}

// Ties the file size to the version plus one record of RecordSize bytes per position, so a change
// to either one fails the build.
static_assert(4 + PositionCount * RecordSize == RatingScaleFileSize);

} // namespace grv

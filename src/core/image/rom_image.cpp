#include "image/rom_image.h"

#include "documents/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace grv {
namespace {

std::string Hex_Offset(std::size_t offset)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%zX", offset);
    return buffer;
}

} // namespace

RomImage RomImage::Load(const std::string& path)
{
    try {
        return RomImage(Read_File_Bytes(path));
    } catch (const FileError& error) {
        throw ImageError(error.what());
    }
}

void RomImage::Save(const std::string& path) const
{
    try {
        Write_File_Atomically(path, Bytes_);
    } catch (const FileError& error) {
        throw ImageError(error.what());
    }
}

void RomImage::Save(const std::string& path, const std::string& asRead) const
{
    try {
        Replace_File_If_Unchanged(path, Bytes_, asRead);
    } catch (const FileChangedError&) {
        throw ImageError("The game image " + path +
                         " changed since it was read, by another program. The export was not "
                         "written, and the file stays as that program left it.");
    } catch (const FileError& error) {
        throw ImageError(error.what());
    }
}

void RomImage::Check_Range(std::size_t offset, std::size_t length) const
{
    if (offset > Bytes_.size() || length > Bytes_.size() - offset) {
        // The first byte asked for that the image lacks.
        const std::size_t wanted = offset > Bytes_.size() ? offset : Bytes_.size();
        throw ImageError("The game image has no byte at offset " + Hex_Offset(wanted) + " (it is " +
                         std::to_string(Bytes_.size()) +
                         " bytes long): it is damaged or of another edition.");
    }
}

uint8_t RomImage::Byte(std::size_t offset) const
{
    Check_Range(offset, 1);
    return static_cast<uint8_t>(Bytes_[offset]);
}

std::string RomImage::Read(std::size_t offset, std::size_t length) const
{
    Check_Range(offset, length);
    return Bytes_.substr(offset, length);
}

std::string_view RomImage::View(std::size_t offset, std::size_t length) const
{
    Check_Range(offset, length);
    return std::string_view(Bytes_).substr(offset, length);
}

uint16_t RomImage::Read_Word_Le(std::size_t offset) const
{
    Check_Range(offset, 2);
    return Get_Word_Le(Bytes_, offset);
}

uint16_t RomImage::Read_Word_Be(std::size_t offset) const
{
    Check_Range(offset, 2);
    return Get_Word_Be(Bytes_, offset);
}

uint32_t RomImage::Read_Long_Be(std::size_t offset) const
{
    Check_Range(offset, 4);
    return Get_Long_Be(Bytes_, offset);
}

void RomImage::Write(std::size_t offset, std::string_view bytes)
{
    Check_Range(offset, bytes.size());
    Bytes_.replace(offset, bytes.size(), bytes);
}

void RomImage::Write_Byte(std::size_t offset, uint8_t value)
{
    Check_Range(offset, 1);
    Bytes_[offset] = static_cast<char>(value);
}

void RomImage::Write_Word_Le(std::size_t offset, uint16_t value)
{
    Check_Range(offset, 2);
    std::string bytes;
    Append_Word_Le(bytes, value);
    Bytes_.replace(offset, 2, bytes);
}

void RomImage::Apply(const ImagePatch& patch)
{
    for (const ImagePatch::Change& change : patch.Changes())
        Check_Range(change.Offset, change.Bytes.size());
    patch.Check_Overlaps();
    for (const ImagePatch::Change& change : patch.Changes())
        Bytes_.replace(change.Offset, change.Bytes.size(), change.Bytes);
}

ImagePatch RomImage::Apply_Undoable(const ImagePatch& patch)
{
    for (const ImagePatch::Change& change : patch.Changes())
        Check_Range(change.Offset, change.Bytes.size());
    patch.Check_Overlaps();
    ImagePatch undo;
    for (const ImagePatch::Change& change : patch.Changes())
        undo.Write(change.Offset, Bytes_.substr(change.Offset, change.Bytes.size()), change.What);
    for (const ImagePatch::Change& change : patch.Changes())
        Bytes_.replace(change.Offset, change.Bytes.size(), change.Bytes);
    return undo;
}

void ImagePatch::Write(std::size_t offset, std::string bytes, std::string what)
{
    Changes_.push_back({offset, std::move(bytes), std::move(what)});
}

void ImagePatch::Write_Word_Le(std::size_t offset, uint16_t value, std::string what)
{
    std::string bytes;
    Append_Word_Le(bytes, value);
    Write(offset, std::move(bytes), std::move(what));
}

void ImagePatch::Write_Word_Be(std::size_t offset, uint16_t value, std::string what)
{
    std::string bytes;
    Append_Word_Be(bytes, value);
    Write(offset, std::move(bytes), std::move(what));
}

void ImagePatch::Write_Long_Be(std::size_t offset, uint32_t value, std::string what)
{
    std::string bytes;
    Append_Long_Be(bytes, value);
    Write(offset, std::move(bytes), std::move(what));
}

void ImagePatch::Protect(std::size_t offset, std::size_t length, std::string what)
{
    Protected_.push_back({offset, length, std::move(what)});
}

namespace {

bool Overlap(std::size_t a, std::size_t aLength, std::size_t b, std::size_t bLength)
{
    return aLength > 0 && bLength > 0 && a < b + bLength && b < a + aLength;
}

[[noreturn]] void Refuse_Overlap(const std::string& later, const std::string& earlier)
{
    throw ImageError("In the game image, " + later + " would be written over " + earlier +
                     ", where the image's pointers lead: the image is damaged or of another "
                     "edition.");
}

} // namespace

void ImagePatch::Check_Overlaps() const
{
    // The writes by offset, each checked against the one reaching furthest
    // among those before it.
    std::vector<std::size_t> order;
    order.reserve(Changes_.size());
    for (std::size_t k = 0; k < Changes_.size(); ++k)
        if (!Changes_[k].Bytes.empty())
            order.push_back(k);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return Changes_[a].Offset != Changes_[b].Offset ? Changes_[a].Offset < Changes_[b].Offset
                                                        : a < b;
    });
    std::size_t furthest = 0;
    std::size_t reach = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Change& change = Changes_[order[k]];
        if (k > 0 && change.Offset < reach) {
            const std::size_t a = std::max(order[k], furthest);
            const std::size_t b = std::min(order[k], furthest);
            Refuse_Overlap(Changes_[a].What, Changes_[b].What);
        }
        if (k == 0 || change.Offset + change.Bytes.size() > reach) {
            reach = change.Offset + change.Bytes.size();
            furthest = order[k];
        }
    }
    for (const Region& region : Protected_)
        for (const Change& change : Changes_)
            if (Overlap(change.Offset, change.Bytes.size(), region.Offset, region.Length))
                Refuse_Overlap(change.What, region.What);
}

void Check_Writable(const std::string& path)
{
    if (path.empty())
        throw ImageError("No game image was named.");
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            throw ImageError("The game image " + path + " does not exist.");
        throw ImageError("The game image " + path + " cannot be used: " + std::strerror(errno) +
                         ".");
    }
    try {
        Check_Replaceable(path);
    } catch (const FileError& refusal) {
        throw ImageError(refusal.what());
    }
}

} // namespace grv

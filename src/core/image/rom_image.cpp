/*
 * Holds a game image's bytes in memory, checks every read and write against their length, and
 * keeps what each write replaced so that saving can prove the file still holds the bytes first
 * loaded. ImagePatch gathers writes, each with a description, and regions no write may touch.
 * RomImage::Apply checks the ranges and overlaps of a whole patch before changing any byte, and
 * Apply_Undoable returns the patch that writes the replaced bytes back. Errors of the file layer
 * are rethrown as ImageError with their message.
 */
#include "image/rom_image.h"

#include "documents/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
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

// Clearing the kept changes makes the new bytes the ones Save_If_Unchanged expects to find in the
// file.
void RomImage::Refill(std::string_view bytes)
{
    Bytes_.assign(bytes);
    Replaced_.clear();
}

void RomImage::Save(const std::string& path) const
{
    try {
        Write_File_Atomically(path, Bytes_);
    } catch (const FileError& error) {
        throw ImageError(error.what());
    }
}

// holdsLoaded tells whether a chunk at an offset equals what the image held before any kept
// change; it rebuilds that from the current bytes by undoing the kept changes that meet the chunk.
void RomImage::Save_If_Unchanged(const std::string& path) const
{
    // The changes by place, so that each chunk finds the few it meets.
    std::vector<std::size_t> byOffset(Replaced_.size());
    std::size_t longest = 0;
    for (std::size_t k = 0; k < Replaced_.size(); ++k) {
        byOffset[k] = k;
        longest = std::max(longest, Replaced_[k].Bytes.size());
    }
    std::sort(byOffset.begin(), byOffset.end(), [this](std::size_t a, std::size_t b) {
        return Replaced_[a].Offset < Replaced_[b].Offset;
    });
    std::vector<std::size_t> met;
    std::string loaded;
    const auto holdsLoaded = [&](std::size_t offset, std::string_view chunk) {
        const std::size_t end = offset + chunk.size();
        // No change is longer than longest, so one starting before offset - longest cannot reach
        // the chunk, and the search starts there: with longest 4 and a chunk at 100, changes from
        // offset 96 on are looked at.
        const std::size_t from = offset > longest ? offset - longest : 0;
        auto k = std::lower_bound(byOffset.begin(), byOffset.end(), from,
                                  [this](std::size_t index, std::size_t value) {
                                      return Replaced_[index].Offset < value;
                                  });
        met.clear();
        // Of those, a change meets the chunk when it starts before the chunk's end and ends after
        // its start.
        for (; k != byOffset.end() && Replaced_[*k].Offset < end; ++k)
            if (Replaced_[*k].Offset + Replaced_[*k].Bytes.size() > offset)
                met.push_back(*k);
        const std::string_view now = std::string_view(Bytes_).substr(offset, chunk.size());
        if (met.empty())
            return now == chunk;
        // The chunk as loaded: the latest change undone first, so that where
        // changes overlap the earliest puts back what was loaded.
        loaded.assign(now);
        // Kept changes are in write order, so the highest index is the latest. Writing "A" and
        // then "B" over an original "x" at one offset keeps "x" and then "A"; undoing the latest
        // gives "A", and undoing the earliest then gives "x".
        std::sort(met.begin(), met.end(), std::greater<>());
        for (const std::size_t index : met) {
            const Replaced& r = Replaced_[index];
            const std::size_t first = std::max(r.Offset, offset);
            const std::size_t last = std::min(r.Offset + r.Bytes.size(), end);
            // Only the part of the change that falls inside the chunk is put back.
            loaded.replace(first - offset, last - first, r.Bytes, first - r.Offset, last - first);
        }
        return std::string_view(loaded) == chunk;
    };
    try {
        Replace_File_If_Unchanged(path, Bytes_, Bytes_.size(), holdsLoaded);
    } catch (const FileChangedError&) {
        throw ImageError("The game image " + path +
                         " changed since it was read, by another program. The export was not "
                         "written, and the file stays as that program left it.");
    } catch (const FileError& error) {
        throw ImageError(error.what());
    }
}

void RomImage::Keep_Replaced(std::size_t offset, std::size_t length)
{
    // An empty write keeps nothing, and Apply_Undoable counts on this when it pairs kept entries
    // with changes.
    if (length > 0)
        Replaced_.push_back({offset, Bytes_.substr(offset, length)});
}

void RomImage::Check_Range(std::size_t offset, std::size_t length) const
{
    // The test is length > size - offset, made only once offset <= size is known, so offset +
    // length can never overflow.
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
    Keep_Replaced(offset, bytes.size());
    Bytes_.replace(offset, bytes.size(), bytes);
}

void RomImage::Write_Byte(std::size_t offset, uint8_t value)
{
    Check_Range(offset, 1);
    Keep_Replaced(offset, 1);
    Bytes_[offset] = static_cast<char>(value);
}

void RomImage::Write_Word_Le(std::size_t offset, uint16_t value)
{
    Check_Range(offset, 2);
    std::string bytes;
    Append_Word_Le(bytes, value);
    Keep_Replaced(offset, 2);
    Bytes_.replace(offset, 2, bytes);
}

void RomImage::Apply(const ImagePatch& patch)
{
    // Every range and overlap is checked before the first byte changes, so a patch that throws
    // leaves both the bytes and the kept changes as they were.
    for (const ImagePatch::Change& change : patch.Changes())
        Check_Range(change.Offset, change.Bytes.size());
    patch.Check_Overlaps();
    for (const ImagePatch::Change& change : patch.Changes()) {
        Keep_Replaced(change.Offset, change.Bytes.size());
        Bytes_.replace(change.Offset, change.Bytes.size(), change.Bytes);
    }
}

ImagePatch RomImage::Apply_Undoable(const ImagePatch& patch)
{
    const std::size_t kept = Replaced_.size();
    Apply(patch);
    // Apply kept what each change that is not empty replaced, in order.
    ImagePatch undo;
    // The kept entries from kept on match the patch's non-empty changes one for one and in the
    // same order, and the undo writes each old text back under the same description.
    std::size_t k = kept;
    for (const ImagePatch::Change& change : patch.Changes())
        if (!change.Bytes.empty()) {
            undo.Write(change.Offset, Replaced_[k].Bytes, change.What);
            ++k;
        }
    return undo;
}

void ImagePatch::Write(std::size_t offset, std::string bytes, std::string what)
{
    // The change is only recorded here; its range and overlaps are checked when the patch is
    // applied.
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
    // This marks a region that no change of the patch may write over, and Check_Overlaps refuses
    // any change that does.
    Protected_.push_back({offset, length, std::move(what)});
}

namespace {

bool Overlap(std::size_t a, std::size_t aLength, std::size_t b, std::size_t bLength)
{
    // Ranges are half-open, so offset 4 length 2 and offset 6 length 2 do not overlap, and an
    // empty range overlaps nothing.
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
        // A change that starts before the furthest end seen so far overlaps the change that
        // reaches it: change 0 at 10 with 4 bytes reaches 14, so change 1 at 12 is refused and
        // named as written over change 0.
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
    // Refusals come in order: no name, then a path that does not exist, then one stat cannot read,
    // then whatever Check_Replaceable refuses.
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

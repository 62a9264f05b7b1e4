// A game image held whole in memory. Every read and write is checked against
// the end of the image, so a pointer of a damaged or foreign image gives an
// ImageError instead of a stray access. The file on disk changes only through
// Save, which replaces it atomically.
#pragma once

#include "model/byte_order.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace grv {

// A game image could not be read, written or patched; what() is a sentence a
// user can read.
class ImageError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class RomImage;

// Writes gathered for an image and made all at once by RomImage::Apply, so that
// a writer can refuse at any point before the image is touched. Each write
// and each protected region carries what it is ("the team-text pointer
// table"), so that a patch whose places come from a damaged image's pointers
// can be refused naming what would be spoilt.
class ImagePatch
{
  public:
    struct Change
    {
        std::size_t Offset = 0;
        std::string Bytes;
        std::string What;
    };
    struct Region
    {
        std::size_t Offset = 0;
        std::size_t Length = 0;
        std::string What;
    };

    void Write(std::size_t offset, std::string bytes, std::string what);
    void Write_Word_Le(std::size_t offset, uint16_t value, std::string what); // low byte first
    void Write_Word_Be(std::size_t offset, uint16_t value, std::string what); // high byte first
    void Write_Long_Be(std::size_t offset, uint32_t value,
                       std::string what); // 32 bits, high byte first
    // A region the edition reads but never writes: no write may reach it.
    void Protect(std::size_t offset, std::size_t length, std::string what);

    const std::vector<Change>& Changes() const { return Changes_; }
    const std::vector<Region>& Protected() const { return Protected_; }

    // Throws ImageError naming both when two writes share a byte or a write
    // reaches a protected region: a later write would spoil an earlier one,
    // so the image would not read back as written.
    void Check_Overlaps() const;

  private:
    std::vector<Change> Changes_;
    std::vector<Region> Protected_;
};

class RomImage
{
  public:
    RomImage() = default;
    explicit RomImage(std::string bytes) : Bytes_(std::move(bytes)) {}

    // The whole file; throws ImageError when it cannot be read.
    static RomImage Load(const std::string& path);

    // The image as if just loaded from bytes: what earlier changes replaced
    // is forgotten, and the buffer keeps its capacity, so that refilling an
    // image maps no fresh memory.
    void Refill(std::string_view bytes);

    // Replaces the file at path by the buffer through Write_File_Atomically;
    // throws ImageError, and the old file stays as it was.
    void Save(const std::string& path) const;
    // Save, but only while the file still holds the bytes this image was
    // loaded (or made, or last refilled) from; a file changed since then is
    // refused and left as it is. The file is compared in chunks with the
    // buffer and what the image's changes replaced, so no copy of a whole
    // image is made.
    void Save_If_Unchanged(const std::string& path) const;

    std::size_t Size() const { return Bytes_.size(); }
    const std::string& Bytes() const { return Bytes_; }

    // Throw ImageError when [offset, offset + length) is not inside the image.
    uint8_t Byte(std::size_t offset) const;
    std::string Read(std::size_t offset, std::size_t length) const;
    std::string_view View(std::size_t offset, std::size_t length) const; // valid until a change
    uint16_t Read_Word_Le(std::size_t offset) const;                     // low byte first
    uint16_t Read_Word_Be(std::size_t offset) const;                     // high byte first
    uint32_t Read_Long_Be(std::size_t offset) const;                     // 32 bits, high byte first

    void Write(std::size_t offset, std::string_view bytes);
    void Write_Byte(std::size_t offset, uint8_t value);
    void Write_Word_Le(std::size_t offset, uint16_t value);

    // Makes the changes once every one of them is known to lie inside the
    // image and none overlaps another or a protected region; otherwise throws
    // ImageError and changes nothing.
    void Apply(const ImagePatch& patch);

    // Apply, giving back the bytes the changes replaced as a patch that
    // undoes them: cheaper than a copy of a whole image kept for a refusal.
    ImagePatch Apply_Undoable(const ImagePatch& patch);

  private:
    void Check_Range(std::size_t offset, std::size_t length) const;
    // Keeps the bytes a write of [offset, offset + length) is about to replace.
    void Keep_Replaced(std::size_t offset, std::size_t length);

    std::string Bytes_;
    // What every change replaced, in the order made: the bytes as loaded are
    // the buffer with these put back, the earliest last.
    struct Replaced
    {
        std::size_t Offset = 0;
        std::string Bytes;
    };
    std::vector<Replaced> Replaced_;
};

// Throws ImageError when an export could not replace the existing file at
// path: a missing file, a folder, a read-only file, a file or folder without
// write access. Call it before the export wizard so that nothing is asked in
// vain.
void Check_Writable(const std::string& path);

} // namespace grv

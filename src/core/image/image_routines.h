// The byte, hexadecimal, pointer and text routines that every edition's
// reader and writer share: pointer forms, nibble pairs, BCD jersey numbers,
// the player text, Roster_Slot and the two centred texts. None of them
// touches an image file.
#pragma once

#include "model/records.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace grv {

// Two upper-case hex digits per byte, in byte order: 0x05 0xA2 -> "05A2".
void Bytes_To_Hex(std::string& text);

// One to four digits read as a 16-bit, five to eight as a 32-bit signed
// number; a negative value has 65536 added ("FFFF" -> 65535, "10000" ->
// 65536). Reading stops at the first character that is no hex digit; of a
// longer run only the last eight digits count. Empty gives 0.
int32_t Hex_To_Word(std::string_view text);

// "ABCD" -> "CDAB": a little-endian word's digits in big-endian order.
void Swap_Hex_Bytes(std::string& text);

// The file offset of a 16-bit little-endian pointer p (given as its two
// bytes, low byte first, or as its value): p - base, plus 65536 when negative.
int32_t Pointer_To_Offset(std::string_view twoBytes, int32_t base);
int32_t Pointer_To_Offset(uint16_t pointer, int32_t base);

// The high / low four bits of the first character's byte; 0 for an empty text.
int16_t Get_High_Nibble(std::string_view text);
int16_t Get_Low_Nibble(std::string_view text);

// Players per team N of an edition's image roster (30, 32 or 37); 0 for an
// edition without one.
int16_t Players_Per_Team(int16_t edition);

// The program slot 0..69 filled by player i of an edition's image roster; 0
// for an unknown edition or a negative i.
int16_t Roster_Slot(int16_t edition, long i);

// Jersey numbers as one BCD byte. A negative number is written as 0x00; a
// number above 99 does not fit and throws ImageError.
uint8_t Number_To_Bcd(int number);
// The byte's hex digits read as a decimal number up to the first letter:
// 0x12 -> 12, 0x1A -> 1, 0xA5 -> 0, 0x0B -> 0.
int16_t Bcd_To_Number(uint8_t byte);

// The byte high * 16 + low; a level outside 0..15 throws ImageError.
uint8_t Nibble_Pair(int high, int low);

// The number byte, FirstName lower-cased, LastName upper-cased.
std::string Make_Player_Text(const PlayerRecord& player);
// The reverse, for a text of at least its number byte: Number from byte 0,
// then everything before the first byte in A..Z (0x41..0x5A) is the first
// name, that byte and the rest the last name.
void Split_Player_Text(std::string_view text, PlayerRecord& player);

// Credits upper-cased and centred in blanks in a field of width characters
// (23 or 17), from 1-based position width / 2 + 1 - length / 2; a text of
// width characters or more gives its first width characters.
std::string Centred_Credits_Line(std::string_view credits, int width = 23);

// A schedule name (at most 13 characters; a longer one is cut) with "." made
// "\" and upper-cased, centred in 13 blanks from 1-based position
// floor(8 - length / 2).
std::string Centred_Schedule_Name(std::string_view name);

// The first width characters of text, padded with blanks on the right.
std::string Padded_Text(std::string_view text, std::size_t width);

} // namespace grv

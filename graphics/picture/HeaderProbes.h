// Image sizes read from file headers without decoding: JPEG, PNG, GIF, BMP, TIFF and icons.
#pragma once

#include <cstdint>
#include <string>

namespace graphics {

/// Size from the first baseline or progressive frame header; untouched when none is found.
/// A file that cannot be opened raises EFOpenError.
void GetJPGSize(const std::string &FileName, uint16_t &width, uint16_t &height);
/// Size from the image header (low 16 bits); untouched when the signature differs.
void GetPNGSize(const std::string &FileName, uint16_t &width, uint16_t &height);
/// Size of the first image descriptor; 0 x 0 when none or when the file cannot be opened.
void GetGIFSize(const std::string &FileName, uint16_t &width, uint16_t &height);
/// Size from the bitmap header (low 16 bits); untouched when it is not a bitmap.
void GetBMPSize(const std::string &FileName, uint16_t &width, uint16_t &height);
/// Size from the first directory of a little-endian TIFF; 0 x 0 when not found.
void GetTifSize(const std::string &FileName, uint16_t &width, uint16_t &height);
/// Size of the largest icon up to 128 x 128; 0 x 0 when none or unreadable.
void GetICOSize(const std::string &FileName, uint16_t &width, uint16_t &height);

} // namespace graphics

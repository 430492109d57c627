/*
 * Turns a cairo surface into PNG bytes entirely in memory, by way of two PNG files. cairo first
 * writes its own file into a buffer, then libpng decodes that into raw rows and encodes those rows
 * again with other storage settings. Callbacks stand in for file access on both sides, with the
 * buffer passed through as their context pointer. A failure at any stage ends in an empty result.
 */
#include "tools/assetgen/QuickPng.h"

#include <png.h>

#include <cstring>

namespace assetgen {

namespace {

struct Bytes {
    std::vector<uint8_t> data;
    // Moved only by readBytes; appending leaves it at 0, so a freshly filled buffer is read from
    // its start.
    std::size_t readAt = 0;
};

// cairo hands over the file in pieces, so each one is added behind the last.
cairo_status_t appendFromCairo(void* closure, const unsigned char* data, unsigned int length)
{
    auto* bytes = static_cast<Bytes*>(closure);
    bytes->data.insert(bytes->data.end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

void readBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* bytes = static_cast<Bytes*>(png_get_io_ptr(png));
    if (bytes->readAt + length > bytes->data.size()) {
        // png_error does not return: it jumps back to the setjmp in readRows, so the copy below
        // never runs past the buffer.
        png_error(png, "cairo's picture ends early");
    }
    std::memcpy(out, bytes->data.data() + bytes->readAt, length);
    bytes->readAt += length;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* bytes = static_cast<Bytes*>(png_get_io_ptr(png));
    bytes->data.insert(bytes->data.end(), data, data + length);
}

// Needed although it does nothing: given a null flush function, libpng would use its default,
// which treats the context pointer as a FILE.
void flushNothing(png_structp) {}

struct Rows {
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
    std::vector<uint8_t> pixels;
    std::size_t rowBytes = 0;
};

// The rows of cairo's file exactly as stored (no transformation); false for what we do not
// re-encode (palettes, interlacing), which cairo does not write anyway.
bool readRows(Bytes& file, Rows& rows)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Declared before the jump point, so that a libpng error jumping back leaves nothing unfreed.
    std::vector<png_bytep> pointers;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &file, readBytes);
    png_read_info(png, info);
    int interlace = 0;
    png_get_IHDR(png, info, &rows.width, &rows.height, &rows.bitDepth, &rows.colourType, &interlace, nullptr, nullptr);
    const bool plain = interlace == PNG_INTERLACE_NONE && rows.colourType != PNG_COLOR_TYPE_PALETTE;
    if (plain) {
        // Bytes in one stored row: 10 pixels of 8-bit RGB give 30, so row 2 starts at offset 60.
        rows.rowBytes = png_get_rowbytes(png, info);
        rows.pixels.resize(rows.rowBytes * rows.height);
        pointers.resize(rows.height);
        for (png_uint_32 y = 0; y < rows.height; ++y) {
            pointers[y] = rows.pixels.data() + rows.rowBytes * y;
        }
        png_read_image(png, pointers.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return plain;
}

bool writeRows(const Rows& rows, Bytes& file)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &file, appendBytes, flushNothing);
    png_set_IHDR(png, info, rows.width, rows.height, rows.bitDepth, rows.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Must be set before the first row is written; each row is then stored as its plain bytes.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < rows.height; ++y) {
        png_write_row(png, rows.pixels.data() + rows.rowBytes * y);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::vector<uint8_t> quickPngOf(cairo_surface_t* surface)
{
    // cairo's writer knows how its surfaces turn into PNG pixels (unpremultiplied, the colour
    // type chosen by their content); its rows are taken as they are and only stored anew.
    Bytes cairoFile;
    if (!surface || cairo_surface_write_to_png_stream(surface, appendFromCairo, &cairoFile) != CAIRO_STATUS_SUCCESS) {
        return {};
    }
    Rows rows;
    Bytes quick;
    // The order matters: writeRows needs the size, format and pixels that readRows fills in, and
    // is skipped when that fails.
    if (!readRows(cairoFile, rows) || !writeRows(rows, quick)) {
        return {};
    }
    // A member of a local is not moved implicitly, so std::move saves copying the whole file.
    return std::move(quick.data);
}

} // namespace assetgen

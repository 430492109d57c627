/*
 * Turns PNG bytes into premultiplied RGBA pixels through libpng's simplified API, and writes
 * straight RGBA back out as PNG. Loading from a file goes through the in-memory decoder, so both
 * share its checks. The decoder and the raw-pixel loader empty the image before looking at their
 * input and set size and pixels only on success, so the two agree even after a failure. The header
 * reader and the PNG writer are static and touch no image state.
 */
#include "stage/render/Image.h"

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"

#include <png.h>

#include <cstring>
#include <fstream>

namespace stage {

namespace {
// Twice the largest texture we make; a header claiming more is damaged or hostile, and trusting it
// would reserve gigabytes before the decoder finds out.
constexpr png_uint_32 kMaxSide = 8192;
} // namespace

bool Image::initWithFile(const std::string& path)
{
    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(path);
    return initWithPngData(bytes.data(), bytes.size());
}

bool Image::initWithPngData(const uint8_t* data, std::size_t size)
{
    mWidth = mHeight = 0;
    mData.clear();
    if (!data || size == 0) {
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        return false;
    }
    if (image.width > kMaxSide || image.height > kMaxSide) {
        logInfo("Image", "a picture of %u x %u pixels is larger than %u on a side; not read", image.width,
                image.height, kMaxSide);
        // The begin call left decoder state attached to the image, which leaks unless it is
        // released on this early return.
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(std::size_t(image.width) * image.height * 4);
    // Row stride 0 means tightly packed rows; no background colour is needed because the output
    // format keeps alpha.
    if (pixels.empty() || !png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Opaque pixels, most of a picture, stay as they are.
        unsigned a = pixels[i + 3];
        if (a == 255) {
            continue;
        }
        // Adding 127 rounds to nearest: a channel of 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100. Alpha 0 gives 0.
        for (int c = 0; c < 3; ++c) {
            pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * a + 127) / 255);
        }
    }
    mWidth = int(image.width);
    mHeight = int(image.height);
    mData = std::move(pixels);
    return true;
}

bool Image::readPngSize(const std::string& path, int& width, int& height)
{
    // The signature, then the header chunk: its length (13), "IHDR", the width and the height.
    constexpr std::size_t kHeaderBytes = 24;
    static const uint8_t kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    uint8_t header[kHeaderBytes];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), kHeaderBytes) || std::memcmp(header, kStart, sizeof kStart) != 0) {
        return false;
    }
    auto bigEndian = [&](std::size_t at) {
        // Each byte is widened to unsigned before shifting, since a high byte shifted by 24 could
        // overflow int. Bytes 0, 0, 4, 0 give 1024.
        return png_uint_32(header[at]) << 24 | png_uint_32(header[at + 1]) << 16 | png_uint_32(header[at + 2]) << 8 |
               png_uint_32(header[at + 3]);
    };
    const png_uint_32 w = bigEndian(16), h = bigEndian(20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        return false;
    }
    // The outputs are written only here, so a failed call leaves the caller's values untouched.
    width = int(w);
    height = int(h);
    return true;
}

std::vector<uint8_t> Image::takeData()
{
    mWidth = mHeight = 0;
    std::vector<uint8_t> data;
    data.swap(mData);
    return data;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height)
{
    mWidth = mHeight = 0;
    mData.clear();
    if (!rgba || width <= 0 || height <= 0) {
        return false;
    }
    // Copies the pixels, so the caller keeps its buffer, which must hold width × height × 4 bytes.
    // Widening first keeps the product out of int.
    mData.assign(rgba, rgba + std::size_t(width) * height * 4);
    mWidth = width;
    mHeight = height;
    return true;
}

bool Image::savePng(const std::string& path, const uint8_t* straightRgba, int width, int height)
{
    if (!straightRgba || width <= 0 || height <= 0) {
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, straightRgba, 0, nullptr) != 0;
}

} // namespace stage

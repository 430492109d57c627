#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stage {

/// A decoded picture: RGBA, rows top to bottom, colour premultiplied by alpha (what the
/// backends blend with). Only PNG is read, as every asset of the game is a PNG.
class Image {
public:
    /// Reads a PNG file (an absolute path); false and an empty image when it cannot be read.
    bool initWithFile(const std::string& path);
    /// Decodes PNG bytes in memory; false and an empty image when they are not a PNG.
    bool initWithPngData(const uint8_t* data, std::size_t size);
    /// The size a PNG file's header gives, without decoding it; false when the file is missing or
    /// does not begin as a PNG (its pixels may still prove damaged when it is decoded).
    static bool readPngSize(const std::string& path, int& width, int& height);
    /// Takes premultiplied pixels as they are.
    bool initWithRawData(const uint8_t* rgba, int width, int height);

    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    const std::vector<uint8_t>& getData() const { return mData; }
    bool isEmpty() const { return mData.empty(); }
    /// Hands the pixels over, leaving the image empty.
    std::vector<uint8_t> takeData();

    /// Writes straight (not premultiplied) RGBA rows top to bottom as a PNG; false on failure.
    static bool savePng(const std::string& path, const uint8_t* straightRgba, int width, int height);

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<uint8_t> mData;
};

} // namespace stage

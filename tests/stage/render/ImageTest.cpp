#include "stage/render/Image.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace stage;

namespace {

uint32_t crc32(const uint8_t* data, std::size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(uint8_t(value >> shift));
    }
}

void putChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> chunk(type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    putBigEndian(png, uint32_t(data.size()));
    png.insert(png.end(), chunk.begin(), chunk.end());
    putBigEndian(png, crc32(chunk.data(), chunk.size()));
}

// A well-formed header claiming a picture of the given size, then the start of its pixel data
// and nothing more: a damaged file.
std::vector<uint8_t> truncatedPng(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlace
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", {0x78, 0x9C, 0x01, 0x02});
    return png;
}

} // namespace

TEST(Image, AHeaderClaimingAHugePictureIsRefusedBeforeAnythingIsReserved)
{
    std::vector<uint8_t> png = truncatedPng(30000, 30000);
    // In a child with a small address space: reserving the 3.6 GB the header claims would abort it.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{1u << 30, 1u << 30};
        setrlimit(RLIMIT_AS, &limit);
        Image image;
        _exit(image.initWithPngData(png.data(), png.size()) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died reading the header";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Image, ATruncatedPictureIsRefused)
{
    std::vector<uint8_t> png = truncatedPng(4, 4);
    Image image;
    EXPECT_FALSE(image.initWithPngData(png.data(), png.size()));
    EXPECT_EQ(image.getWidth(), 0);
}

// The size is read from the header alone; what does not begin as a PNG gives none.
TEST(Image, TheSizeComesFromTheHeaderAlone)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes; // empty: no file
        bool read;
        int width, height;
    };
    const std::vector<uint8_t> sound = truncatedPng(3, 5);
    const std::vector<uint8_t> cut(sound.begin(), sound.begin() + 20);
    std::vector<uint8_t> notPng = sound;
    notPng[12] = 'X'; // the first chunk is no header
    const Case cases[] = {
        {"damaged past the header", sound, true, 3, 5},
        {"missing", {}, false, 0, 0},
        {"cut inside the header", cut, false, 0, 0},
        {"first chunk not a header", notPng, false, 0, 0},
        {"no pixels", truncatedPng(0, 5), false, 0, 0},
        {"too large", truncatedPng(30000, 5), false, 0, 0},
    };
    stage::test::TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.path() + c.name + ".png";
        if (!c.bytes.empty()) {
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size());
        }
        int width = 0, height = 0;
        EXPECT_EQ(Image::readPngSize(path, width, height), c.read) << c.name;
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
    }
}

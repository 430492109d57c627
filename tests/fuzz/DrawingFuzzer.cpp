// libFuzzer target for the drawing path: raw triangles (any coordinates, clips, blend modes and
// indices) sent to the headless backend, and particle and bitmap-font files parsed and drawn
// through the renderer, also under huge transforms. The first byte picks which. Beyond "no
// crash" and no access outside the frame (AddressSanitizer), every finished pixel must be
// premultiplied colour: no channel above its alpha, which stray writes would soon break.

#include "stage/render/SoftwareRasterizer.h"
#include "stage/base/AutoreleasePool.h"
#include "stage/io/FileUtils.h"
#include "stage/render/BitmapFont.h"
#include "stage/render/Image.h"
#include "stage/render/Renderer.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/ParticleSystem.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace stage;

namespace {

// Big enough that frames are shared out in bands to the helper threads.
constexpr int kSize = 128;

std::string sFolder;

void check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

void checkFrame(const SoftwareRasterizer& backend)
{
    const uint32_t* pixels = backend.getFramePixels();
    check(pixels != nullptr);
    for (int k = 0; k < kSize * kSize; ++k) {
        uint32_t alpha = pixels[k] >> 24;
        check((pixels[k] & 0xFF) <= alpha && ((pixels[k] >> 8) & 0xFF) <= alpha && ((pixels[k] >> 16) & 0xFF) <= alpha);
    }
}

/// Reads the input front to back; past its end every read gives zeros.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : mData(data), mSize(size) {}
    bool done() const { return mOffset >= mSize; }
    uint8_t byte() { return mOffset < mSize ? mData[mOffset++] : 0; }
    float number()
    {
        uint8_t bytes[4] = {byte(), byte(), byte(), byte()};
        float value;
        std::memcpy(&value, bytes, 4);
        return value;
    }
    Vertex vertex()
    {
        Vertex v;
        v.x = number();
        v.y = number();
        v.u = number();
        v.v = number();
        v.color = Color4B{byte(), byte(), byte(), byte()};
        return v;
    }

private:
    const uint8_t* mData;
    size_t mSize;
    size_t mOffset = 0;
};

void fuzzTriangles(Reader& in)
{
    SoftwareRasterizer backend(kSize, kSize);
    const uint8_t texels[2 * 2 * 4] = {255, 0, 0, 255, 0, 128, 0, 128, 0, 0, 0, 0, 40, 40, 40, 255};
    BackendTexture* textures[3] = {nullptr, backend.createTexture(2, 2, texels), backend.createTexture(1, 1, texels)};
    backend.beginFrame(Color4B{10, 20, 30, 255});
    for (int call = 0; call < 64 && !in.done(); ++call) {
        uint8_t op = in.byte();
        switch (op % 4) {
        case 0: {
            Rect clip(in.number(), in.number(), in.number(), in.number());
            backend.setClipRect(op & 4 ? nullptr : &clip);
            break;
        }
        case 1:
            backend.setBlendMode(op & 4 ? BlendMode::kAdditive : BlendMode::kNormal);
            break;
        case 2: {
            // Up to eight corners and as many index triples, any index allowed.
            const int corners = 1 + (op >> 2) % 8;
            std::vector<Vertex> vertices;
            for (int k = 0; k < corners; ++k) {
                vertices.push_back(in.vertex());
            }
            std::vector<uint16_t> indices;
            for (int k = 0; k < 3 * corners; ++k) {
                indices.push_back(in.byte() % (corners + 1));
            }
            backend.drawTriangles(textures[(op >> 5) % 3], vertices.data(), corners, indices.data(), int(indices.size()));
            break;
        }
        case 3: {
            // A quad through the renderer, under any transform.
            Renderer renderer(backend);
            AffineTransform transform{in.number(), in.number(), in.number(), in.number(), in.number(), in.number()};
            Rect rect(in.number(), in.number(), in.number(), in.number());
            renderer.drawSolidRect(transform, rect, Color4B{in.byte(), in.byte(), in.byte(), in.byte()});
            break;
        }
        }
    }
    backend.endFrame();
    checkFrame(backend);
    for (BackendTexture* texture : textures) {
        if (texture) {
            backend.destroyTexture(texture);
        }
    }
}

// Draws `node` for a few frames, at its own size and blown up far beyond the frame.
void drawFrames(Node* node, bool update)
{
    SoftwareRasterizer backend(kSize, kSize);
    for (float scale : {1.0f, 0.5f, 1e7f, 3e38f}) {
        if (update) {
            node->update(0.2f);
        }
        node->setScale(scale);
        backend.beginFrame(Color4B{0, 0, 0, 255});
        {
            Renderer renderer(backend);
            node->visit(renderer, AffineTransform::identity(), 255, Color3B{255, 255, 255});
        }
        backend.endFrame();
        checkFrame(backend);
    }
    node->cleanup();
}

void fuzzParticles(const std::string& text)
{
    std::string path = sFolder + "fuzz.plist";
    check(FileUtils::getInstance()->writeStringToFile(text, path));
    if (ParticleSystem* system = ParticleSystem::create(path)) {
        system->setPosition(kSize / 2, kSize / 2);
        drawFrames(system, true);
    }
}

void fuzzBitmapFont(const std::string& text)
{
    std::string path = sFolder + "fuzz.fnt";
    check(FileUtils::getInstance()->writeStringToFile(text, path));
    BitmapFont::purgeCache();
    if (LabelBMFont* label = LabelBMFont::create("AB BA\nЖ 0", path)) {
        label->setPosition(4, kSize / 2);
        drawFrames(label, false);
    }
}

void writePicture(const std::string& name, int width, int height)
{
    std::vector<uint8_t> rgba(std::size_t(width) * height * 4);
    for (std::size_t k = 0; k < rgba.size(); ++k) {
        rgba[k] = uint8_t(k * 37 % 251);
    }
    check(Image::savePng(sFolder + name, rgba.data(), width, height));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char folder[] = "/tmp/brimfrost-drawing-fuzz-XXXXXX";
    if (!mkdtemp(folder)) {
        std::abort();
    }
    sFolder = std::string(folder) + "/";
    FileUtils::getInstance()->setWritablePath(sFolder);
    // The pictures the seeds name, as a particle texture and a font page.
    writePicture("particle.png", 16, 16);
    writePicture("small.png", 64, 32);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Reader in(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        fuzzTriangles(in);
        break;
    case 1:
        fuzzParticles(text);
        break;
    case 2:
        fuzzBitmapFont(text);
        break;
    }
    AutoreleasePool::current().drain();
    TextureCache::getInstance()->removeAllTextures();
    return 0;
}

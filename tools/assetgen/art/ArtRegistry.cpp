#include "tools/assetgen/art/ArtRegistry.h"

#include <cstdio>
#include <cstdlib>

namespace assetgen {

namespace {

// A function-local static: art files register from static initialisers in any order.
std::vector<PictureSpec>& registry()
{
    static std::vector<PictureSpec> sPictures;
    return sPictures;
}

} // namespace

void addPicture(PictureSpec spec)
{
    for (const PictureSpec& known : registry()) {
        if (known.name == spec.name && known.atlas == spec.atlas) {
            // Two art files drawing the same picture is a mistake to clean up, not a reason to
            // leave the game without its assets: the first one stays.
            std::fprintf(stderr, "assetgen: picture \"%s\" (atlas \"%s\") is registered twice; "
                                 "the second is ignored: remove one of them\n",
                spec.name.c_str(), spec.atlas.c_str());
            return;
        }
    }
    if (spec.width <= 0 || spec.height <= 0 || !spec.draw) {
        std::fprintf(stderr, "assetgen: picture \"%s\" needs a positive size and a draw function\n",
            spec.name.c_str());
        std::exit(2);
    }
    registry().push_back(std::move(spec));
}

const std::vector<PictureSpec>& allPictures()
{
    return registry();
}

const PictureSpec* findPicture(const std::string& name)
{
    for (const PictureSpec& picture : registry()) {
        if (picture.name == name) {
            return &picture;
        }
    }
    return nullptr;
}

} // namespace assetgen

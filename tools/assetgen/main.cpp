// assetgen: makes the game's asset folder (pictures, atlases, flags, bitmap fonts, particles,
// sounds, language files) from the art code and the sources under assets/.
//
//   assetgen --out DIR [--sources DIR] [--flags DIR] [--fonts DIR]
//   assetgen --contact-sheet DIR      review sheets of every picture and of the nations' kits
//   assetgen --icons DIR              the application icon at every size, for the desktop and the web

#include "tools/assetgen/AppIcons.h"
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Flags.h"
#include "tools/assetgen/Languages.h"
#include "tools/assetgen/BitmapFonts.h"
#include "tools/assetgen/OutputFolder.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/KitsFile.h"
#include "tools/assetgen/Particles.h"
#include "tools/assetgen/PictureSet.h"
#include "tools/assetgen/sound/Sounds.h"

#include "stage/base/Log.h"

#include <cstdio>
#include <string>

namespace {

struct Options {
    std::string out;
    std::string contactSheet;
    std::string icons;
    std::string sources = ASSETGEN_SOURCE_DIR;
    std::string flags = ASSETGEN_FLAG_DIR;
    std::string fonts = ASSETGEN_FONT_DIR;
};

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string* target = arg == "--out"             ? &options.out
                              : arg == "--contact-sheet" ? &options.contactSheet
                              : arg == "--icons"         ? &options.icons
                              : arg == "--sources"       ? &options.sources
                              : arg == "--flags"         ? &options.flags
                              : arg == "--fonts"         ? &options.fonts
                                                         : nullptr;
        if (!target || i + 1 >= argc) {
            return false;
        }
        *target = argv[++i];
    }
    return !options.out.empty() || !options.contactSheet.empty() || !options.icons.empty();
}

int generate(const Options& options)
{
    using namespace assetgen;
    if (!haveFonts(options.fonts)) {
        return 1;
    }
    OutputFolder out(options.out);
    if (!out.isUsable()) {
        return 1;
    }
    PictureSet pictures;
    std::vector<std::function<void()>> tasks;
    // The music is the longest job by far; it goes first so that everything else fills in
    // around it.
    addSoundTasks(out, tasks);
    addFontTasks(out, options.fonts, tasks);
    pictures.addRenderTasks(tasks);
    runParallel(tasks);

    bool ok = pictures.write(out);
    ok = writeParticles(out) && ok;
    ok = writeKits(out) && ok;
    ok = copyLanguages(out, options.sources) && ok;
    ok = copyBundledFonts(out, options.fonts) && ok;
    ok = !out.hadErrors() && ok;

    reportMissing(out, readCatalogue(std::filesystem::path(options.sources) / "catalogue.txt"));
    out.finish();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
            "usage: assetgen --out DIR [--sources DIR] [--flags DIR] [--fonts DIR]\n"
            "       assetgen --contact-sheet DIR [--flags DIR]\n"
            "       assetgen --icons DIR\n");
        return 2;
    }
    if (!options.icons.empty()) {
        assetgen::OutputFolder out(options.icons);
        bool ok = out.isUsable() && assetgen::writeAppIcons(out);
        out.finish();
        return ok ? 0 : 1;
    }
    // Without its inputs the run stops at once with one line, rather than a long list of
    // missing assets and a half-made folder.
    if (!assetgen::registerFlagPictures(options.flags)) {
        return 1;
    }
    if (!options.contactSheet.empty()) {
        return assetgen::writeContactSheets(options.contactSheet) ? 0 : 1;
    }
    return generate(options);
}

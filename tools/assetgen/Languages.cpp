/*
 * Copies one language file per listed code into the output folder; the copy stands before `&& ok`,
 * so a failure does not skip the remaining languages.
 */
#include "tools/assetgen/Languages.h"

#include <string>

namespace assetgen {

namespace {
constexpr const char* kLanguageCodes[] = {"en", "ru", "fi"};
} // namespace

bool copyLanguages(OutputFolder& out, const std::filesystem::path& sources)
{
    bool ok = true;
    for (const char* code : kLanguageCodes) {
        std::string name = std::string(code) + ".plist";
        ok = out.copyFile(sources / "lang" / name, name) && ok;
    }
    return ok;
}

} // namespace assetgen

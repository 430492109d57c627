/*
 * Turns a text font description, made of lines with a tag and key=value pairs, into line metrics,
 * a page image path, glyphs and kernings. load() is the cached way in: it fetches the text, hands
 * it to parse() and keeps the font under its file name. parse() stops at the first bad line it
 * recognises, returning null with the reason in error, and passes over unknown tags. A finished
 * font is shared as const, and findGlyph() and getKerning() only look things up in it.
 */
#include "stage/render/BitmapFont.h"

#include "stage/io/FileUtils.h"

#include <charconv>
#include <sstream>
#include <unordered_map>

namespace stage {

namespace {

// The key=value pairs of one line; values may be quoted (and then hold blanks).
std::unordered_map<std::string, std::string> readPairs(const std::string& line, std::size_t start)
{
    std::unordered_map<std::string, std::string> pairs;
    std::size_t i = start;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        // After trailing blanks i equals the line's length, the search finds nothing and the loop
        // ends.
        std::size_t equals = line.find('=', i);
        if (equals == std::string::npos) {
            break;
        }
        std::string key = line.substr(i, equals - i);
        std::size_t valueStart = equals + 1;
        std::string value;
        if (valueStart < line.size() && line[valueStart] == '"') {
            std::size_t close = line.find('"', valueStart + 1);
            // An unclosed quote takes the rest of the line; i then lies past the end, which stops
            // the loop.
            if (close == std::string::npos) {
                close = line.size();
            }
            value = line.substr(valueStart + 1, close - valueStart - 1);
            i = close + 1;
        } else {
            // The carriage return counts as a blank because getline removes only the line feed;
            // otherwise the last number of a CRLF line would fail in readNumber().
            std::size_t end = line.find_first_of(" \t\r", valueStart);
            if (end == std::string::npos) {
                end = line.size();
            }
            value = line.substr(valueStart, end - valueStart);
            i = end;
        }
        // A repeated key keeps its last value. The text face="My Font" size=32 gives "My Font" and
        // "32".
        pairs[key] = value;
    }
    return pairs;
}

bool readNumber(const std::unordered_map<std::string, std::string>& pairs, const char* key, long& out)
{
    auto found = pairs.find(key);
    if (found == pairs.end()) {
        return false;
    }
    const std::string& text = found->second;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole value must be one decimal integer: "1.5", "+3", "12px" and an empty value are
    // refused. Since "12px" still leaves 12 in out, use out only when the result is true.
    return error == std::errc() && end == text.data() + text.size();
}

// Keeps the slash so that a name can be appended: "fonts/menu.fnt" gives "fonts/", and "menu.fnt"
// gives "".
std::string folderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::map<std::string, std::shared_ptr<const BitmapFont>>& cache()
{
    // Built on first use, so it exists even when another static object's constructor loads a font.
    static std::map<std::string, std::shared_ptr<const BitmapFont>> sCache;
    return sCache;
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::parse(const std::string& text, const std::string& fontFile,
                                                    std::string& error)
{
    auto font = std::make_shared<BitmapFont>();
    bool haveCommon = false;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::size_t tagEnd = line.find_first_of(" \t\r");
        std::string tag = line.substr(0, tagEnd);
        // Skips blank lines, lines that start with a blank (their tag is empty) and lines of a
        // single word.
        if (tag.empty() || tagEnd == std::string::npos) {
            continue;
        }
        auto pairs = readPairs(line, tagEnd);
        if (tag == "common") {
            long lineHeight = 0;
            long base = 0;
            long pages = 1;
            if (!readNumber(pairs, "lineHeight", lineHeight) || !readNumber(pairs, "base", base) || lineHeight <= 0) {
                error = "line " + std::to_string(lineNumber) + ": common needs a positive lineHeight and a base";
                return nullptr;
            }
            // A common line without a readable page count passes as a font of one page.
            if (readNumber(pairs, "pages", pages) && pages != 1) {
                error = "only fonts of one page are supported, this one has " + std::to_string(pages);
                return nullptr;
            }
            font->mLineHeight = static_cast<float>(lineHeight);
            font->mBase = static_cast<float>(base);
            haveCommon = true;
        } else if (tag == "page") {
            auto file = pairs.find("file");
            if (file == pairs.end() || file->second.empty()) {
                error = "line " + std::to_string(lineNumber) + ": page without a file";
                return nullptr;
            }
            // The image name is taken relative to the font file: "menu.png" in "fonts/menu.fnt"
            // gives "fonts/menu.png".
            font->mPageFile = folderOf(fontFile) + file->second;
        } else if (tag == "char") {
            // These start uninitialised; the || chain below compares id, width and height only
            // after all eight were read. Zero sizes are allowed, so a space can have an advance
            // and no picture, and offsets may be negative.
            long id, x, y, width, height, xOffset, yOffset, xAdvance;
            if (!readNumber(pairs, "id", id) || !readNumber(pairs, "x", x) || !readNumber(pairs, "y", y) ||
                !readNumber(pairs, "width", width) || !readNumber(pairs, "height", height) ||
                !readNumber(pairs, "xoffset", xOffset) || !readNumber(pairs, "yoffset", yOffset) ||
                !readNumber(pairs, "xadvance", xAdvance) || id < 0 || width < 0 || height < 0) {
                error = "line " + std::to_string(lineNumber) + ": malformed char";
                return nullptr;
            }
            BitmapGlyph glyph;
            glyph.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                              static_cast<float>(height));
            glyph.xOffset = static_cast<float>(xOffset);
            glyph.yOffset = static_cast<float>(yOffset);
            glyph.xAdvance = static_cast<float>(xAdvance);
            // A later line with the same id replaces the earlier glyph.
            font->mGlyphs[static_cast<char32_t>(id)] = glyph;
        } else if (tag == "kerning") {
            long first, second, amount;
            if (!readNumber(pairs, "first", first) || !readNumber(pairs, "second", second) ||
                !readNumber(pairs, "amount", amount)) {
                error = "line " + std::to_string(lineNumber) + ": malformed kerning";
                return nullptr;
            }
            // The pair is ordered: an amount for A then V says nothing about V then A.
            font->mKernings[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] =
                static_cast<float>(amount);
        }
    }
    // Completeness is checked after the last line, so the lines may come in any order. Kerning
    // lines are optional.
    if (!haveCommon) {
        error = "no common line";
        return nullptr;
    }
    if (font->mPageFile.empty()) {
        error = "no page line";
        return nullptr;
    }
    if (font->mGlyphs.empty()) {
        error = "no char lines";
        return nullptr;
    }
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& fontFile, std::string& error)
{
    auto found = cache().find(fontFile);
    if (found != cache().end()) {
        // A hit leaves error as the caller passed it; test the returned pointer, not the text.
        return found->second;
    }
    std::string text = FileUtils::getInstance()->getStringFromFile(fontFile);
    if (text.empty()) {
        error = "missing or empty file";
        return nullptr;
    }
    auto font = parse(text, fontFile, error);
    // Failures are not cached, so a later call reads the file again.
    if (font) {
        cache().emplace(fontFile, font);
    }
    return font;
}

void BitmapFont::purgeCache()
{
    // Fonts still held by a shared_ptr live on; the next load() of the same name builds a separate
    // object.
    cache().clear();
}

const BitmapGlyph* BitmapFont::findGlyph(char32_t character) const
{
    auto found = mGlyphs.find(character);
    // The pointer leads into the font's own map, so the caller must keep the font alive while
    // using it.
    return found == mGlyphs.end() ? nullptr : &found->second;
}

float BitmapFont::getKerning(char32_t first, char32_t second) const
{
    auto found = mKernings.find({first, second});
    // A pair without a kerning line gets 0, so the result can be added to an advance without a
    // check.
    return found == mKernings.end() ? 0 : found->second;
}

} // namespace stage

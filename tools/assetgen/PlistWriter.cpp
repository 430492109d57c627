/*
 * Appends a property list line by line to one string, indented by the current dictionary depth.
 * beginDict and endDict move that depth and must balance, and inside a dictionary each key comes
 * just before its value. The constructor writes the header and finish adds the closing tag, so
 * finish is called once, at the end.
 */
#include "tools/assetgen/PlistWriter.h"

#include <cassert>
#include <cstdio>

namespace assetgen {

std::string escapeXml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the & of an entity already written is not escaped again.
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

PlistWriter::PlistWriter()
{
    mText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">\n";
}

void PlistWriter::line(const std::string& text)
{
    mText.append(static_cast<std::size_t>(mDepth) * 2, ' ');
    mText += text;
    mText += '\n';
}

void PlistWriter::beginDict()
{
    line("<dict>");
    ++mDepth;
}

void PlistWriter::endDict()
{
    assert(mDepth > 0 && "endDict without beginDict: balance the dictionaries");
    // Lowered first so that the closing tag lines up with its opening one.
    --mDepth;
    line("</dict>");
}

void PlistWriter::key(const std::string& name)
{
    line("<key>" + escapeXml(name) + "</key>");
}

void PlistWriter::string(const std::string& value)
{
    line("<string>" + escapeXml(value) + "</string>");
}

void PlistWriter::integer(long value)
{
    line("<integer>" + std::to_string(value) + "</integer>");
}

void PlistWriter::real(double value)
{
    char text[64];
    // Six significant digits: 1234567 is written as 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", value);
    line(std::string("<real>") + text + "</real>");
}

void PlistWriter::boolean(bool value)
{
    line(value ? "<true/>" : "<false/>");
}

std::string PlistWriter::finish()
{
    assert(mDepth == 0 && "finish with an open dictionary: call endDict first");
    mText += "</plist>\n";
    return mText;
}

} // namespace assetgen

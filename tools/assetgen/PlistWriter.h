#pragma once

#include <string>

namespace assetgen {

/// Builds the text of an XML property list, the format the engine's reader takes for atlases,
/// particle files and language files. Keys and strings are escaped.
class PlistWriter {
public:
    PlistWriter();

    void beginDict();
    void endDict();
    void key(const std::string& name);
    void string(const std::string& value);
    void integer(long value);
    void real(double value);
    void boolean(bool value);

    /// The finished document; the writer must not be used after it.
    std::string finish();

private:
    void line(const std::string& text);

    std::string mText;
    int mDepth = 0;
};

/// Text with &, < and > written as XML entities.
std::string escapeXml(const std::string& text);

} // namespace assetgen

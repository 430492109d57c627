/*
 * Converts XML property lists into a tree of Value objects. pugixml builds the document, then
 * readValue picks a reader by element name and recurses through readDict and readArray for the
 * containers. The first bad element makes every level return false, so a partly read tree is never
 * handed out; the reason goes to the log. The dictionary functions build on parse and add the root
 * type check and the file lookup.
 */
#include "stage/io/PropertyList.h"

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace stage {

namespace {

const char* kTag = "PropertyList";
// Deeper nesting than any of our files has; stops a hostile file from exhausting the stack.
constexpr int kMaxDepth = 128;

// Declared ahead because it and the two container readers call each other.
bool readValue(const pugi::xml_node& node, int depth, Value& out);

// Reads alternating key and value elements, and sets out only once the whole dictionary has been
// read.
bool readDict(const pugi::xml_node& node, int depth, Value& out)
{
    ValueMap map;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (std::strcmp(child.name(), "key") != 0) {
            logInfo(kTag, "expected <key> in <dict>, found <%s>", child.name());
            return false;
        }
        std::string key = child.text().get();
        pugi::xml_node valueNode = child.next_sibling();
        // Text or comments between a key and its value are stepped over.
        while (valueNode && valueNode.type() != pugi::node_element) {
            valueNode = valueNode.next_sibling();
        }
        if (!valueNode) {
            logInfo(kTag, "key \"%s\" has no value", key.c_str());
            return false;
        }
        Value value;
        if (!readValue(valueNode, depth + 1, value)) {
            return false;
        }
        // When a key occurs twice, the later value replaces the earlier one.
        map[key] = std::move(value);
        // Continues from the value, so the loop's own step lands on the next key; otherwise the
        // value element would be taken for a key and rejected.
        child = valueNode;
    }
    out = Value(std::move(map));
    return true;
}

bool readArray(const pugi::xml_node& node, int depth, Value& out)
{
    ValueVector vector;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        Value value;
        if (!readValue(child, depth + 1, value)) {
            return false;
        }
        vector.push_back(std::move(value));
    }
    out = Value(std::move(vector));
    return true;
}

bool readValue(const pugi::xml_node& node, int depth, Value& out)
{
    // The root value has depth 0 and each container adds one, so depth 128 is still read and 129
    // is refused.
    if (depth > kMaxDepth) {
        logInfo(kTag, "nesting deeper than %d levels", kMaxDepth);
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
        return readDict(node, depth, out);
    }
    if (std::strcmp(name, "array") == 0) {
        return readArray(node, depth, out);
    }
    if (std::strcmp(name, "string") == 0) {
        out = Value(std::string(node.text().get()));
        return true;
    }
    if (std::strcmp(name, "integer") == 0) {
        // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
        // reject a good number.
        errno = 0;
        const char* text = node.text().get();
        char* end = nullptr;
        long long number = std::strtoll(text, &end, 10);
        // When no digits were found, as in "abc" or an empty element, end still equals text.
        if (end == text || errno == ERANGE) {
            logInfo(kTag, "bad <integer> \"%s\"", text);
            return false;
        }
        out = Value(number);
        return true;
    }
    if (std::strcmp(name, "real") == 0) {
        const char* text = node.text().get();
        char* end = nullptr;
        double number = std::strtod(text, &end);
        if (end == text) {
            logInfo(kTag, "bad <real> \"%s\"", text);
            return false;
        }
        out = Value(number);
        return true;
    }
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        // Only "true" and "false" get this far, so the first letter decides.
        out = Value(name[0] == 't');
        return true;
    }
    // An unknown element fails the whole document rather than being skipped.
    logInfo(kTag, "unsupported element <%s>", name);
    return false;
}

} // namespace

namespace PropertyList {

Value parse(const std::string& xml)
{
    pugi::xml_document document;
    // load_buffer parses its own copy, so the caller's string is left untouched.
    pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        logInfo(kTag, "not a property list: %s at offset %td", result.description(), result.offset);
        return {};
    }
    pugi::xml_node root = document.child("plist");
    if (!root) {
        logInfo(kTag, "no <plist> element");
        return {};
    }
    pugi::xml_node first = root.first_child();
    while (first && first.type() != pugi::node_element) {
        first = first.next_sibling();
    }
    if (!first) {
        logInfo(kTag, "empty <plist>");
        return {};
    }
    Value value;
    // Only the first element under the root is read; any siblings after it are ignored.
    if (!readValue(first, 0, value)) {
        return {};
    }
    return value;
}

ValueMap parseDictionary(const std::string& xml)
{
    Value root = parse(xml);
    // A null root is left out of this check because parse has already logged why it failed.
    if (!root.isNull() && root.getType() != Value::Type::kMap) {
        logInfo(kTag, "the root is not a <dict>");
    }
    return root.asValueMap();
}

ValueMap readDictionary(const std::string& path)
{
    FileUtils* files = FileUtils::getInstance();
    std::string full = (!path.empty() && path.front() == '/') ? path : files->fullPathForFilename(path);
    // An absolute path skipped the lookup, so it still has to be checked here; this keeps a
    // missing file apart from an unreadable or malformed one in the log.
    if (full.empty() || !files->isFileExist(full)) {
        logInfo(kTag, "missing file \"%s\"", path.c_str());
        return {};
    }
    ValueMap map = parseDictionary(files->getStringFromFile(full));
    // Also logged for a valid file whose dictionary is simply empty; the result is the same empty
    // map.
    if (map.empty()) {
        logInfo(kTag, "no entries read from \"%s\"", path.c_str());
    }
    return map;
}

} // namespace PropertyList

} // namespace stage

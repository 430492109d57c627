/*
 * Checks how property-list XML becomes a tree of Value objects, first from text and then from
 * files. The text cases hand markup straight to PropertyList and look at the tree, or at the empty
 * or null result that stands for a refusal. The file case points the shared FileUtils at a
 * temporary folder, writes a list there, reads it back by name and by full path, and then restores
 * the former folder.
 */
#include "stage/io/PropertyList.h"

#include "stage/io/FileUtils.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace stage;

namespace {

std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

} // namespace

TEST(PropertyList, ReadsNestedDictionariesAndArrays)
{
    ValueMap root = PropertyList::parseDictionary(plist(R"(
        <dict>
          <key>name</key><string>Привет, kaukalo</string>
          <key>count</key><integer>-42</integer>
          <key>ratio</key><real>0.25</real>
          <key>yes</key><true/>
          <key>no</key><false/>
          <key>frames</key>
          <dict>
            <key>puck.png</key>
            <dict><key>frame</key><string>{{2,2},{40,40}}</string></dict>
          </dict>
          <key>list</key><array><integer>1</integer><string>two</string><array/></array>
        </dict>)"));

    EXPECT_EQ(root["name"].asString(), "Привет, kaukalo");
    EXPECT_EQ(root["count"].asInt(), -42);
    EXPECT_FLOAT_EQ(root["ratio"].asFloat(), 0.25f);
    EXPECT_TRUE(root["yes"].asBool());
    EXPECT_FALSE(root["no"].asBool());
    EXPECT_EQ(root["frames"].asValueMap().at("puck.png").asValueMap().at("frame").asString(), "{{2,2},{40,40}}");
    const ValueVector& list = root["list"].asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_EQ(list[2].getType(), Value::Type::kVector);
}

TEST(PropertyList, BadInputGivesAnEmptyResult)
{
    // An entry that was read in part would leave the map non-empty. For example, "x1" must not
    // become 0 under the key a, since the map would then hold one entry.
    const char* cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key></dict></plist>",                   // key without value
        "<plist><dict><string>x</string></dict></plist>",             // value without key
        "<plist><dict><key>a</key><integer>x1</integer></dict></plist>",
        "<plist><dict><key>a</key><date>2020</date></dict></plist>",  // unsupported type
        "<plist><dict><key>a</key><string>open</dict>",                // truncated
        "<notaplist/>",
    };
    for (const char* text : cases) {
        EXPECT_TRUE(PropertyList::parseDictionary(text).empty()) << text;
    }
    // The root may be something other than a dictionary.
    EXPECT_TRUE(PropertyList::parseDictionary(plist("<array><string>a</string></array>")).empty());
    // The same array that parseDictionary() answers with an empty map parses here to one element,
    // so the empty map above comes from the type of the root and not from a failed parse.
    EXPECT_EQ(PropertyList::parse(plist("<array><string>a</string></array>")).asValueVector().size(), 1u);
}

TEST(PropertyList, DeepNestingIsRefusedNotFollowed)
{
    // Opening and closing tags match, so depth is the only thing wrong with this text. A parser
    // that recursed once per level could run out of stack here.
    std::string body;
    for (int i = 0; i < 100000; ++i) {
        body += "<array>";
    }
    for (int i = 0; i < 100000; ++i) {
        body += "</array>";
    }
    EXPECT_TRUE(PropertyList::parse(plist(body)).isNull());
}

TEST(PropertyList, ReadsFilesFromTheResourceFolder)
{
    test::TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    std::string previous = files->getResourceDirectory();
    files->setResourceDirectory(dir.path());
    ASSERT_TRUE(files->writeStringToFile(plist("<dict><key>LOC_OK</key><string>OK</string></dict>"),
                                         dir.path() + "en.plist"));

    // A bare name is looked up in the resource folder, while the next line passes the full path.
    // The folder's path is joined directly to the file name, so it has to end with a separator.
    EXPECT_EQ(PropertyList::readDictionary("en.plist")["LOC_OK"].asString(), "OK");
    EXPECT_EQ(PropertyList::readDictionary(dir.path() + "en.plist").size(), 1u);
    EXPECT_TRUE(PropertyList::readDictionary("missing.plist").empty());
    files->setResourceDirectory(previous);
}

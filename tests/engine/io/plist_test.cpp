/*
 * Parses XML property lists and checks the tree of PlistValue that results, its order of keys, its
 * conversions and its refusals. One sample list serves for reading, for fallbacks and, cut at many
 * lengths, for damage. Reading a missing key or a wrong kind gives the fallback, or an empty
 * result for data and dates, so chained lookups need no checks between them. Errors name a line,
 * and load passes failures on to the log together with the file's name.
 */
#include "engine/io/plist.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "support/paths.h"

namespace marevo {
namespace {

// Each oddity in here has an assertion below: the repeated pot_oil key, base64 split over lines,
// outer spaces and an entity in a string, and an integer of 2^64 - 1. The line break after the
// closing tag matters to the loop over cut-off texts.
constexpr std::string_view kShapes = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>metadata</key>
    <dict><key>format</key><integer>1</integer><key>ptm_ratio</key><real>32</real></dict>
    <key>bodies</key>
    <dict>
        <key>pot_oil</key>
        <dict>
            <key>anchorpoint</key><string>{ 0.5,0.25 }</string>
            <key>fixtures</key>
            <array>
                <dict>
                    <key>isSensor</key><false/>
                    <key>density</key><real>2.5</real>
                    <key>filter_maskBits</key><integer>65535</integer>
                    <key>userdataCbValue</key><string></string>
                    <key>polygons</key>
                    <array><array><string>{64,-32}</string><string>{0,0}</string><string>{10,10}</string></array></array>
                </dict>
            </array>
        </dict>
        <key>pot_oil</key><string>the first one wins</string>
    </dict>
    <key>textureImageData</key><data>
        aGVs
        bG8=
    </data>
    <key>created</key><date>2016-06-01T12:30:05Z</date>
    <key>spaces</key><string>  a &amp; b  </string>
    <key>sensor</key><true/>
    <key>negative</key><integer>-7</integer>
    <key>numberAsString</key><string>12.5</string>
    <key>allOnes</key><integer>18446744073709551615</integer>
</dict>
</plist>
)";

TEST(Plist, EveryKindOfValueIsReadInTheOrderOfTheFile) {
    std::string error;
    const auto root = PlistValue::parse(kShapes, &error);
    ASSERT_TRUE(root) << error;
    ASSERT_TRUE(root->isDict());
    const std::vector<std::string_view> keys = {"metadata", "bodies",   "textureImageData", "created", "spaces",
                                                "sensor",   "negative", "numberAsString",   "allOnes"};
    ASSERT_EQ(root->size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(root->keyAt(i), keys[i]);

    EXPECT_EQ((*root)["metadata"]["format"].kind(), PlistValue::Kind::Integer);
    EXPECT_EQ((*root)["metadata"]["ptm_ratio"].asFloat(), 32.f);
    const PlistValue& shape = (*root)["bodies"]["pot_oil"];
    // The second pot_oil is a string, so isDict alone shows which entry was found.
    EXPECT_TRUE(shape.isDict()) << "of two equal keys the first wins";
    EXPECT_EQ(shape["anchorpoint"].asString(), "{ 0.5,0.25 }");
    const PlistValue& fixture = shape["fixtures"].at(0);
    // Passing true as the fallback proves that the false was read from the list.
    EXPECT_FALSE(fixture["isSensor"].asBool(true));
    EXPECT_EQ(fixture["density"].asDouble(), 2.5);
    EXPECT_EQ(fixture["filter_maskBits"].asInt(), 65535);
    EXPECT_EQ(fixture["userdataCbValue"].asInt(), 0) << "an empty string reads as the fallback";
    EXPECT_EQ(fixture["polygons"].at(0).size(), 3u);
    EXPECT_EQ(fixture["polygons"].at(0).at(0).asString(), "{64,-32}");

    // The line break and indentation inside the data are skipped: aGVs decodes to "hel" and bG8=
    // to "lo".
    EXPECT_EQ((*root)["textureImageData"].asData(), "hello");
    // Seconds since 1970 in UTC: 16953 days make 1464739200, and 12:30:05 adds 45005.
    EXPECT_EQ((*root)["created"].asDate(), 1464784205);
    EXPECT_EQ((*root)["created"].asString(), "2016-06-01T12:30:05Z");
    EXPECT_EQ((*root)["spaces"].asString(), "  a & b  ");
    EXPECT_TRUE((*root)["sensor"].asBool());
    EXPECT_EQ((*root)["negative"].asInt(), -7);
    EXPECT_EQ((*root)["negative"].asString(), "-7");
    // A string that holds a number converts, whereas one that does not, such as "  a & b  ", gives
    // the fallback.
    EXPECT_EQ((*root)["numberAsString"].asFloat(), 12.5f);
    // The value does not fit a signed 64-bit integer either; asInt stops at its upper limit while
    // asString keeps all the digits.
    EXPECT_EQ((*root)["allOnes"].asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ((*root)["allOnes"].asString(), "18446744073709551615");
}

TEST(Plist, AValueReadAsAKindItIsNotGivesTheFallback) {
    const auto root = PlistValue::parse(kShapes);
    ASSERT_TRUE(root);
    EXPECT_FALSE((*root)["missing"].exists());
    EXPECT_EQ((*root)["missing"]["deeper"].at(2).asInt(4), 4);
    EXPECT_EQ((*root)["bodies"].asString("none"), "none");
    EXPECT_EQ((*root)["bodies"].asFloat(1.5f), 1.5f);
    EXPECT_EQ((*root)["spaces"].asInt(-1), -1);
    EXPECT_TRUE((*root)["spaces"].asBool(true));
    // asData and asDate take no fallback here; their result is empty when the kind is wrong.
    EXPECT_FALSE((*root)["spaces"].asData());
    EXPECT_FALSE((*root)["negative"].asDate());
    EXPECT_EQ((*root)["negative"]["x"].size(), 0u);
    // An index past the end, here 9 in a dictionary of two, gives an empty key.
    EXPECT_EQ((*root)["metadata"].keyAt(9), "");
}

TEST(Plist, MalformedListsAreRefusedAndTheErrorSaysWhere) {
    const struct {
        std::string xml;
        std::string where;
    } cases[] = {
        {"<plist><dict><key>a</key><integer>1.5</integer></dict></plist>", "line 1"},
        {"<plist><dict>\n<key>a</key>\n</dict></plist>", "line 2"},
        {"<plist><dict><string>a</string><true/></dict></plist>", "line 1"},
        {"<plist><array>\n\n<color/></array></plist>", "line 3"},
        {"<plist><data>aGVsbG8=x</data></plist>", "line 1"},
        {"<plist><data>a</data></plist>", "line 1"},
        {"<plist><date>2016-13-01T12:30:05Z</date></plist>", "line 1"},
        {"<plist><real>ten</real></plist>", "line 1"},
        {"<plist></plist>", ""},
        {"", "line 1"},
        {"<plist><array>" + std::string(100000, '[') + "</plist>", "line 1"},
    };
    for (const auto& [xml, where] : cases) {
        std::string error;
        EXPECT_FALSE(PlistValue::parse(xml, &error)) << xml.substr(0, 60);
        EXPECT_NE(error.find(where), std::string::npos) << error;
    }
    std::string deep;
    for (int i = 0; i < 1000; ++i) deep += "<array>";
    std::string error;
    EXPECT_FALSE(PlistValue::parse(deep, &error)) << "unclosed";
    // The same 1000 arrays are now properly closed, and the error has to name the depth and not a
    // missing end tag.
    for (int i = 0; i < 1000; ++i) deep += "</array>";
    EXPECT_FALSE(PlistValue::parse(deep, &error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos);

    // The bound leaves out the prefix that lacks only the final line break, because that one is
    // still a complete list.
    for (size_t length = 0; length + 1 < kShapes.size(); length += 11) {
        const std::string cut(kShapes.substr(0, length));
        EXPECT_FALSE(PlistValue::parse(cut)) << length;
    }
}

TEST(Plist, LoadingAMissingOrMalformedFileLogsOneLineNamingIt) {
    test::TempFolder pack;
    // Well-formed XML, but the key has no value, so the failure comes from the rules of property
    // lists.
    pack.write("particles/fire.plist", "<plist><dict><key>a</key></dict></plist>");
    pack.write("particles/smoke.plist", std::string(kShapes));
    Files::instance().setSearchPaths({pack.path()});
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    EXPECT_TRUE(PlistValue::load("particles/smoke.plist"));
    EXPECT_FALSE(PlistValue::load("particles/fire.plist"));
    EXPECT_FALSE(PlistValue::load("particles/none.plist"));
    // Cleared before the ASSERT below can leave the function, since the sink refers to the local
    // vector.
    setLogSink({});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("particles/fire.plist"), std::string::npos);
    EXPECT_NE(errors[1].find("particles/none.plist"), std::string::npos);
}

}  // namespace
}  // namespace marevo

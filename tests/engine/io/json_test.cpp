/*
 * Parses short JSON texts and checks what JsonValue gives back, from names and order to fallbacks
 * for wrong kinds. A lookup that finds nothing yields a value that can be read further, so chains
 * need no test at each step. Refused text gives no document but an error, which for cut-off text
 * names the line. The loading test goes through the shared Files search paths and collects log
 * lines with a temporary sink.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "support/paths.h"

namespace marevo {
namespace {

// The text ends with the brace that closes the root, so a shorter prefix leaves the object open;
// the cut-off test depends on that. "Name" and "name" differ in case alone, to show which of them
// a lookup finds.
constexpr std::string_view kLayout = R"({
  "Name": "first", "name": "second", "ctype": "SpriteObjectData",
  "Size": {"X": 10.5, "Y": -3},
  "Children": [1, "two", true, null, {"Tag": 7}],
  "Visible": false
})";

TEST(Json, MembersMatchWithoutRegardToCaseTheFirstWinsAndOrderIsKept) {
    const auto document = JsonDocument::parse(kLayout);
    ASSERT_TRUE(document);
    const JsonValue root = document->root();
    EXPECT_EQ(root["NAME"].asString(), "first");
    EXPECT_EQ(root["name"].asString(), "first");
    EXPECT_EQ(root["size"]["x"].asFloat(), 10.5f);
    EXPECT_TRUE(root.has("VISIBLE"));
    EXPECT_FALSE(root.has("Visibl"));

    const std::vector<std::string_view> names = {"Name", "name", "ctype", "Size", "Children", "Visible"};
    ASSERT_EQ(root.size(), names.size());
    // Lookup ignores case, yet names come back in the spelling of the text.
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(root.nameAt(i), names[i]);
    // The second of two matching names is out of reach by name but not by position.
    EXPECT_EQ(root.at(1).asString(), "second");

    const JsonValue children = root["children"];
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children.at(0).asInt(), 1);
    EXPECT_EQ(children.at(1).asString(), "two");
    EXPECT_TRUE(children.at(2).asBool());
    EXPECT_TRUE(children.at(3).isNull());
    // A null in the text and a missing element are both isNull; exists is what tells them apart.
    EXPECT_TRUE(children.at(3).exists());
    EXPECT_EQ(children.at(4)["tag"].asInt(), 7);
    EXPECT_FALSE(children.at(5).exists());
    EXPECT_TRUE(children.at(5).isNull());
    EXPECT_EQ(children.nameAt(0), "");
}

TEST(Json, AValueReadAsAKindItIsNotGivesTheFallback) {
    const auto document = JsonDocument::parse(R"({"n": 2.75, "big": 1e30, "s": "12", "b": true, "z": null,
                                                  "o": {}, "a": []})");
    ASSERT_TRUE(document);
    const JsonValue root = document->root();
    EXPECT_EQ(root["n"].asInt(), 2) << "a fraction is cut toward zero";
    // A number beyond int is held at the limit instead of overflowing.
    EXPECT_EQ(root["big"].asInt(), std::numeric_limits<int>::max());
    // Digits inside a string are not converted, unlike in PlistValue, where the string 12.5 reads
    // as a number.
    EXPECT_EQ(root["s"].asInt(-1), -1);
    EXPECT_EQ(root["s"].asFloat(-1), -1);
    EXPECT_EQ(root["n"].asString("none"), "none");
    EXPECT_FALSE(root["n"].asBool(false)) << "a number is not a boolean";
    // The fallback is true here, so a string quietly read as false would show.
    EXPECT_TRUE(root["s"].asBool(true));
    EXPECT_EQ(root["b"].asInt(5), 5);
    EXPECT_EQ(root["z"].asString("none"), "none");
    EXPECT_EQ(root["missing"].asDouble(4.5), 4.5);
    EXPECT_EQ(root["missing"]["deeper"].at(3).asInt(9), 9) << "reading below a missing value stays empty";
    EXPECT_EQ(root["n"]["x"].size(), 0u);
    EXPECT_EQ(root["o"].size(), 0u);
    EXPECT_TRUE(root["a"].isArray());
    EXPECT_FALSE(root["a"].isObject());
    EXPECT_EQ(root.at(99).asInt(3), 3);
}

TEST(Json, TextWithAByteOrderMarkAndStringsWithZeroBytesAreRead) {
    const auto document = JsonDocument::parse("\xEF\xBB\xBF{\"t\": \"a\\u0000b\"}");
    ASSERT_TRUE(document);
    // The explicit length is needed because a plain literal would end at the zero byte.
    EXPECT_EQ(document->root()["t"].asString(), std::string("a\0b", 3));
}

TEST(Json, EveryCutOffOfADocumentIsRefusedAndTheErrorSaysWhere) {
    for (size_t length = 0; length < kLayout.size() - 1; ++length) {
        std::string error;
        // A copy of exactly that length, so that the sanitizer sees any read past the end.
        const std::string cut(kLayout.substr(0, length));
        EXPECT_FALSE(JsonDocument::parse(std::string_view(cut.data(), cut.size()), &error)) << length;
        EXPECT_NE(error.find("line "), std::string::npos) << length;
    }
    std::string error;
    // In the third line the word starts at column 8 and breaks off after column 10, so the error
    // points at the line break in column 11.
    EXPECT_FALSE(JsonDocument::parse("{\n  \"a\": 1,\n  \"b\": tru\n}", &error));
    EXPECT_EQ(error.substr(0, 17), "line 3, column 11") << error;
}

// Besides plain syntax errors there are a lone surrogate, bytes that are not UTF-8, a raw zero
// byte and a number too large for a double. The 200000 open brackets would exhaust the stack of a
// parser that recurses without a limit.
TEST(Json, GarbledTextIsRefusedWithoutHarm) {
    const std::vector<std::string> garbled = {
        "",
        "{\"a\":1} trailing",
        "{\"a\" 1}",
        "[1, 2,]",
        "\"\\uD800\"",
        "{\"a\": \"\xff\xfe",
        std::string(200000, '['),
        std::string("{\"a\":\0}", 7),
        "1e999",
    };
    for (const auto& text : garbled) {
        std::string error;
        // Only the start of the text goes into the message, as one case is 200000 characters long.
        EXPECT_FALSE(JsonDocument::parse(text, &error)) << text.substr(0, 20);
        EXPECT_FALSE(error.empty());
    }
}

TEST(Json, LoadingAMissingOrMalformedFileLogsOneLineNamingIt) {
    test::TempFolder pack;
    pack.write("game/json/begin.json", std::string(kLayout));
    pack.write("game/json/broken.json", kLayout.substr(0, 40));
    Files::instance().setSearchPaths({pack.path()});
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    const auto document = JsonDocument::load("game/json/begin.json");
    EXPECT_FALSE(JsonDocument::load("game/json/broken.json"));
    EXPECT_FALSE(JsonDocument::load("game/json/none.json"));
    setLogSink({});
    ASSERT_TRUE(document);
    EXPECT_EQ(document->root()["ctype"].asString(), "SpriteObjectData");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("game/json/broken.json is not JSON: line 2"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("game/json/none.json"), std::string::npos);
}

}  // namespace
}  // namespace marevo

// Content files are read by our own JSON reader: what it accepts, and the place and reason it
// gives for what it refuses.
#include <gtest/gtest.h>

#include <fstream>

#include "scene_test_types.h"

namespace scene_test {
namespace {

class JsonReadingTest : public SceneTest {
 protected:
  JsonReadingTest() { scenes().content().SetRoot(folder_.path()); }
  // Writes `text` as a data asset file and loads it.
  TextAsset* Load(const std::string& name, const std::string& text, engine::ContentError& error) {
    std::ofstream(folder_.path() / (name + ".asset.json"), std::ios::binary) << text;
    engine::ContentLibrary& library = scenes().content();
    const engine::Result<engine::DataAsset*> asset = library.LoadAsset(name);
    if (!asset) error = library.lastFault();
    return dynamic_cast<TextAsset*>(asset.value_or(nullptr));
  }
  testing_support::TempFolder folder_;
};

TEST_F(JsonReadingTest, ReadsEscapesUnicodeAndEveryNumberKind) {
  engine::ContentError error;
  TextAsset* asset = Load("values",
                          R"({"kind": "asset", "type": "TextAsset", "fields": {
                               "text": "a\"b\\c\/d\n\t\u00e9\ud83d\ude00 ão",
                               "count": -9223372036854775808, "huge": 18446744073709551615,
                               "ratio": -1.5e-3, "grid": [[], [1, 2], [3]]}})",
                          error);
  ASSERT_NE(asset, nullptr) << error.ToString();
  EXPECT_EQ(asset->text, "a\"b\\c/d\n\t\xC3\xA9\xF0\x9F\x98\x80 \xC3\xA3o");
  EXPECT_EQ(asset->count, INT64_MIN);
  EXPECT_EQ(asset->huge, UINT64_MAX);
  EXPECT_EQ(asset->ratio, -1.5e-3);
  EXPECT_EQ(asset->grid, (std::vector<std::vector<int>>{{}, {1, 2}, {3}}));
}

TEST_F(JsonReadingTest, RefusesMalformedTextWithItsPlace) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "malformed JSON at line 1, column 1: expected a value, got the end of the text"},
      {"{\"kind\": \"asset\",\n  \"type\" \"TextAsset\"}", "malformed JSON at line 2, column 10: expected ':' after the key, got '\"'"},
      {"{\"kind\": \"asset\"} x", "malformed JSON at line 1, column 19: unexpected text after the end of the document"},
      {"[1, 2,]", "malformed JSON at line 1, column 7: expected a value, got ']'"},
      {"[1 2]", "malformed JSON at line 1, column 4: expected ',' or ']' in a list, got '2'"},
      {"{\"a\": 1 \"b\": 2}", "malformed JSON at line 1, column 9: expected ',' or '}' in an object, got '\"'"},
      {"{'a': 1}", "malformed JSON at line 1, column 2: expected a key in double quotes, got '''"},
      {"[01]", "malformed JSON at line 1, column 3: expected ',' or ']' in a list, got '1'"},
      {"[1.]", "malformed JSON at line 1, column 4: invalid number: digits must follow '.'"},
      {"[-]", "malformed JSON at line 1, column 3: invalid number"},
      {"[1e999]", "malformed JSON at line 1, column 2: number out of range"},
      {"[tru]", "malformed JSON at line 1, column 2: expected a value, got 't'"},
      {"[\"a\\q\"]", "malformed JSON at line 1, column 4: invalid escape '\\q'"},
      {"[\"\\ud800\"]", "malformed JSON at line 1, column 9: invalid \\u escape: a lone surrogate"},
      {"[\"a\nb\"]", "malformed JSON at line 1, column 4: control character in a string (write it as an escape)"},
      {"[\"\xC3\x28\"]", "malformed JSON at line 1, column 3: text is not UTF-8"},
      {"[\"open", "malformed JSON at line 1, column 7: unterminated string"},
      {"{\"objects\": [{\"fields\": {\"a\": 1, \"a\": 2}}]}", "duplicate key 'a' in objects[0].fields"},
      {"[1, 2]", "expected a JSON object at the top, got array"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    engine::ContentError error;
    EXPECT_EQ(Load("bad" + std::to_string(n++), c.text, error), nullptr);
    EXPECT_EQ(error.message, c.error);
  }
}

TEST_F(JsonReadingTest, RefusesNestingDeeperThanTheLimit) {
  engine::ContentError error;
  std::string deep = "{\"kind\": \"asset\", \"type\": \"TextAsset\", \"fields\": {\"grid\": ";
  deep += std::string(300, '[') + std::string(300, ']') + "}}";
  EXPECT_EQ(Load("deep", deep, error), nullptr);
  EXPECT_EQ(error.message.substr(0, 20), "malformed JSON at li");
  EXPECT_NE(error.message.find("nested deeper than 256 levels"), std::string::npos);
}

}  // namespace
}  // namespace scene_test

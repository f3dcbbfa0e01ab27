// Content files are read by our own JSON reader: what it accepts, and the place and reason it
// gives for what it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/type_registry.h"
#include "engine/scene/content_document.h"
#include "scene_test_types.h"

namespace scene_test {

// One field of each type the content reader reads without its type's own reader.
class PlainFieldsAsset : public engine::DataAsset {
 public:
  // The numbers start at -7, a value that no case below reads, so a field the reader skipped
  // differs from one it set, even to zero.
  float f = -7.0f;
  int i = -7;
  bool b = false;
  std::string s = "before";
  engine::Vector2 v2{-7.0f, -7.0f};
  engine::Vector3 v3{-7.0f, -7.0f, -7.0f};
  engine::Vector4 v4{-7.0f, -7.0f, -7.0f, -7.0f};
  engine::Color c{-7.0f, -7.0f, -7.0f, -7.0f};
  // The names given here are the keys in the asset files and the ones FindField looks up, so the
  // cases below must use them as written.
  static void Reflect(engine::TypeBuilder<PlainFieldsAsset>& t) {
    t.Field("f", &PlainFieldsAsset::f);
    t.Field("i", &PlainFieldsAsset::i);
    t.Field("b", &PlainFieldsAsset::b);
    t.Field("s", &PlainFieldsAsset::s);
    t.Field("v2", &PlainFieldsAsset::v2);
    t.Field("v3", &PlainFieldsAsset::v3);
    t.Field("v4", &PlainFieldsAsset::v4);
    t.Field("c", &PlainFieldsAsset::c);
  }
};

enum class Loose { A, B };  // no names registered

// Fields the content reader reads by their shape: records, lists, enumerations, references.
class ShapedFieldsAsset : public engine::DataAsset {
 public:
  // The starting values differ from what the cases read: "Slow" moves `mode` away from Fast, and
  // 0, the value of Loose::A, moves `loose` away from B.
  Mode mode = Mode::Fast;
  Loose loose = Loose::B;
  std::int8_t small = -7;
  Limits limits{-7, "before"};
  // The lists start with one element, so if one reader replaces the contents and the other
  // appends, their lengths differ.
  std::vector<Limits> limitList{{-7, "before"}};
  std::vector<Mode> modes{Mode::Fast};
  std::vector<std::vector<int>> grid{{-7}};
  engine::Ref<PresetAsset> preset;
  std::vector<engine::Ref<PresetAsset>> presets;
  static void Reflect(engine::TypeBuilder<ShapedFieldsAsset>& t) {
    t.Field("mode", &ShapedFieldsAsset::mode);
    t.Field("loose", &ShapedFieldsAsset::loose);
    t.Field("small", &ShapedFieldsAsset::small);
    t.Field("limits", &ShapedFieldsAsset::limits);
    t.Field("limitList", &ShapedFieldsAsset::limitList);
    t.Field("modes", &ShapedFieldsAsset::modes);
    t.Field("grid", &ShapedFieldsAsset::grid);
    t.Field("preset", &ShapedFieldsAsset::preset);
    t.Field("presets", &ShapedFieldsAsset::presets);
  }
};

namespace {

class JsonReadingTest : public SceneTest {
 protected:
  // `folder_` is a member of this class and is therefore built before this body runs, so its path
  // can be used here.
  JsonReadingTest() { scenes().content().SetRoot(folder_.path()); }
  // Writes `text` as a data asset file and loads it.
  TextAsset* Load(const std::string& name, const std::string& text, engine::ContentError& error) {
    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before the load. Binary mode keeps each newline one byte, as the expected lines and
    // columns assume.
    std::ofstream(folder_.path() / (name + ".asset.json"), std::ios::binary) << text;
    engine::ContentLibrary& library = scenes().content();
    const engine::Result<engine::DataAsset*> asset = library.LoadAsset(name);
    // `error` is written only on failure, so callers pass a fresh one for each load.
    if (!asset) error = library.lastFault();
    // Null comes back for a failed load and also for an asset of another type; in the second case
    // `error` stays as it was.
    return dynamic_cast<TextAsset*>(asset.value_or(nullptr));
  }
  // Writes an asset of `type` whose one field `field` holds `value` and loads it: the asset, or
  // null with `error` set.
  engine::DataAsset* LoadField(const char* type, const char* field, const char* value, engine::ContentError& error) {
    // Each call takes a new name because the library hands out an asset it already holds for the
    // same path, which would return the previous case's object.
    const std::string name = "field" + std::to_string(files_++);
    // `value` is pasted in as raw JSON, so a string must bring its own quotes. "PlainFieldsAsset",
    // "f" and 1.25 give {"kind": "asset", "type": "PlainFieldsAsset", "fields": {"f": 1.25}}.
    std::ofstream(folder_.path() / (name + ".asset.json"), std::ios::binary)
        << R"({"kind": "asset", "type": ")" << type << R"(", "fields": {")" << field << "\": " << value << "}}";
    const engine::Result<engine::DataAsset*> loaded = scenes().content().LoadAsset(name);
    if (!loaded) error = scenes().content().lastFault();
    return loaded.value_or(nullptr);
  }
  // The field type's own reader on the same JSON, into `owner`.
  static engine::Status OwnRead(engine::Object& owner, const char* field, const char* value) {
    // The owner is made on the stack by the tests, which set its type info first; without that, or
    // with an unregistered name, the result is the "no field" failure.
    const engine::FieldInfo* info = owner.typeInfo() != nullptr ? owner.typeInfo()->FindField(field) : nullptr;
    if (info == nullptr) return engine::Status::Fail("no field");
    // This context resolves no references, so reference fields are left to a test of their own and
    // do not appear in the cases compared through this function.
    engine::NoReferencesContext context;
    return info->type->read(info->address(&owner), nlohmann::json::parse(value), context);
  }
  testing_support::TempFolder folder_;
  int files_ = 0;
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
  // The largest unsigned value shows that integers do not pass through a double, which would round
  // it up to 2^64.
  EXPECT_EQ(asset->huge, UINT64_MAX);
  EXPECT_EQ(asset->ratio, -1.5e-3);
  EXPECT_EQ(asset->grid, (std::vector<std::vector<int>>{{}, {1, 2}, {3}}));
}

TEST_F(JsonReadingTest, RefusesMalformedTextWithItsPlace) {
  // Columns count from 1. Most faults point at the byte that cannot continue the text: in "[01]"
  // the 0 is already a whole number, so the 1 at column 3 is refused. A number out of range points
  // at its first character instead, column 2 in "[1e999]". The last two texts are well-formed
  // JSON, so their errors give no line or column; the duplicate key is located by its path.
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
    // Made anew for each case, so a message from the case before cannot satisfy the comparison.
    engine::ContentError error;
    EXPECT_EQ(Load("bad" + std::to_string(n++), c.text, error), nullptr);
    EXPECT_EQ(error.message, c.error);
  }
}

// Strings and blank runs are scanned many bytes at a time: whatever ends a run (a quote, an
// escape, a control byte, a UTF-8 sequence, the text's end) is met wherever it falls.
TEST(ContentDocument, RunsEndAtTheirFirstSpecialByteWherever) {
  // Lengths 0 to 39 put the end of a run before, on and after the 8, 16 and 32 byte marks, where a
  // scanner that takes blocks hands over to its tail.
  for (size_t n = 0; n < 40; ++n) {
    SCOPED_TRACE(n);
    const std::string run(n, 'a');
    const std::string blank(n, ' ');
    // The first three must be handled apart from the run. 0x7F and "~" are ordinary string bytes
    // next to the limits of the special ones, and the empty text leaves one unbroken run of 2n
    // bytes.
    for (const char* inner : {"\\\"x", "\\\\", "\xC3\xA9", "\x7F", "~", ""}) {
      // The run stands on both sides of `inner`, so scanning must also resume correctly after the
      // special byte. The blanks are repeated at each place where JSON allows them.
      const std::string text = blank + "[\"" + run + inner + run + "\"" + blank + "\n\t\r" + blank + ",1]" + blank;
      engine::content::Document doc;
      const auto fault = engine::content::ParseDocument(text, doc);
      ASSERT_FALSE(fault) << *fault;
      // The other parser's result on the same text is the reference, so no expected value has to
      // be written out.
      EXPECT_EQ(engine::content::ToJson(doc.root()), engine::Json::parse(text));
    }
    // "[" and the quote take columns 1 and 2 and the run takes 3 to n + 2, so the byte after it is
    // at n + 3: column 8 for n = 5. The text with blanks has "[ " in place of the bracket and
    // quote, so the same number fits. The last text starts a new line and has only the blanks
    // before its end, hence n + 1.
    const std::string column = std::to_string(n + 3);
    const struct {
      std::string text;
      std::string fault;
    } bad[] = {
        {"[\"" + run + "\x01\"]", "column " + column + ": control character in a string"},
        {"[\"" + run + "\xC3\"]", "column " + column + ": text is not UTF-8"},
        {"[\"" + run, "column " + column + ": unterminated string"},
        {"[ " + blank + "x]", "column " + column + ": expected a value, got 'x'"},
        {"\n" + blank, "line 2, column " + std::to_string(n + 1) + ": expected a value, got the end of the text"},
    };
    for (const auto& b : bad) {
      engine::content::Document doc;
      const auto fault = engine::content::ParseDocument(b.text, doc);
      ASSERT_TRUE(fault.has_value()) << b.text;
      // Only a part of the message is searched for, since the fault also carries the words before
      // the column.
      EXPECT_NE(fault->find(b.fault), std::string::npos) << *fault;
    }
  }
}

// A content file's plain fields read exactly as the field types' own readers read the same JSON:
// the same value, or the same fault.
TEST_F(JsonReadingTest, PlainFieldsReadAsTheirTypesReadThem) {
  const engine::TypeInfo& type = engine::TypeOf<PlainFieldsAsset>();
  // No expected result is listed, because the type's own reader decides whether a value is taken
  // or refused. Many values sit next to a limit, such as 2147483647 + 1 for an int. The colours
  // with a space, a sign or "0x" after "#" are texts that a strtol-like conversion would take
  // although they are not six hex digits.
  const struct {
    const char* field;
    const char* value;
  } cases[] = {
      {"f", "1.25"}, {"f", "-3"}, {"f", "18446744073709551615"}, {"f", "-0.0"}, {"f", "3.5e38"}, {"f", "1e300"},
      {"f", "true"}, {"f", "\"1\""}, {"f", "null"}, {"i", "42"}, {"i", "-2147483648"}, {"i", "2147483648"},
      {"i", "3.0"}, {"i", "3.5"}, {"i", "9223372036854775807"}, {"i", "18446744073709551615"}, {"i", "\"3\""},
      {"b", "true"}, {"b", "false"}, {"b", "1"}, {"s", "\"text \\u00e9\""}, {"s", "\"\""}, {"s", "7"},
      {"v2", "[1, 2]"}, {"v2", "[1, 2, 3]"}, {"v3", "[1, -2.5, 3e2]"}, {"v3", "[1, 2]"}, {"v3", "[1, \"2\", 3]"},
      {"v3", "[1, 2, 1e39]"}, {"v3", "{\"x\": 1}"}, {"v4", "[1, 2, 3, 4]"}, {"v4", "[1, 2, 3]"},
      {"c", "[0.5, 0.25, 1]"}, {"c", "[0.5, 0.25, 1, 0.5]"}, {"c", "\"#FF8000\""}, {"c", "\"#FF800080\""},
      {"c", "[1, 2]"}, {"c", "[1, 2, 3, 4, 5]"}, {"c", "[1, true, 3]"}, {"c", "\"red\""},
      {"c", "\"#0aF3c9\""}, {"c", "\"#F2F5F8\""}, {"c", "\"#FF80\""}, {"c", "\"#FF8000800\""}, {"c", "\"FF8000\""},
      {"c", "\"#FG8000\""}, {"c", "\"# F8000\""}, {"c", "\"#+F8000\""}, {"c", "\"#-18000\""}, {"c", "\"#0x8000\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + ": " + c.value);
    engine::ContentError error;
    auto* read = dynamic_cast<PlainFieldsAsset*>(LoadField("PlainFieldsAsset", c.field, c.value, error));
    PlainFieldsAsset expected;
    // Lets OwnRead find the field by name in an object that no loader made.
    expected.SetTypeInfoInternal(&type);
    const engine::Status own = OwnRead(expected, c.field, c.value);
    // When the type's reader refuses the value, the content reader must refuse it with the same
    // words, and name the field beside them.
    if (!own) {
      EXPECT_EQ(read, nullptr);
      EXPECT_EQ(error.field, c.field);
      EXPECT_EQ(error.message, own.message());
      continue;
    }
    ASSERT_NE(read, nullptr) << error.ToString();
    // Compared as bytes because == holds 0.0 and -0.0 to be equal.
    EXPECT_EQ(std::memcmp(&read->f, &expected.f, sizeof(float)), 0);  // -0.0 keeps its sign
    // Every field is compared, not just the one in the file, so a value written into a neighbour
    // is caught.
    EXPECT_EQ(read->i, expected.i);
    EXPECT_EQ(read->b, expected.b);
    EXPECT_EQ(read->s, expected.s);
    EXPECT_EQ(read->v2, expected.v2);
    EXPECT_EQ(read->v3, expected.v3);
    EXPECT_EQ(read->v4, expected.v4);
    EXPECT_EQ(read->c, expected.c);
  }
}

// Records, lists and enumeration names read straight from the document exactly as the field
// types' own readers read the same JSON: the same value (as the type writes it), or the same
// fault, the first in key order for a record as its reader meets them.
TEST_F(JsonReadingTest, ShapedFieldsReadAsTheirTypesReadThem) {
  // Each test that uses this type registers it itself, so it does not depend on another test
  // having run first.
  engine::RegisterTypes<ShapedFieldsAsset>();
  const engine::TypeInfo& type = engine::TypeOf<ShapedFieldsAsset>();
  // Two of the records hold more than one fault. In {"name": 5, "limit": "y"} the parsed JSON
  // object is sorted by key, so its reader meets `limit` first although `name` is written first;
  // with "zeta" and "limit" it is again `limit`. The content reader has to report that same one.
  const struct {
    const char* field;
    const char* value;
  } cases[] = {
      {"mode", "\"Slow\""}, {"mode", "1"}, {"mode", "\"Medium\""}, {"mode", "1.0"}, {"mode", "null"},
      {"mode", "18446744073709551615"}, {"loose", "0"}, {"loose", "\"A\""}, {"small", "-128"}, {"small", "128"},
      {"limits", "{\"limit\": 3, \"name\": \"x\"}"}, {"limits", "{}"}, {"limits", "[]"},
      {"limits", "{\"name\": 5, \"limit\": \"y\"}"}, {"limits", "{\"zeta\": 1, \"limit\": \"y\"}"},
      {"limits", "{\"name\": \"x\", \"limit\": 3.5}"}, {"limitList", "[]"},
      {"limitList", "[{\"limit\": 1}, {\"name\": \"b\"}]"}, {"limitList", "[{\"limit\": 1}, {\"limit\": true}]"},
      {"limitList", "[{\"limit\": 1}, 7]"}, {"limitList", "{\"limit\": 1}"}, {"modes", "[\"Slow\", 1, \"Fast\"]"},
      {"modes", "[\"Slow\", \"Slowest\"]"}, {"grid", "[[1, 2], [], [3]]"}, {"grid", "[[1], [2, \"x\"]]"},
      {"grid", "[1]"}, {"grid", "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + ": " + c.value);
    engine::ContentError error;
    auto* read = dynamic_cast<ShapedFieldsAsset*>(LoadField("ShapedFieldsAsset", c.field, c.value, error));
    ShapedFieldsAsset expected;
    expected.SetTypeInfoInternal(&type);
    const engine::Status own = OwnRead(expected, c.field, c.value);
    if (!own) {
      // The fault as the content reader words it: ".limits.limit: expected int, got string".
      const std::string& e = own.message();
      // A message that starts with a path is joined directly, one without gets a colon: for
      // `limits`, ".limit: expected int" gives ".limits.limit: expected int", while for `mode`,
      // "expected ..." gives ".mode: expected ...".
      const std::string want = "." + std::string(c.field) + (e.starts_with(".") || e.starts_with("[") ? e : ": " + e);
      EXPECT_EQ(read, nullptr);
      // The content reader keeps the path and the reason apart, so they are put together again
      // here before comparing.
      EXPECT_EQ("." + error.field + ": " + error.message, want);
      continue;
    }
    ASSERT_NE(read, nullptr) << error.ToString();
    // The values are compared in the JSON form their type writes, which needs no == on the records
    // and covers the fields the file did not mention.
    for (const engine::FieldInfo& f : type.fields) {
      nlohmann::json got;
      nlohmann::json want;
      f.type->write(f.address(static_cast<engine::Object*>(read)), nullptr, got);
      f.type->write(f.address(static_cast<engine::Object*>(&expected)), nullptr, want);
      EXPECT_EQ(got, want) << f.name;
    }
  }
}

// References read straight from the document resolve as their JSON form does.
TEST_F(JsonReadingTest, ReferencesResolveAsTheirJsonFormDoes) {
  engine::RegisterTypes<ShapedFieldsAsset>();
  // Written before the cases run, since the ones that succeed with a path refer to it.
  std::ofstream(folder_.path() / "preset.asset.json", std::ios::binary)
      << R"({"kind": "asset", "type": "PresetAsset", "fields": {"topSpeed": 4}})";
  const struct {
    const char* fields;
    const char* error;  // empty: read
  } cases[] = {
      {R"("preset": {"path": "preset.asset.json"}, "presets": [null, {"path": "preset.asset.json"}])", ""},
      {R"("preset": null)", ""},
      {R"("preset": {"id": "x"})", "a data asset refers to other files by path only ({\"path\": \"...\"}); it has no ids"},
      {R"("presets": [{"path": 3}])", "expected a reference ({\"path\": \"...\"} or null), got {\"path\":3}"},
      {R"("preset": {"path": "preset.asset.json", "id": "x"})",
       "a data asset refers to other files by path only ({\"path\": \"...\"}); it has no ids"},
      {R"("preset": "preset.asset.json")", "expected a reference ({\"path\": \"...\"} or null), got string"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    const std::string name = "refs" + std::to_string(n++);
    std::ofstream(folder_.path() / (name + ".asset.json"), std::ios::binary)
        << R"({"kind": "asset", "type": "ShapedFieldsAsset", "fields": {)" << c.fields << "}}";
    const engine::Result<engine::DataAsset*> loaded = scenes().content().LoadAsset(name);
    if (*c.error != '\0') {
      ASSERT_FALSE(loaded);
      EXPECT_EQ(scenes().content().lastFault().message, c.error);
      continue;
    }
    ASSERT_TRUE(loaded) << scenes().content().lastFault().ToString();
    auto* read = dynamic_cast<ShapedFieldsAsset*>(loaded.value());
    ASSERT_NE(read, nullptr);
    // `n` was already raised when the name was made, so 1 stands for the first case.
    if (n == 1) {
      ASSERT_NE(read->preset.get(), nullptr);
      EXPECT_EQ(read->preset->topSpeed, 4.0f);
      ASSERT_EQ(read->presets.size(), 2u);
      // A null in a list keeps its place as an empty reference and is not dropped.
      EXPECT_EQ(read->presets[0].get(), nullptr);
      // Two references to one path give the same object, not two copies.
      EXPECT_EQ(read->presets[1].get(), read->preset.get());
    } else {
      // Reached by the second case alone, the explicit null; the others have left the loop above.
      EXPECT_EQ(read->preset.get(), nullptr);
    }
  }
}

TEST_F(JsonReadingTest, RefusesNestingDeeperThanTheLimit) {
  engine::ContentError error;
  std::string deep = "{\"kind\": \"asset\", \"type\": \"TextAsset\", \"fields\": {\"grid\": ";
  // The brackets balance, so depth is the one thing wrong with the text: 300 lists, inside the two
  // objects around them, exceed the 256 levels allowed.
  deep += std::string(300, '[') + std::string(300, ']') + "}}";
  EXPECT_EQ(Load("deep", deep, error), nullptr);
  // The first 20 characters end within the word "line", so the test asks for a place in the
  // message without fixing which one.
  EXPECT_EQ(error.message.substr(0, 20), "malformed JSON at li");
  EXPECT_NE(error.message.find("nested deeper than 256 levels"), std::string::npos);
}

}  // namespace
}  // namespace scene_test

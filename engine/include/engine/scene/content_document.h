#pragma once
// A parsed content file: a compact, read-only JSON document. Values live in blocks owned by the
// document and strings in one buffer, so a scene of thousands of objects is built and freed in a
// few large allocations. Field values the content reader does not read straight from it reach
// the type registry as engine::Json (ToJson), one field at a time. The input asset is read with
// it too.
//
// Stricter than a plain JSON reader: a key that an object already holds is an error (not a
// silent overwrite), and strings must be UTF-8.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_registry.h"

namespace engine::content {

struct Member;

class Value {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

  Value() : i_(0) {}

  Kind kind() const { return kind_; }
  bool is_null() const { return kind_ == Kind::Null; }
  bool is_boolean() const { return kind_ == Kind::Bool; }
  bool is_number_integer() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned; }
  bool is_number() const { return is_number_integer() || kind_ == Kind::Float; }
  bool is_string() const { return kind_ == Kind::String; }
  bool is_array() const { return kind_ == Kind::Array; }
  bool is_object() const { return kind_ == Kind::Object; }

  bool boolean() const { return b_; }
  // Integers above the int64 range read as the largest int64.
  std::int64_t integer() const;
  // The integer's 64 bits as unsigned (a negative one wraps), as the JSON library converts it.
  std::uint64_t unsignedInteger() const { return kind_ == Kind::Unsigned ? u_ : static_cast<std::uint64_t>(i_); }
  // The number as the JSON reader gives it to a double: an integer converted, a float as it is.
  double number() const {
    switch (kind_) {
      case Kind::Integer: return static_cast<double>(i_);
      case Kind::Unsigned: return static_cast<double>(u_);
      default: return kind_ == Kind::Float ? d_ : 0.0;
    }
  }
  std::string_view string() const { return {s_, count_}; }
  // Elements of an array, members of an object (in file order); empty for other kinds.
  size_t size() const { return kind_ == Kind::Array || kind_ == Kind::Object ? count_ : 0; }
  std::span<const Value> elements() const;
  std::span<const Member> members() const;
  const Value& operator[](size_t index) const { return elements()[index]; }
  // The member's value, or null when this is not an object or has no such key.
  const Value* find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }

 private:
  friend class Parser;
  Kind kind_ = Kind::Null;
  std::uint32_t count_ = 0;  // string length, element or member count
  union {
    bool b_;
    std::int64_t i_;
    std::uint64_t u_;
    double d_;
    const char* s_;
    const Value* elements_;
    const Member* members_;
  };
  friend Json ToJson(const Value& value);
};

struct Member {
  std::string_view key;
  Value value;
};

class Document {
 public:
  Document() = default;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  Document(Document&&) = default;
  Document& operator=(Document&&) = default;

  const Value& root() const { return root_; }

 private:
  friend class Parser;
  Value root_;
  std::unique_ptr<char[]> strings_;
  std::vector<std::unique_ptr<Value[]>> valueBlocks_;
  std::vector<std::unique_ptr<Member[]>> memberBlocks_;
};

// Parses `text`; a fault names its place: "malformed JSON at line 3, column 7: ...",
// "duplicate key 'name' in objects[2]".
std::optional<std::string> ParseDocument(std::string_view text, Document& out);
// Largest content file read: a scene of a hundred thousand objects is a few tens of megabytes.
inline constexpr std::size_t kMaxContentFileBytes = 64u * 1024u * 1024u;

// The file's document; else "file not found", what keeps it from being read ("the file is not a
// regular file (it is a FIFO)", "the file is larger than 64 MiB") or the parse fault.
std::optional<std::string> ReadDocumentFile(const std::filesystem::path& file, Document& out);

// The value as engine::Json, for the type registry's field readers.
Json ToJson(const Value& value);
// "null", "bool", "int", "float", "string", "array", "object", as the registry names them.
std::string KindName(const Value& value);

}  // namespace engine::content

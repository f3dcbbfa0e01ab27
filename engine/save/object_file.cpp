#include "object_file.h"

#include <vector>

namespace engine::save::detail {
namespace {

using Json = nlohmann::json;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A single pass over the text that finds the members' spans; nothing is parsed or built here,
// so no depth or size of a value can make it recurse.
class Splitter {
 public:
  explicit Splitter(std::string_view text) : text_(text) {}

  void SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  }
  bool At(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  bool Take(char c) {
    if (!At(c)) return false;
    ++pos_;
    return true;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  // The line the reading stopped on, from 1.
  size_t Line() const {
    size_t line = 1;
    for (size_t i = 0; i < pos_ && i < text_.size(); ++i) line += text_[i] == '\n' ? 1 : 0;
    return line;
  }

  // A string starting at the current quote, quotes included.
  bool String(std::string_view& out) {
    const size_t start = pos_;
    if (!Take('"')) return false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '\\') {
        ++pos_;
      } else if (c == '"') {
        out = text_.substr(start, pos_ - start);
        return true;
      }
    }
    return false;
  }

  // Any value; `depth` is how deep its arrays and objects nest. Brackets must match; scalars
  // are only delimited here (the value's own parse judges them).
  bool Value(std::string_view& out, int& depth) {
    const size_t start = pos_;
    depth = 0;
    if (At('"')) {
      std::string_view s;
      if (!String(s)) return false;
      out = s;
      return true;
    }
    if (At('[') || At('{')) {
      std::vector<char> open;
      while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '"') {
          std::string_view s;
          if (!String(s)) return false;
          continue;
        }
        ++pos_;
        if (c == '[' || c == '{') {
          open.push_back(c == '[' ? ']' : '}');
          if (static_cast<int>(open.size()) > depth) depth = static_cast<int>(open.size());
        } else if (c == ']' || c == '}') {
          if (open.empty() || open.back() != c) return false;
          open.pop_back();
          if (open.empty()) {
            out = text_.substr(start, pos_ - start);
            return true;
          }
        }
      }
      return false;
    }
    while (pos_ < text_.size() && !IsSpace(text_[pos_]) && text_[pos_] != ',' && text_[pos_] != '}' &&
           text_[pos_] != ']') {
      ++pos_;
    }
    out = text_.substr(start, pos_ - start);
    return !out.empty();
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

Result<ObjectFile> NotJson(const Splitter& at) {
  return Result<ObjectFile>::Fail("it is not valid JSON (line " + std::to_string(at.Line()) + ")");
}

// Puts `indent` spaces after every line break of `text`.
std::string Indented(const std::string& text, std::string_view indent) {
  std::string out;
  out.reserve(text.size() + 64);
  for (const char c : text) {
    out += c;
    if (c == '\n') out += indent;
  }
  return out;
}

}  // namespace

void ObjectFile::Erase(std::string_view key) {
  if (const auto it = members.find(key); it != members.end()) members.erase(it);
  if (const auto it = kept.find(key); it != kept.end()) kept.erase(it);
}

Result<ObjectFile> ParseObjectFile(std::string_view text) {
  Splitter in(text);
  in.SkipSpace();
  if (!in.Take('{')) {
    // A lone scalar or array is JSON, just not an object; accept() builds nothing.
    if (Json::accept(text)) return Result<ObjectFile>::Fail("its top level is not an object");
    return NotJson(in);
  }
  ObjectFile file;
  in.SkipSpace();
  if (!in.Take('}')) {
    while (true) {
      in.SkipSpace();
      std::string_view keyText;
      if (!in.String(keyText)) return NotJson(in);
      const Json key = Json::parse(keyText, nullptr, /*allow_exceptions=*/false);
      if (!key.is_string()) return NotJson(in);
      in.SkipSpace();
      if (!in.Take(':')) return NotJson(in);
      in.SkipSpace();
      std::string_view valueText;
      int depth = 0;
      if (!in.Value(valueText, depth)) return NotJson(in);
      const std::string& name = key.get_ref<const std::string&>();
      file.Erase(name);  // a repeated key: the last one holds, as in any JSON reader
      if (depth > kMaxMemberDepth) {
        file.kept[name] = {std::string(valueText), "nested deeper than " + std::to_string(kMaxMemberDepth) + " levels"};
      } else if (Json value = Json::parse(valueText, nullptr, /*allow_exceptions=*/false); value.is_discarded()) {
        file.kept[name] = {std::string(valueText), "it is not valid JSON (or a number beyond the double range)"};
      } else {
        file.members[name] = std::move(value);
      }
      in.SkipSpace();
      if (in.Take(',')) continue;
      if (in.Take('}')) break;
      return NotJson(in);
    }
  }
  in.SkipSpace();
  if (!in.AtEnd()) return NotJson(in);
  return file;
}

Result<std::string> PrintObjectFile(const ObjectFile& file) {
  try {
    // Both maps are sorted by key the same way (byte order); merged, they give the file's order.
    std::string text = "{";
    bool first = true;
    const auto add = [&](const std::string& key, const std::string& value) {
      text += first ? "\n  " : ",\n  ";
      first = false;
      text += Json(key).dump();
      text += ": ";
      text += value;
    };
    auto kept = file.kept.begin();
    for (auto it = file.members.begin(); it != file.members.end(); ++it) {
      for (; kept != file.kept.end() && kept->first < it.key(); ++kept) add(kept->first, kept->second.text);
      add(it.key(), Indented(it.value().dump(2), "  "));
    }
    for (; kept != file.kept.end(); ++kept) add(kept->first, kept->second.text);
    text += first ? "}\n" : "\n}\n";
    return text;
  } catch (const Json::exception&) {
    return Result<std::string>::Fail("it would hold text that is not UTF-8");
  }
}

}  // namespace engine::save::detail

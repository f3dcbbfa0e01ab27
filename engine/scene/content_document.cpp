/*
 * Parses JSON text into a compact read-only tree and gives access to it. A parse makes one pass by
 * recursive descent: decoded strings go into a single buffer, and finished arrays and objects into
 * blocks, all owned by the Document. Values and string views point into that storage, so they are
 * usable only while the Document that holds it lives. Parsing stops at the first fault and returns
 * its message, leaving the caller's document as it was. ToJson makes an independent nlohmann copy
 * for code that needs one.
 */
#include "engine/scene/content_document.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/file_read.h"

namespace engine::content {

// Numbers above the int64 maximum are clamped to it rather than wrapped to a negative, so a
// caller's upper range check still rejects them. For other kinds i_ is returned as it is, so check
// the kind first.
std::int64_t Value::integer() const {
  if (kind_ != Kind::Unsigned) return i_;
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return u_ > kMax ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(u_);
}

// Any other kind gives an empty span, so a loop over the wrong kind does nothing instead of
// reading pointers that were not set.
std::span<const Value> Value::elements() const {
  return kind_ == Kind::Array ? std::span<const Value>(elements_, count_) : std::span<const Value>();
}

std::span<const Member> Value::members() const {
  return kind_ == Kind::Object ? std::span<const Member>(members_, count_) : std::span<const Member>();
}

// A linear search that returns null both for a missing key and for a value that is not an object.
// The parser refuses duplicate keys, so the first match is the sole one.
const Value* Value::find(std::string_view key) const {
  for (const Member& m : members()) {
    if (m.key == key) return &m.value;
  }
  return nullptr;
}

std::string KindName(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Null: return "null";
    case Value::Kind::Bool: return "bool";
    // Both integer kinds read as "int": which one a number gets depends on its size, which means
    // nothing to the reader of a message.
    case Value::Kind::Integer:
    case Value::Kind::Unsigned: return "int";
    case Value::Kind::Float: return "float";
    case Value::Kind::String: return "string";
    case Value::Kind::Array: return "array";
    case Value::Kind::Object: return "object";
  }
  return "value";
}

// Strings and keys are copied, so the result may outlive the document. The recursion goes as deep
// as the tree, which the parser limits to kMaxDepth.
Json ToJson(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Null: return nullptr;
    case Value::Kind::Bool: return value.b_;
    case Value::Kind::Integer: return value.i_;
    case Value::Kind::Unsigned: return value.u_;
    case Value::Kind::Float: return value.d_;
    case Value::Kind::String: return std::string(value.string());
    case Value::Kind::Array: {
      Json out = Json::array();
      for (const Value& e : value.elements()) out.push_back(ToJson(e));
      return out;
    }
    case Value::Kind::Object: {
      Json out = Json::object();
      for (const Member& m : value.members()) out.emplace(std::string(m.key), ToJson(m.value));
      return out;
    }
  }
  return nullptr;
}

// Recursive descent over the text. Children of an open container wait on a scratch stack and
// move into the document's blocks, contiguous, when the container closes.
class Parser {
 public:
  Parser(std::string_view text, Document& doc) : text_(text), doc_(doc) {
    // Room for a usual file's open containers at once, instead of regrowing from empty in each.
    values_.reserve(64);
    members_.reserve(64);
    frames_.reserve(32);
  }

  std::optional<std::string> Run() {
    // One allocation holds the decoded strings and keys of the whole file. Decoding never makes
    // text longer than its source, so the buffer cannot overflow or need to grow, and views into
    // it stay valid.
    doc_.strings_ = std::make_unique_for_overwrite<char[]>(text_.size() + 1);
    out_ = doc_.strings_.get();
    SkipSpace();
    Value root;
    if (!ParseValue(root, 0)) return fault_;
    SkipSpace();
    // Fail records the message and returns false; the comma then makes fault_ the returned value.
    if (pos_ != text_.size()) return Fail("unexpected text after the end of the document"), fault_;
    doc_.root_ = root;
    return std::nullopt;
  }

 private:
  // Bounds the recursion, so deep nesting ends in a fault instead of exhausting the stack. The
  // root is at depth 0: 256 nested containers parse and the 257th fails.
  static constexpr int kMaxDepth = 256;
  static constexpr size_t kFirstBlock = 32;  // values or members
  static constexpr size_t kBlock = 4096;

  static constexpr auto kSpace = [] {
    std::array<bool, 256> space{};
    space[' '] = space['\t'] = space['\n'] = space['\r'] = true;
    return space;
  }();

  // One entry for each open container, kept so that Where can tell the path to a duplicate key.
  struct Frame {
    bool object;
    std::string_view key;  // member being read
    size_t index = 0;      // element being read
  };

  bool Fail(std::string what) {
    if (!fault_) {
      size_t line = 1;
      size_t lineStart = 0;
      for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
        if (text_[i] == '\n') {
          ++line;
          lineStart = i + 1;
        }
      }
      fault_ = "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(pos_ - lineStart + 1) +
               ": " + what;
    }
    return false;
  }
  std::string Here() const {
    if (pos_ >= text_.size()) return "the end of the text";
    const auto c = static_cast<unsigned char>(text_[pos_]);
    if (c >= 0x20 && c < 0x7f) return std::string("'") + static_cast<char>(c) + "'";
    static const char* digits = "0123456789ABCDEF";
    return std::string("byte 0x") + digits[c >> 4] + digits[c & 15];
  }
  // Content files are indented: most of a file's bytes are this. Most calls meet no space at
  // all (before a ',' or a closing bracket), which is checked before the loop.
  void SkipSpace() {
    // The cast keeps bytes from 0x80 up from being negative, which would make them look like
    // possible space. Control characters do go on to the slower run, which stops at them.
    if (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) > ' ') return;
    SkipSpaceRun();
  }
  // An indentation run is usually a line break and a dozen spaces or more: sixteen bytes are
  // tested at once while that many are left, then the rest one by one.
  void SkipSpaceRun() {
    const char* const text = text_.data();
    const size_t size = text_.size();
    size_t at = pos_;
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i tab = _mm_set1_epi8('\t');
    while (at + 16 <= size) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
      const __m128i blank = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, space), _mm_cmpeq_epi8(bytes, lineFeed)),
                                         _mm_or_si128(_mm_cmpeq_epi8(bytes, carriageReturn), _mm_cmpeq_epi8(bytes, tab)));
      // A set bit marks a byte that is not space. The mask drops the upper 16 bits that the
      // complement sets. For a line break and four spaces before a quote, the lowest set bit is 5,
      // so pos_ moves on by 5.
      const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(blank)) & 0xFFFFu;
      if (other != 0) {
        pos_ = at + static_cast<size_t>(__builtin_ctz(other));
        return;
      }
      at += 16;
    }
#endif
    while (at < size && static_cast<unsigned char>(text[at]) <= ' ' && kSpace[static_cast<unsigned char>(text[at])]) ++at;
    pos_ = at;
  }
  // What follows the word is left to the caller: "truex" passes here and then fails where a comma,
  // a closing bracket or the end is expected.
  bool Literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return Fail("expected a value, got " + Here());
    pos_ += word.size();
    return true;
  }

  // Expects space to be skipped already and, on success, leaves pos_ just after the value. On
  // failure `v` may be half set and must not be used.
  bool ParseValue(Value& v, int depth) {
    if (pos_ >= text_.size()) return Fail("expected a value, got the end of the text");
    switch (text_[pos_]) {
      case '{': return ParseObject(v, depth);
      case '[': return ParseArray(v, depth);
      case '"': {
        std::string_view s;
        if (!ParseString(s)) return false;
        v.kind_ = Value::Kind::String;
        v.s_ = s.data();
        // Strings share count_ with arrays and objects. It is 32 bits wide, and the size limit in
        // ParseDocument is what makes this cast lossless.
        v.count_ = static_cast<std::uint32_t>(s.size());
        return true;
      }
      case 't':
        v.kind_ = Value::Kind::Bool;
        v.b_ = true;
        return Literal("true");
      case 'f':
        v.kind_ = Value::Kind::Bool;
        v.b_ = false;
        return Literal("false");
      case 'n':
        v.kind_ = Value::Kind::Null;
        return Literal("null");
      default:
        if (text_[pos_] == '-' || (text_[pos_] >= '0' && text_[pos_] <= '9')) return ParseNumber(v);
        return Fail("expected a value, got " + Here());
    }
  }

  // The JSON grammar is checked by hand first, because from_chars alone would take forms JSON
  // forbids, such as "01" or "1.". The scanned range is then converted to the narrowest kind that
  // holds it.
  bool ParseNumber(Value& v) {
    const size_t start = pos_;
    const auto digit = [&] { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; };
    bool integral = true;
    if (text_[pos_] == '-') ++pos_;
    if (!digit()) return Fail("invalid number");
    if (text_[pos_] == '0') {
      // Nothing is read after a leading zero, so "01" gives 0 and the caller then fails on the 1.
      ++pos_;
    } else {
      while (digit()) ++pos_;
    }
    if (pos_ < text_.size() && text_[pos_] == '.') {
      integral = false;
      ++pos_;
      if (!digit()) return Fail("invalid number: digits must follow '.'");
      while (digit()) ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      integral = false;
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (!digit()) return Fail("invalid number: digits must follow the exponent");
      while (digit()) ++pos_;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    if (integral) {
      std::int64_t i = 0;
      if (auto r = std::from_chars(first, last, i); r.ec == std::errc() && r.ptr == last) {
        v.kind_ = Value::Kind::Integer;
        v.i_ = i;
        return true;
      }
      // Reached when int64 is too small: 9223372036854775808 becomes Unsigned. from_chars takes no
      // minus sign for an unsigned type, so -9223372036854775809 falls through to the double
      // below, as does 18446744073709551616.
      std::uint64_t u = 0;
      if (auto r = std::from_chars(first, last, u); r.ec == std::errc() && r.ptr == last) {
        v.kind_ = Value::Kind::Unsigned;
        v.u_ = u;
        return true;
      }
    }
    double d = 0.0;
    const auto r = std::from_chars(first, last, d);
    if (r.ec != std::errc() || r.ptr != last) {
      // Moves back so that the message points at the start of a number such as 1e999, not past its
      // end.
      pos_ = start;
      return Fail("number out of range");
    }
    v.kind_ = Value::Kind::Float;
    v.d_ = d;
    return true;
  }

  static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  bool ReadHex4(unsigned& out) {
    if (pos_ + 4 > text_.size()) return Fail("invalid \\u escape");
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = HexValue(text_[pos_ + static_cast<size_t>(i)]);
      if (h < 0) return Fail("invalid \\u escape");
      out = out * 16 + static_cast<unsigned>(h);
    }
    pos_ += 4;
    return true;
  }
  // U+00E9 becomes the bytes C3 A9: 0xC0 | 3, then 0x80 | 0x29. The caller must join surrogate
  // pairs first, since a half would be encoded here as if it were a character.
  void PutUtf8(unsigned cp) {
    if (cp < 0x80) {
      *out_++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
      *out_++ = static_cast<char>(0xC0 | (cp >> 6));
      *out_++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *out_++ = static_cast<char>(0xE0 | (cp >> 12));
      *out_++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *out_++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *out_++ = static_cast<char>(0xF0 | (cp >> 18));
      *out_++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *out_++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *out_++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  // Length of the UTF-8 sequence at pos_, or 0 when it is not valid UTF-8.
  size_t Utf8Length() const {
    // Past the end this reads 0, which is no continuation byte, so a sequence cut off by the end
    // of the text is rejected without reading beyond it.
    const auto at = [&](size_t i) { return pos_ + i < text_.size() ? static_cast<unsigned char>(text_[pos_ + i]) : 0u; };
    const unsigned c = at(0);
    const auto cont = [&](size_t i) { return (at(i) & 0xC0u) == 0x80u; };
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    // The special lead bytes narrow the second byte: E0 and F0 shut out overlong forms, ED the
    // surrogates, and F4 anything above U+10FFFF. E0 and ED must be tested before the wider E1 to
    // EF range and its looser rule, which would let surrogates through.
    if (c == 0xE0) return at(1) >= 0xA0 && at(1) <= 0xBF && cont(2) ? 3 : 0;
    if (c == 0xED) return at(1) >= 0x80 && at(1) <= 0x9F && cont(2) ? 3 : 0;
    if (c >= 0xE1 && c <= 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (c == 0xF0) return at(1) >= 0x90 && at(1) <= 0xBF && cont(2) && cont(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (c == 0xF4) return at(1) >= 0x80 && at(1) <= 0x8F && cont(2) && cont(3) ? 4 : 0;
    return 0;
  }

  // Bytes a string holds as they are: printable ASCII but the quote and the backslash.
  static constexpr auto kPlainText = [] {
    std::array<bool, 256> plain{};
    // This table and the vector test in PlainRunEnd must agree on which bytes are plain, 0x7F
    // included, or a string would be read differently near the end of the text.
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
  }();

  // Where the run of plain bytes from `at` ends: sixteen bytes tested at once while that many
  // are left, then the rest one by one.
  size_t PlainRunEnd(size_t at) const {
    const char* const text = text_.data();
    const size_t size = text_.size();
#if defined(__SSE2__)
    const __m128i control = _mm_set1_epi8(0x1F);  // bytes at or below it, or from 0x80 (negative), are not plain
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    while (at + 16 <= size) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
      const __m128i special = _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash));
      const __m128i plain = _mm_andnot_si128(special, _mm_cmpgt_epi8(bytes, control));
      const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(plain)) & 0xFFFFu;
      if (other != 0) return at + static_cast<size_t>(__builtin_ctz(other));
      at += 16;
    }
#endif
    while (at < size && kPlainText[static_cast<unsigned char>(text[at])]) ++at;
    return at;
  }

  // Expects pos_ on the opening quote. The decoded text is appended at out_, so `s` views the
  // shared buffer and has no terminating zero: the next string starts right where this one ends.
  bool ParseString(std::string_view& s) {
    ++pos_;  // the opening quote
    char* const begin = out_;
    while (true) {
      // A run of plain bytes is copied at once; the loop below reads the byte that ends it.
      size_t run = PlainRunEnd(pos_);
      std::memcpy(out_, text_.data() + pos_, run - pos_);
      out_ += run - pos_;
      pos_ = run;
      if (pos_ >= text_.size()) return Fail("unterminated string");
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        break;
      }
      if (c < 0x20) return Fail("control character in a string (write it as an escape)");
      if (c == '\\') {
        if (pos_ + 1 >= text_.size()) return Fail("unterminated string");
        const char e = text_[pos_ + 1];
        pos_ += 2;
        switch (e) {
          case '"': *out_++ = '"'; break;
          case '\\': *out_++ = '\\'; break;
          case '/': *out_++ = '/'; break;
          case 'b': *out_++ = '\b'; break;
          case 'f': *out_++ = '\f'; break;
          case 'n': *out_++ = '\n'; break;
          case 'r': *out_++ = '\r'; break;
          case 't': *out_++ = '\t'; break;
          case 'u': {
            unsigned cp = 0;
            if (!ReadHex4(cp)) return false;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
              unsigned low = 0;
              if (text_.substr(pos_, 2) != "\\u") return Fail("invalid \\u escape: a lone surrogate");
              pos_ += 2;
              if (!ReadHex4(low)) return false;
              if (low < 0xDC00 || low > 0xDFFF) return Fail("invalid \\u escape: a lone surrogate");
              // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Twelve source
              // bytes shrink to four.
              cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
              return Fail("invalid \\u escape: a lone surrogate");
            }
            PutUtf8(cp);  // never longer than the escape it replaces
            break;
          }
          // Steps back over the backslash and the letter so that the fault points at the escape
          // itself.
          default: pos_ -= 2; return Fail(std::string("invalid escape '\\") + e + "'");
        }
        continue;
      }
      if (c < 0x80) {
        *out_++ = static_cast<char>(c);
        ++pos_;
        continue;
      }
      const size_t n = Utf8Length();
      if (n == 0) return Fail("text is not UTF-8");
      std::memcpy(out_, text_.data() + pos_, n);
      out_ += n;
      pos_ += n;
    }
    s = std::string_view(begin, static_cast<size_t>(out_ - begin));
    return true;
  }

  // Blocks grow from a few hundred bytes, doubling up to kBlock, so a small asset file does not
  // touch (and fault in) a block of a big scene's size.
  template <class T>
  T* Allocate(std::vector<std::unique_ptr<T[]>>& blocks, T*& next, size_t& left, size_t n) {
    if (n == 0) return nullptr;
    if (left < n) {
      // Sizes run 32, 64, 128 and so on up to 32 << 7 = 4096. A container larger than that gets a
      // block of exactly its own size.
      const size_t grown = std::min(kBlock, kFirstBlock << std::min<size_t>(blocks.size(), 7));
      const size_t size = std::max(n, grown);
      blocks.push_back(std::make_unique<T[]>(size));
      next = blocks.back().get();
      left = size;
    }
    T* out = next;
    next += n;
    left -= n;
    return out;
  }

  // The last frame is left out: it is the object holding the duplicate, and its parents already
  // lead to it. For {"a":[{"x":1,"x":2}]} the result is " in a[0]"; for a duplicate in the root it
  // is empty.
  std::string Where() const {
    std::string path;
    for (size_t i = 0; i + 1 < frames_.size(); ++i) {
      const Frame& f = frames_[i];
      if (f.object) {
        path += (path.empty() ? "" : ".") + std::string(f.key);
      } else {
        path += "[" + std::to_string(f.index) + "]";
      }
    }
    return path.empty() ? "" : " in " + path;
  }

  bool ParseObject(Value& v, int depth) {
    if (depth >= kMaxDepth) return Fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    ++pos_;
    // The scratch stack is shared with the enclosing objects. Entries from `start` up belong to
    // this one, and those below must be left alone.
    const size_t start = members_.size();
    frames_.push_back({true, {}, 0});
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
    } else {
      while (true) {
        SkipSpace();
        // This also rejects a trailing comma, since a '}' after it is not a quote.
        if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("expected a key in double quotes, got " + Here());
        const size_t keyAt = pos_;
        Member m;
        if (!ParseString(m.key)) return false;
        for (size_t i = start; i < members_.size(); ++i) {
          if (members_[i].key == m.key) {
            pos_ = keyAt;
            fault_ = "duplicate key '" + std::string(m.key) + "'" + Where();
            return false;
          }
        }
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != ':') return Fail("expected ':' after the key, got " + Here());
        ++pos_;
        SkipSpace();
        // Set before the value is parsed, so that a fault deeper down can name this member in its
        // path.
        frames_.back().key = m.key;
        if (!ParseValue(m.value, depth + 1)) return false;
        // Pushed only after its value is complete. Nested objects have by then taken their own
        // members off the stack, so this object's members stay adjacent.
        members_.push_back(m);
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == ',') {
          ++pos_;
          continue;
        }
        if (pos_ < text_.size() && text_[pos_] == '}') {
          ++pos_;
          break;
        }
        return Fail("expected ',' or '}' in an object, got " + Here());
      }
    }
    frames_.pop_back();
    const size_t n = members_.size() - start;
    // An empty object gets a null block and a count of 0, and the copy below then does nothing.
    Member* block = Allocate(doc_.memberBlocks_, nextMember_, membersLeft_, n);
    std::copy(members_.begin() + static_cast<std::ptrdiff_t>(start), members_.end(), block);
    members_.resize(start);
    v.kind_ = Value::Kind::Object;
    v.count_ = static_cast<std::uint32_t>(n);
    v.members_ = block;
    return true;
  }

  // Works like ParseObject, but on values_. A trailing comma fails too, because ParseValue then
  // meets the ']' where a value must start.
  bool ParseArray(Value& v, int depth) {
    if (depth >= kMaxDepth) return Fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    ++pos_;
    const size_t start = values_.size();
    frames_.push_back({false, {}, 0});
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == ']') {
      ++pos_;
    } else {
      while (true) {
        SkipSpace();
        Value e;
        // The count of finished elements is the index of the next one. It is set before parsing so
        // that Where can name the element.
        frames_.back().index = values_.size() - start;
        if (!ParseValue(e, depth + 1)) return false;
        values_.push_back(e);
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == ',') {
          ++pos_;
          continue;
        }
        if (pos_ < text_.size() && text_[pos_] == ']') {
          ++pos_;
          break;
        }
        return Fail("expected ',' or ']' in a list, got " + Here());
      }
    }
    frames_.pop_back();
    const size_t n = values_.size() - start;
    Value* block = Allocate(doc_.valueBlocks_, nextValue_, valuesLeft_, n);
    std::copy(values_.begin() + static_cast<std::ptrdiff_t>(start), values_.end(), block);
    values_.resize(start);
    v.kind_ = Value::Kind::Array;
    v.count_ = static_cast<std::uint32_t>(n);
    v.elements_ = block;
    return true;
  }

  // Not owned: the text must stay alive during the parse. Strings are copied out of it, so it may
  // go afterwards.
  std::string_view text_;
  Document& doc_;
  size_t pos_ = 0;
  char* out_ = nullptr;
  // Scratch stacks for children of containers still open. They may reallocate as they grow, so
  // nothing keeps a pointer into them.
  std::vector<Value> values_;
  std::vector<Member> members_;
  std::vector<Frame> frames_;
  Value* nextValue_ = nullptr;
  size_t valuesLeft_ = 0;
  Member* nextMember_ = nullptr;
  size_t membersLeft_ = 0;
  std::optional<std::string> fault_;
};

std::optional<std::string> ParseDocument(std::string_view text, Document& out) {
  // Counts and string lengths are stored in 32 bits, and none of them can exceed the number of
  // bytes in the text.
  if (text.size() >= std::numeric_limits<std::uint32_t>::max()) return std::string("the file is too large");
  Document doc;
  Parser parser(text, doc);
  if (auto fault = parser.Run()) return fault;
  // `out` is replaced only after a full parse. The move hands over the heap blocks without
  // relocating them, so the pointers inside the tree stay valid.
  out = std::move(doc);
  return std::nullopt;
}

// The bytes read are dropped on return, which is fine because the document keeps its own copy of
// the strings. A missing file has its own fixed message; other read problems are passed on as
// reported.
std::optional<std::string> ReadDocumentFile(const std::filesystem::path& file, Document& out) {
  FileRead read = ReadRegularFile(file, kMaxContentFileBytes);
  if (read.fault == FileFault::NotFound) return std::string("file not found");
  if (!read.ok()) return "the file " + read.problem;
  return ParseDocument(read.bytes, out);
}

}  // namespace engine::content

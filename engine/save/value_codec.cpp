/*
 * Turns plain values, enumerations and reflected records into JSON for a save, and back again.
 * What JSON cannot hold faithfully, such as a float that is not finite or text that is not UTF-8,
 * is refused while writing, when a failed Status can still report it. Enumerations travel by
 * member name where one is known and as numbers otherwise. Records go through the engine's field
 * writer and reader, and the JSON written for a record is checked as a whole afterwards.
 */
#include "engine/save/value_codec.h"

#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/type_registry.h"

namespace engine::save {
namespace {

// Why a record's JSON cannot be written faithfully (a float that is not finite would come back
// as null), or nothing.
std::optional<std::string> CheckRecordJson(const Json& json) {
  if (json.is_number_float() && !std::isfinite(json.get<double>())) {
    return std::string("a record member holds a float that is not a finite number");
  }
  if (json.is_string() && !IsValidUtf8(json.get_ref<const std::string&>())) {
    return std::string("a record member holds text that is not UTF-8");
  }
  if (json.is_structured()) {
    // For an array, items() gives the index as the key ("0", "1"), which passes the UTF-8 test, so
    // one loop serves objects and arrays. The first fault found ends the walk.
    for (const auto& [key, member] : json.items()) {
      if (!IsValidUtf8(key)) return std::string("a record member name is not UTF-8");
      if (auto why = CheckRecordJson(member)) return why;
    }
  }
  return std::nullopt;
}

}  // namespace

Status ValueCodec<bool>::Encode(bool value, Json& out) {
  out = value;
  return Status::Ok();
}
Result<bool> ValueCodec<bool>::Decode(const Json& json) { return json.get<bool>(); }

Status ValueCodec<std::int32_t>::Encode(std::int32_t value, Json& out) {
  out = value;
  return Status::Ok();
}
Result<std::int32_t> ValueCodec<std::int32_t>::Decode(const Json& json) { return json.get<std::int32_t>(); }

Status ValueCodec<float>::Encode(float value, Json& out) {
  if (!std::isfinite(value)) return Status::Fail("a float that is not a finite number cannot be saved");
  // Written as the float's shortest text ("0.1", not "0.10000000149011612") when that text reads
  // back as a double that rounds to the same float; otherwise the exact widened value.
  std::array<char, 64> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (ec == std::errc()) {
    double shortest = 0.0;
    const auto parsed = std::from_chars(buffer.data(), end, shortest);
    // Decode also reads a double and rounds it to float, so this comparison proves the round trip
    // before the short form is used: 0.1f gives the text 0.1, then the double 0.1, which rounds
    // back to 0.1f.
    if (parsed.ec == std::errc() && static_cast<float>(shortest) == value) {
      out = shortest;
      return Status::Ok();
    }
  }
  out = static_cast<double>(value);
  return Status::Ok();
}
Result<float> ValueCodec<float>::Decode(const Json& json) { return static_cast<float>(json.get<double>()); }

Status ValueCodec<std::string>::Encode(const std::string& value, Json& out) {
  if (!IsValidUtf8(value)) return Status::Fail("text that is not UTF-8 cannot be saved");
  out = value;
  return Status::Ok();
}
Result<std::string> ValueCodec<std::string>::Decode(const Json& json) { return json.get<std::string>(); }

Status ValueCodec<std::vector<std::int32_t>>::Encode(const std::vector<std::int32_t>& value, Json& out) {
  out = value;
  return Status::Ok();
}
Result<std::vector<std::int32_t>> ValueCodec<std::vector<std::int32_t>>::Decode(const Json& json) {
  return json.get<std::vector<std::int32_t>>();
}

namespace detail {

// A value with no named member, or an enumeration with no EnumInfo, is still written as a number
// instead of being lost.
void EncodeEnum(const EnumInfo* info, std::int64_t raw, bool isSigned, Json& out) {
  if (info != nullptr) {
    if (const EnumMember* member = info->FindValue(raw)) {
      out = member->name;
      return;
    }
  }
  if (isSigned) {
    out = raw;
  } else {
    // An unsigned value arrives as bits in a signed integer: raw -1 is written as
    // 18446744073709551615, and DecodeEnum casts that back to the same bits.
    out = static_cast<std::uint64_t>(raw);
  }
}

Result<std::int64_t> DecodeEnum(const Json& json, const EnumInfo* info, bool isSigned, std::int64_t min,
                                std::uint64_t max) {
  using R = Result<std::int64_t>;
  const auto outOfRange = [](const std::string& number) { return R::Fail("enumeration value " + number + " is out of range"); };
  if (json.is_string()) {
    const std::string& name = json.get_ref<const std::string&>();
    if (info != nullptr) {
      if (const EnumMember* member = info->FindName(name)) return member->value;
    }
    return R::Fail("'" + name + "' is not a member of " + (info != nullptr ? info->typeName : "the enumeration"));
  }
  // nlohmann marks a non-negative integer parsed from text as unsigned, so signed enumerations
  // come through here too. The limit is tested before the cast, while a huge number cannot yet
  // look negative.
  if (json.is_number_unsigned()) {
    const auto raw = json.get<std::uint64_t>();
    if (raw > max) return outOfRange(std::to_string(raw));
    return static_cast<std::int64_t>(raw);
  }
  const auto raw = json.get<std::int64_t>();
  if (isSigned) {
    if (raw < min || raw > static_cast<std::int64_t>(max)) return outOfRange(std::to_string(raw));
  } else {
    if (raw < 0) return outOfRange(std::to_string(raw));
  }
  return raw;
}

Status EncodeRecord(const TypeInfo& type, const void* record, Json& out) {
  engine::detail::WriteFields(type, const_cast<void*>(record), nullptr, out);
  // WriteFields hands back no status here, so faults are looked for in what it wrote. On failure
  // `out` still holds the rejected JSON.
  if (auto why = CheckRecordJson(out)) return Status::Fail(*why);
  return Status::Ok();
}

Status DecodeRecord(const TypeInfo& type, void* record, const Json& json) {
  NoReferencesContext ctx;
  return engine::detail::ReadFields(type, record, json, ctx);
}

// The round brackets matter: they ask for `size` copies of an empty object. Elements then exist
// before they are filled, and a size of 0 gives an empty array, not null.
void MakeRecordArray(Json& out, size_t size) { out = Json::array_t(size, Json::object()); }
Json& RecordArrayElement(Json& array, size_t index) { return array[index]; }
const Json& RecordArrayElement(const Json& array, size_t index) { return array[index]; }
size_t RecordArraySize(const Json& array) { return array.size(); }

}  // namespace detail
}  // namespace engine::save

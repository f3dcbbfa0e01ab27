/*
 * Stores the localized texts and assets of one table in one locale, and describes how they are
 * read, written and reflected. The FieldTraits specializations convert the entry maps from and to
 * JSON objects, filling a local map first so that a failed read leaves the old entries alone.
 * Create builds a table in code from ready entries, Find looks an entry up by name, and the
 * Reflect methods name the fields that the type system handles.
 */
#include "engine/localization/tables.h"

#include <nlohmann/json.hpp>

#include "engine/core/type_registry.h"

namespace engine {

// Authored as an object of entry -> text.
template <>
struct FieldTraits<localization::StringEntries> : ValueFieldTraits<localization::StringEntries> {
  static std::string Name() { return "StringEntries"; }
  static Status Read(localization::StringEntries& v, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) return Status::Fail("expected an object of entry texts, got " + detail::JsonKindName(j));
    // The JSON form is only checked and gathered here; ReadTexts fills the map, so both kinds of
    // input share one path.
    std::vector<TextMember> texts;
    texts.reserve(j.size());
    for (const auto& [key, value] : j.items()) {
      if (key.empty()) return Status::Fail("an entry needs a name");
      if (!value.is_string()) {
        return Status::Fail("." + key + ": expected the entry's text, got " + detail::JsonKindName(value));
      }
      texts.push_back({key, value.get_ref<const std::string&>()});
    }
    return ReadTexts(v, texts, ctx);
  }
  // Entries in key order, every value a text.
  static Status ReadTexts(localization::StringEntries& v, std::span<const TextMember> entries, ReadContext&) {
    localization::StringEntries out;
    for (const TextMember& entry : entries) {
      if (entry.key.empty()) return Status::Fail("an entry needs a name");
      // emplace keeps the first text if a key comes twice.
      out.values.emplace(std::string(entry.key), std::string(entry.text));
    }
    v = std::move(out);
    return Status::Ok();
  }
  static void Write(const localization::StringEntries& v, const ReadContext*, Json& out) {
    // Starting from an object makes an empty set come out as {} and not as null, which Read would
    // refuse.
    out = Json::object();
    for (const auto& [key, value] : v.values) out[key] = value;
  }
};

// Authored as an object of entry -> reference ({"path": ...} or null).
template <>
struct FieldTraits<localization::AssetEntries> {
  static constexpr bool kHasRefs = true;
  static std::string Name() { return "AssetEntries"; }
  static Status Read(localization::AssetEntries& v, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) return Status::Fail("expected an object of entry references, got " + detail::JsonKindName(j));
    localization::AssetEntries out;
    for (const auto& [key, value] : j.items()) {
      if (key.empty()) return Status::Fail("an entry needs a name");
      Result<Object*> target = ctx.ResolveReference(value, {RefTarget::Kind::AnyObject, nullptr});
      // The entry name is put before the resolver's message, as in ".icon: ...", so the failing
      // entry can be found.
      if (!target) return Status::Fail("." + key + ": " + target.message());
      out.values.emplace(key, Ref<Object>(target.value()));
    }
    v = std::move(out);
    return Status::Ok();
  }
  static void Write(const localization::AssetEntries& v, const ReadContext* ctx, Json& out) {
    out = Json::object();
    for (const auto& [key, value] : v.values) {
      // Indexing creates the member as null. Without a context it stays null, so the entry's name
      // is written but not its target.
      Json& entry = out[key];
      if (ctx != nullptr) ctx->WriteReference(value.get(), entry);
    }
  }
  static void Copy(localization::AssetEntries& dst, const localization::AssetEntries& src) { dst = src; }
  static void VisitRefs(localization::AssetEntries& v, const RefVisitor& visit) {
    // The visitor gets the stored Ref itself, not a copy, so changes it makes land in the table.
    for (auto& [key, value] : v.values) visit(value);
  }
};

}  // namespace engine

namespace engine::localization {

std::unique_ptr<StringTable> StringTable::Create(std::string table, Locale& locale,
                                                 std::map<std::string, std::string, std::less<>> entries) {
  auto t = std::make_unique<StringTable>();
  t->SetTypeInfoInternal(&TypeOf<StringTable>());
  // The name is built before table is moved from on the next line. Table "UI" with locale code
  // "en" gives "UI_en".
  t->set_name(table + "_" + locale.code());
  t->table_ = std::move(table);
  t->locale_ = &locale;
  t->entries_.values = std::move(entries);
  return t;
}

const std::string* StringTable::Find(std::string_view entry) const {
  // The map's std::less<> comparison lets a string_view be looked up without building a
  // std::string.
  const auto it = entries_.values.find(entry);
  // The result points into the map, so it is good only while that entry stays in place. Null means
  // the entry is missing, while an entry with an empty text gives a pointer to that empty string.
  return it == entries_.values.end() ? nullptr : &it->second;
}

void StringTable::Reflect(TypeBuilder<StringTable>& t) {
  t.Field("table", &StringTable::table_);
  t.Field("locale", &StringTable::locale_);
  t.Field("entries", &StringTable::entries_);
}

std::unique_ptr<AssetTable> AssetTable::Create(std::string table, Locale& locale,
                                               std::map<std::string, Ref<Object>, std::less<>> entries) {
  auto t = std::make_unique<AssetTable>();
  t->SetTypeInfoInternal(&TypeOf<AssetTable>());
  // Same naming as for string tables, and again it must come before the move of table.
  t->set_name(table + "_" + locale.code());
  t->table_ = std::move(table);
  t->locale_ = &locale;
  t->entries_.values = std::move(entries);
  return t;
}

// Tells a missing entry from one whose reference is null; Find returns null for both.
bool AssetTable::Has(std::string_view entry) const { return entries_.values.find(entry) != entries_.values.end(); }

Object* AssetTable::Find(std::string_view entry) const {
  const auto it = entries_.values.find(entry);
  return it == entries_.values.end() ? nullptr : it->second.get();
}

void AssetTable::Reflect(TypeBuilder<AssetTable>& t) {
  t.Field("table", &AssetTable::table_);
  t.Field("locale", &AssetTable::locale_);
  t.Field("entries", &AssetTable::entries_);
}

void LocalizationSettings::Reflect(TypeBuilder<LocalizationSettings>& t) {
  t.Field("locales", &LocalizationSettings::locales);
  t.Field("fallbackLocale", &LocalizationSettings::fallbackLocale);
  t.Field("stringTables", &LocalizationSettings::stringTables);
  t.Field("assetTables", &LocalizationSettings::assetTables);
}

}  // namespace engine::localization

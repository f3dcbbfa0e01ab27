#pragma once
// The localization tables: for one table name and one locale, the text (StringTable) or the
// asset (AssetTable) of each entry. Content authors one file per table and locale:
//   {"kind": "asset", "type": "StringTable",
//    "fields": {"table": "UI", "locale": {"path": "localization/locales/en"},
//               "entries": {"play": "Play", "level": "Level {0}"}}}
// An asset table's entries are references: {"regular": {"path": "fonts/regular"}}.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/locale.h"

namespace engine::localization {

struct StringEntries {
  std::map<std::string, std::string, std::less<>> values;
};

struct AssetEntries {
  std::map<std::string, Ref<Object>, std::less<>> values;
};

class StringTable final : public DataAsset {
 public:
  static std::unique_ptr<StringTable> Create(std::string table, Locale& locale,
                                             std::map<std::string, std::string, std::less<>> entries);

  const std::string& table() const { return table_; }
  Locale* locale() const { return locale_.get(); }
  // The entry's text, or null when the table has no such entry.
  const std::string* Find(std::string_view entry) const;
  const std::map<std::string, std::string, std::less<>>& entries() const { return entries_.values; }

  static void Reflect(TypeBuilder<StringTable>& t);

 private:
  std::string table_;
  Ref<Locale> locale_;
  StringEntries entries_;
};

class AssetTable final : public DataAsset {
 public:
  static std::unique_ptr<AssetTable> Create(std::string table, Locale& locale,
                                            std::map<std::string, Ref<Object>, std::less<>> entries);

  const std::string& table() const { return table_; }
  Locale* locale() const { return locale_.get(); }
  // True when the table has the entry (its asset may still be none).
  bool Has(std::string_view entry) const;
  Object* Find(std::string_view entry) const;

  static void Reflect(TypeBuilder<AssetTable>& t);

 private:
  std::string table_;
  Ref<Locale> locale_;
  AssetEntries entries_;
};

// What the game offers: its locales in the order the language picker lists them, the locale whose
// text stands in for a missing one, and every table. Content: localization/settings.asset.json.
class LocalizationSettings final : public DataAsset {
 public:
  std::vector<Ref<Locale>> locales;
  Ref<Locale> fallbackLocale;
  std::vector<Ref<StringTable>> stringTables;
  std::vector<Ref<AssetTable>> assetTables;

  static void Reflect(TypeBuilder<LocalizationSettings>& t);
};

}  // namespace engine::localization

#pragma once
// The runtime's localization: the offered locales, the selected one, the tables, lookups with
// their fallback, and the queue that completes asynchronous fetches.
//
//   auto& loc = runtime.Service<engine::localization::LocalizationService>();
//   loc.Initialize();                 // content's localization/settings.asset.json
//   loc.SetSelectedLocale(loc.FindLocale("en"));
//
// Lookups never throw. An unset reference (no table or no entry) gives "" silently. A table,
// entry or locale without text gives the fallback locale's text, else ""; each (table, entry,
// locale) that misses is warned about once. Changing the selected locale notifies synchronously:
// selectedLocaleChanged's listeners and every subscribed localized string, together in the order
// they subscribed.
#include <functional>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/result.h"
#include "engine/core/runtime.h"
#include "engine/localization/locale.h"
#include "engine/localization/tables.h"

namespace engine::localization {

inline constexpr std::string_view kSettingsPath = "localization/settings.asset.json";

class LocalizationService final : public RuntimeService {
 public:
  explicit LocalizationService(Runtime& runtime);
  ~LocalizationService() override;
  LocalizationService(const LocalizationService&) = delete;
  LocalizationService& operator=(const LocalizationService&) = delete;

  // Loads the settings asset (and through it every locale and table) from the content folder.
  Status Initialize(std::string_view settingsPath = kSettingsPath);
  // Uses settings made in code (tests) or loaded elsewhere. Fails, keeping what was in use, when
  // they offer no locale, the fallback is not offered, a table belongs to a locale not offered or
  // a (table, locale) pair has two tables.
  Status Use(LocalizationSettings& settings);
  bool initialized() const { return static_cast<bool>(settings_); }

  // The offered locales, in the settings' order.
  std::vector<Locale*> availableLocales() const;
  Locale* fallbackLocale() const { return fallback_.get(); }
  Locale* FindLocale(std::string_view code) const;
  // The offered locale for the device's language (Application's system language, a name such as
  // "Portuguese" or a code such as "pt-BR"): the locale with exactly that code, else the first
  // whose language part matches. Null when none does.
  Locale* LocaleForSystemLanguage() const;
  // The language's code ("pt" for "Portuguese"); the text itself when it is already a code; ""
  // for a language we do not know.
  static std::string CodeForLanguage(std::string_view systemLanguage);

  // The selected locale; until one is set: the system language's, else the fallback, else the first.
  Locale* selectedLocale();
  // Notifies when the locale changes (a locale that is not offered is refused with an error).
  void SetSelectedLocale(Locale* locale);
  Event<Locale*> selectedLocaleChanged;

  // The text of (table, entry) in the selected locale, with the fallback rules above.
  std::string GetString(std::string_view table, std::string_view entry);
  // The asset of (table, entry), with the same rules; null when there is none.
  Object* GetAsset(std::string_view table, std::string_view entry);
  // Whether `locale` itself has the entry (no fallback): what the content check asks.
  bool HasString(std::string_view table, std::string_view entry, const Locale& locale) const;
  bool HasAsset(std::string_view table, std::string_view entry, const Locale& locale) const;

  // Content check mode: localized references read from content must name an entry that every
  // offered locale has (FieldTraits of LocalizedString and LocalizedAsset ask this).
  bool checkReferences() const { return checkReferences_; }
  void set_checkReferences(bool on) { checkReferences_ = on; }
  // The fault of a reference read in check mode, or nothing.
  std::optional<std::string> CheckReference(std::string_view table, std::string_view entry, bool asset) const;

  // Runs `completion` at the next AfterRoutines step of a frame (never inside this call).
  void Schedule(std::function<void()> completion);

  // Liveness of the service for localized strings that outlive a call.
  const std::shared_ptr<int>& life() const { return life_; }

 private:
  const StringTable* FindStringTable(std::string_view table, const Locale* locale) const;
  const AssetTable* FindAssetTable(std::string_view table, const Locale* locale) const;
  void WarnMissing(std::string_view table, std::string_view entry, const Locale* locale, bool fellBack);
  void RunCompletions();

  Runtime& runtime_;
  Ref<LocalizationSettings> settings_;
  std::vector<Ref<Locale>> locales_;
  Ref<Locale> fallback_;
  Ref<Locale> selected_;
  bool selectedChosen_ = false;
  std::set<std::tuple<std::string, std::string, std::string>> warned_;
  bool checkReferences_ = false;
  std::vector<std::function<void()>> pending_;
  int phaseCallback_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// The localization of the current runtime (created on first use).
LocalizationService& CurrentLocalization();

}  // namespace engine::localization

/*
 * Finds texts and assets by table and entry in the selected locale, then in the fallback locale.
 * Initialize loads a LocalizationSettings and passes it to Use, which must succeed before lookups
 * can find anything. The selected locale is picked on first need from the system language, the
 * fallback or the first locale offered, and it stays until SetSelectedLocale or Use changes it.
 * Completions passed to Schedule are held until the AfterRoutines phase.
 */
#include "engine/localization/localization_service.h"

#include <algorithm>
#include <cctype>

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace engine::localization {

namespace {

// The device reports its language by name; locales are found by code.
struct LanguageCode {
  std::string_view name;
  std::string_view code;
};
constexpr LanguageCode kLanguages[] = {
    {"Arabic", "ar"},     {"Chinese", "zh"},    {"ChineseSimplified", "zh-Hans"}, {"ChineseTraditional", "zh-Hant"},
    {"Czech", "cs"},      {"Danish", "da"},     {"Dutch", "nl"},                  {"English", "en"},
    {"Finnish", "fi"},    {"French", "fr"},     {"German", "de"},                 {"Greek", "el"},
    {"Hungarian", "hu"},  {"Indonesian", "id"}, {"Italian", "it"},                {"Japanese", "ja"},
    {"Korean", "ko"},     {"Norwegian", "no"},  {"Polish", "pl"},                 {"Portuguese", "pt"},
    {"Romanian", "ro"},   {"Russian", "ru"},    {"Spanish", "es"},                {"Swedish", "sv"},
    {"Thai", "th"},       {"Turkish", "tr"},    {"Ukrainian", "uk"},              {"Vietnamese", "vi"},
};

// Ignores case and treats '_' as '-', so "pt_br" matches "PT-BR".
bool SameCode(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for most negative values, so the characters are made unsigned
    // first.
    const auto ca = static_cast<unsigned char>(a[i] == '_' ? '-' : a[i]);
    const auto cb = static_cast<unsigned char>(b[i] == '_' ? '-' : b[i]);
    if (std::tolower(ca) != std::tolower(cb)) return false;
  }
  return true;
}

// Gives "zh" for "zh-Hans", and the whole code when it has no separator.
std::string LanguagePart(std::string_view code) {
  const size_t dash = code.find_first_of("-_");
  return std::string(dash == std::string_view::npos ? code : code.substr(0, dash));
}

}  // namespace

LocalizationService::LocalizationService(Runtime& runtime) : runtime_(runtime) {
  phaseCallback_ = runtime_.AddPhaseCallback(FramePhase::AfterRoutines, [this] { RunCompletions(); });
}

// The callback captures this, so it must not outlive the service.
LocalizationService::~LocalizationService() { runtime_.RemovePhaseCallback(phaseCallback_); }

Status LocalizationService::Initialize(std::string_view settingsPath) {
  AssetLoader* loader = runtime_.assetLoader();
  if (loader == nullptr) return Status::Fail("localization: no content is loaded");
  const TypeInfo& type = TypeOf<LocalizationSettings>();
  const Result<Object*> found = loader->Load(settingsPath, {RefTarget::Kind::Asset, &type});
  if (!found) return Status::Fail(Format("localization: {0}", found.message()));
  // The load asked for this type, which the static_cast relies on.
  return Use(*static_cast<LocalizationSettings*>(found.value()));
}

// The checks work on local data and the members are set at the end, so a refused call leaves the
// earlier settings in use.
Status LocalizationService::Use(LocalizationSettings& settings) {
  std::vector<Ref<Locale>> locales;
  for (const auto& l : settings.locales) {
    if (!l) return Status::Fail(Format("localization settings '{0}': an empty entry in the locales", settings.name()));
    for (const auto& other : locales) {
      // Codes are compared loosely, so "en-US" and "en_us" count as one locale offered twice.
      if (SameCode(other->code(), l->code())) {
        return Status::Fail(Format("localization settings '{0}': the locale '{1}' is offered twice", settings.name(), l->code()));
      }
    }
    locales.push_back(l);
  }
  if (locales.empty()) return Status::Fail(Format("localization settings '{0}' offer no locale", settings.name()));
  // Compares objects and not codes, so the fallback and the tables must refer to the very locales
  // in the list.
  const auto offered = [&](const Locale* l) {
    return std::any_of(locales.begin(), locales.end(), [&](const Ref<Locale>& r) { return r.get() == l; });
  };
  if (settings.fallbackLocale && !offered(settings.fallbackLocale.get())) {
    return Status::Fail(Format("localization settings '{0}': the fallback locale '{1}' is not offered", settings.name(),
                               settings.fallbackLocale->code()));
  }
  // The key joins the kind and the table name, so a string table and an asset table may share a
  // name, and a name may appear once for each locale.
  std::set<std::pair<std::string, const Locale*>> seen;
  auto checkTable = [&](const DataAsset* table, const std::string& name, const Locale* locale, const char* kind) -> Status {
    if (table == nullptr) return Status::Fail(Format("localization settings '{0}': an empty entry in the {1} tables", settings.name(), kind));
    if (locale == nullptr || !offered(locale)) {
      return Status::Fail(Format("localization table '{0}' ({1}) belongs to no offered locale", table->name(), name));
    }
    if (!seen.emplace(std::string(kind) + ":" + name, locale).second) {
      return Status::Fail(Format("localization: two {0} tables '{1}' for the locale '{2}'", kind, name, locale->code()));
    }
    return Status::Ok();
  };
  for (const auto& t : settings.stringTables) {
    // For an empty entry the name and locale are placeholders; checkTable refuses the null table
    // before it looks at them.
    if (Status s = checkTable(t.get(), t ? t->table() : "", t ? t->locale() : nullptr, "string"); !s) return s;
  }
  for (const auto& t : settings.assetTables) {
    if (Status s = checkTable(t.get(), t ? t->table() : "", t ? t->locale() : nullptr, "asset"); !s) return s;
  }
  settings_ = &settings;
  locales_ = std::move(locales);
  fallback_ = settings.fallbackLocale;
  // Makes selectedLocale choose again among the new locales. No change event is raised here, and
  // clearing warned_ lets missing entries be reported afresh.
  selected_ = nullptr;
  selectedChosen_ = false;
  warned_.clear();
  return Status::Ok();
}

std::vector<Locale*> LocalizationService::availableLocales() const {
  std::vector<Locale*> out;
  for (const auto& l : locales_) {
    if (l) out.push_back(l.get());
  }
  return out;
}

Locale* LocalizationService::FindLocale(std::string_view code) const {
  for (const auto& l : locales_) {
    if (l && SameCode(l->code(), code)) return l.get();
  }
  return nullptr;
}

// Known names must match exactly, including case. Other text passes as a code if the part before
// the separator has two or three letters: "pt-BR" is returned whole, while "Unknown" has seven
// letters and gives an empty string.
std::string LocalizationService::CodeForLanguage(std::string_view systemLanguage) {
  for (const auto& l : kLanguages) {
    if (l.name == systemLanguage) return std::string(l.code);
  }
  // Already a code ("pt-BR", "en"): two or three letters, maybe followed by a region.
  const std::string language = LanguagePart(systemLanguage);
  const bool letters = !language.empty() && std::all_of(language.begin(), language.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
  });
  if (letters && (language.size() == 2 || language.size() == 3)) return std::string(systemLanguage);
  return {};
}

Locale* LocalizationService::LocaleForSystemLanguage() const {
  const std::string code = CodeForLanguage(Application::systemLanguage());
  if (code.empty()) return nullptr;
  if (Locale* exact = FindLocale(code)) return exact;
  const std::string language = LanguagePart(code);
  // Without an exact match, the first locale of the same language is taken, so a system set to
  // "pt-BR" can get "pt-PT".
  for (const auto& l : locales_) {
    if (l && SameCode(l->language(), language)) return l.get();
  }
  return nullptr;
}

// The first choice is made here and raises no event. If no locale is offered the result is null,
// and the next call tries again because selectedChosen_ stays false.
Locale* LocalizationService::selectedLocale() {
  if (!selectedChosen_ || !selected_) {
    Locale* initial = LocaleForSystemLanguage();
    if (initial == nullptr) initial = fallback_.get();
    if (initial == nullptr && !locales_.empty()) initial = locales_.front().get();
    selected_ = initial;
    selectedChosen_ = initial != nullptr;
  }
  return selected_.get();
}

void LocalizationService::SetSelectedLocale(Locale* locale) {
  if (locale == nullptr) return;
  // A locale with a matching code is not enough; it must be one of the offered objects.
  const bool offered = std::any_of(locales_.begin(), locales_.end(), [&](const Ref<Locale>& r) { return r.get() == locale; });
  if (!offered) {
    LogError(Format("Localization: the locale '{0}' is not offered", locale->code()), locale);
    return;
  }
  // Calling selectedLocale settles the first choice before comparing, so setting the locale that
  // would have been picked anyway raises no event.
  if (selectedLocale() == locale) return;
  selected_ = locale;
  selectedChosen_ = true;
  // Raised after the members are set, so lookups made by a listener use the new locale.
  selectedLocaleChanged.Invoke(locale);
}

// Returns null until Use has succeeded. Use refuses two string tables with the same name and
// locale, so the first match will do.
const StringTable* LocalizationService::FindStringTable(std::string_view table, const Locale* locale) const {
  if (!settings_ || locale == nullptr) return nullptr;
  for (const auto& t : settings_->stringTables) {
    if (t && t->locale() == locale && t->table() == table) return t.get();
  }
  return nullptr;
}

const AssetTable* LocalizationService::FindAssetTable(std::string_view table, const Locale* locale) const {
  if (!settings_ || locale == nullptr) return nullptr;
  for (const auto& t : settings_->assetTables) {
    if (t && t->locale() == locale && t->table() == table) return t.get();
  }
  return nullptr;
}

// Warns once for each combination of table, entry and locale, so a text fetched in every frame
// does not flood the log. Pass fellBack as true only when fallback_ is set, because its code goes
// into the message.
void LocalizationService::WarnMissing(std::string_view table, std::string_view entry, const Locale* locale, bool fellBack) {
  const std::string code = locale != nullptr ? locale->code() : std::string("(none)");
  if (!warned_.emplace(std::string(table), std::string(entry), code).second) return;
  std::string text = Format("Localization: no text for '{0}/{1}' in the locale '{2}'", table, entry, code);
  if (fellBack) text += Format("; the fallback locale '{0}' is shown", fallback_->code());
  LogWarning(text);
}

std::string LocalizationService::GetString(std::string_view table, std::string_view entry) {
  // An empty name gives an empty text with no warning.
  if (table.empty() || entry.empty()) return {};
  Locale* locale = selectedLocale();
  if (const StringTable* t = FindStringTable(table, locale)) {
    if (const std::string* text = t->Find(entry)) return *text;
  }
  // When the fallback is the selected locale it has already been searched, and the lookup goes
  // straight to the warning.
  if (fallback_ && fallback_.get() != locale) {
    if (const StringTable* t = FindStringTable(table, fallback_.get())) {
      if (const std::string* text = t->Find(entry)) {
        WarnMissing(table, entry, locale, true);
        return *text;
      }
    }
  }
  WarnMissing(table, entry, locale, false);
  return {};
}

Object* LocalizationService::GetAsset(std::string_view table, std::string_view entry) {
  if (table.empty() || entry.empty()) return nullptr;
  Locale* locale = selectedLocale();
  // Has decides whether the entry is present, so a null from Find is then returned as it is, with
  // no fallback and no warning.
  if (const AssetTable* t = FindAssetTable(table, locale); t != nullptr && t->Has(entry)) return t->Find(entry);
  if (fallback_ && fallback_.get() != locale) {
    if (const AssetTable* t = FindAssetTable(table, fallback_.get()); t != nullptr && t->Has(entry)) {
      WarnMissing(table, entry, locale, true);
      return t->Find(entry);
    }
  }
  WarnMissing(table, entry, locale, false);
  return nullptr;
}

// Looks in the given locale alone, so a text that GetString would take from the fallback counts as
// missing.
bool LocalizationService::HasString(std::string_view table, std::string_view entry, const Locale& locale) const {
  const StringTable* t = FindStringTable(table, &locale);
  return t != nullptr && t->Find(entry) != nullptr;
}

// Goes by Find where GetAsset goes by Has, so an entry that yields a null asset counts as missing.
bool LocalizationService::HasAsset(std::string_view table, std::string_view entry, const Locale& locale) const {
  const AssetTable* t = FindAssetTable(table, &locale);
  return t != nullptr && t->Find(entry) != nullptr;
}

// Returns the first problem found, or nullopt when there is none. An entry must exist in each
// offered locale, even where the fallback would fill the gap at run time.
std::optional<std::string> LocalizationService::CheckReference(std::string_view table, std::string_view entry,
                                                              bool asset) const {
  if (!initialized()) return std::string("the localization settings could not be read");
  for (const auto& l : locales_) {
    if (!l) continue;
    if (asset ? !HasAsset(table, entry, *l) : !HasString(table, entry, *l)) {
      return Format("no {0} for '{1}/{2}' in the locale '{3}'", asset ? "asset" : "text", table, entry, l->code());
    }
  }
  return std::nullopt;
}

// Completions run in the order they were scheduled, not at once.
void LocalizationService::Schedule(std::function<void()> completion) { pending_.push_back(std::move(completion)); }

void LocalizationService::RunCompletions() {
  if (pending_.empty()) return;
  // Running from a local list keeps the loop valid when a completion schedules another.
  std::vector<std::function<void()>> due;
  due.swap(pending_);  // completions scheduled from here wait for the next frame
  for (auto& fn : due) fn();
}

LocalizationService& CurrentLocalization() { return Runtime::Get().Service<LocalizationService>(); }

}  // namespace engine::localization

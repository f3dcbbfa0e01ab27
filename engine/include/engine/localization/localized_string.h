#pragma once
// LocalizedString: a reference to one entry of a string table, kept in a component's fields.
// Content authors it as {"table": "UI", "entry": "play"} (or null: unset).
//
//   title.AddStringChangedListener(this, &Card::OnTitleChanged);  // delivers the text at once
//   title.RefreshString();                                        // delivers it again
//   std::string text = title.GetLocalizedString(levelNumber);     // "{0}" filled in safely
//
// Listeners hear the current text when they subscribe, on RefreshString and after every change
// of the selected locale. Copying a LocalizedString copies the reference, not its listeners.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/type_info.h"
#include "engine/localization/async_operation_handle.h"

namespace engine::localization {

class LocalizationService;

namespace detail {
// The listeners of one localized reference and its subscription to locale changes, made with the
// first listener. Shared, so that moving the reference (a list growing) keeps both.
struct LocalizedSubscription {
  LocalizedSubscription() = default;
  LocalizedSubscription(const LocalizedSubscription&) = delete;
  LocalizedSubscription& operator=(const LocalizedSubscription&) = delete;
  ~LocalizedSubscription();
  Event<const std::string&> strings;
  Event<Object*> assets;
  std::function<void()> deliver;  // re-reads the owner's reference and notifies
  LocalizationService* service = nullptr;
  std::weak_ptr<int> serviceLife;
  ListenerToken localeToken;
};
}  // namespace detail

// What LocalizedString and LocalizedAsset have in common: the (table, entry) reference and the
// listeners that hear it change. Copying copies the reference, not the listeners.
class LocalizedReference {
 public:
  LocalizedReference() = default;
  LocalizedReference(std::string table, std::string entry) : table_(std::move(table)), entry_(std::move(entry)) {}
  virtual ~LocalizedReference() = default;
  LocalizedReference(const LocalizedReference& other) : table_(other.table_), entry_(other.entry_) {}
  LocalizedReference& operator=(const LocalizedReference& other);
  LocalizedReference(LocalizedReference&& other) noexcept;
  LocalizedReference& operator=(LocalizedReference&& other) noexcept;

  const std::string& tableReference() const { return table_; }
  const std::string& entryReference() const { return entry_; }
  void SetReference(std::string table, std::string entry) {
    table_ = std::move(table);
    entry_ = std::move(entry);
  }
  // No table or no entry: reads as "" (or no asset), silently.
  bool IsEmpty() const { return table_.empty() || entry_.empty(); }

 protected:
  // Tells the listeners what the reference reads as now.
  virtual void Deliver() = 0;
  detail::LocalizedSubscription& Subscription();
  detail::LocalizedSubscription* subscription() const { return subscription_.get(); }

  std::string table_;
  std::string entry_;

 private:
  std::shared_ptr<detail::LocalizedSubscription> subscription_;
};

class LocalizedString : public LocalizedReference {
 public:
  using Listener = std::function<void(const std::string&)>;
  using LocalizedReference::LocalizedReference;

  // The text in the selected locale (with the fallback rules of the localization service).
  std::string GetLocalizedString() const;
  // The text used as a template: "{0}" and its formats filled in by the safe formatter.
  template <class... Args>
  std::string GetLocalizedString(const Args&... args) const {
    return Format(GetLocalizedString(), args...);
  }
  // Completes at a later frame step with the text.
  AsyncOperationHandle<std::string> GetLocalizedStringAsync() const;

  ListenerToken AddStringChangedListener(Listener listener);
  // Skipped once `owner` is destroyed.
  ListenerToken AddStringChangedListener(const Object& owner, Listener listener);
  template <class T>
    requires std::is_base_of_v<Object, T>
  ListenerToken AddStringChangedListener(T* owner, void (T::*method)(const std::string&)) {
    const ListenerToken token = Subscription().strings.AddListener(owner, method);
    (owner->*method)(GetLocalizedString());
    return token;
  }
  bool RemoveStringChangedListener(ListenerToken token);
  template <class T>
  bool RemoveStringChangedListener(T* owner, void (T::*method)(const std::string&)) {
    return subscription() != nullptr && subscription()->strings.RemoveListener(owner, method);
  }
  bool HasChangeHandler() const;

  // Delivers the current text to every listener.
  void RefreshString() { Deliver(); }

 protected:
  void Deliver() override;
};

// Localized asset: the asset of one entry of an asset table, per locale (a font per language).
// Authored like a LocalizedString. Listeners hear the asset at once and after every locale change.
class LocalizedAssetBase : public LocalizedReference {
 public:
  using LocalizedReference::LocalizedReference;

 protected:
  Object* LoadObject() const;
  ListenerToken AddObjectListener(std::function<void(Object*)> listener);
  bool RemoveObjectListener(ListenerToken token);
  void Deliver() override;
};

template <class T>
class LocalizedAsset : public LocalizedAssetBase {
 public:
  using LocalizedAssetBase::LocalizedAssetBase;

  // The asset for the selected locale; null when it is missing or is not a T.
  T* LoadAsset() const { return dynamic_cast<T*>(LoadObject()); }
  // Completes at a later frame step; Failed (with a message) when there is no such asset.
  AsyncOperationHandle<T*> LoadAssetAsync() const;

  ListenerToken AddAssetChangedListener(std::function<void(T*)> listener) {
    return AddObjectListener([listener](Object* o) { listener(dynamic_cast<T*>(o)); });
  }
  bool RemoveAssetChangedListener(ListenerToken token) { return RemoveObjectListener(token); }
  void RefreshAsset() { Deliver(); }
};

namespace detail {
void ScheduleCompletion(std::function<void()> completion);
Status ReadLocalizedReference(LocalizedReference& v, const Json& j, bool asset);
// The same from an object's members in key order, every value a text.
Status ReadLocalizedTexts(LocalizedReference& v, std::span<const TextMember> members, bool asset);
void WriteLocalizedReference(const LocalizedReference& v, Json& out);
}  // namespace detail

template <class T>
AsyncOperationHandle<T*> LocalizedAsset<T>::LoadAssetAsync() const {
  auto handle = AsyncOperationHandle<T*>::Pending();
  const std::string table = table_;
  const std::string entry = entry_;
  detail::ScheduleCompletion([handle, copy = LocalizedAsset<T>(table, entry)]() mutable {
    if (T* asset = copy.LoadAsset()) {
      handle.Succeed(asset);
    } else {
      handle.Fail("no asset for '" + copy.tableReference() + "/" + copy.entryReference() + "'");
    }
  });
  return handle;
}

}  // namespace engine::localization

namespace engine {

template <>
struct FieldTraits<localization::LocalizedString> {
  static constexpr bool kHasRefs = false;
  static std::string Name() { return "LocalizedString"; }
  static Status Read(localization::LocalizedString& v, const Json& j, ReadContext&) {
    return localization::detail::ReadLocalizedReference(v, j, false);
  }
  static Status ReadTexts(localization::LocalizedString& v, std::span<const TextMember> members, ReadContext&) {
    return localization::detail::ReadLocalizedTexts(v, members, false);
  }
  static void Write(const localization::LocalizedString& v, const ReadContext*, Json& out) {
    localization::detail::WriteLocalizedReference(v, out);
  }
  static void Copy(localization::LocalizedString& dst, const localization::LocalizedString& src) {
    dst.SetReference(src.tableReference(), src.entryReference());
  }
};

template <class T>
struct FieldTraits<localization::LocalizedAsset<T>> {
  static constexpr bool kHasRefs = false;
  static std::string Name() { return "LocalizedAsset"; }
  static Status Read(localization::LocalizedAsset<T>& v, const Json& j, ReadContext&) {
    return localization::detail::ReadLocalizedReference(v, j, true);
  }
  static Status ReadTexts(localization::LocalizedAsset<T>& v, std::span<const TextMember> members, ReadContext&) {
    return localization::detail::ReadLocalizedTexts(v, members, true);
  }
  static void Write(const localization::LocalizedAsset<T>& v, const ReadContext*, Json& out) {
    localization::detail::WriteLocalizedReference(v, out);
  }
  static void Copy(localization::LocalizedAsset<T>& dst, const localization::LocalizedAsset<T>& src) {
    dst.SetReference(src.tableReference(), src.entryReference());
  }
};

}  // namespace engine

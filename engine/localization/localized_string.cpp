/*
 * Keeps references to localized texts and assets, named by a table and an entry, in step with the
 * selected locale. Subscribe ties a subscription to the service's selectedLocaleChanged event;
 * when that fires, the subscription's deliver callback runs the owning reference's Deliver, which
 * resolves the entry again and invokes the listeners. A subscription is made only when the first
 * listener is added, and moving a reference must point deliver at the new object. The JSON readers
 * and the writer turn the same table and entry pair into data and back.
 */
#include "engine/localization/localized_string.h"

#include <nlohmann/json.hpp>

#include "engine/core/type_registry.h"
#include "engine/localization/localization_service.h"

namespace engine::localization {

namespace detail {

LocalizedSubscription::~LocalizedSubscription() {
  // serviceLife is tested before the raw pointer is used, because service does not turn null when
  // the service is destroyed. A subscription made without a runtime has an expired serviceLife and
  // nothing to remove.
  if (!serviceLife.expired() && service != nullptr) service->selectedLocaleChanged.RemoveListener(localeToken);
}

std::shared_ptr<LocalizedSubscription> Subscribe() {
  auto sub = std::make_shared<LocalizedSubscription>();
  if (Runtime* runtime = Runtime::Current()) {
    LocalizationService& service = runtime->Service<LocalizationService>();
    sub->service = &service;
    sub->serviceLife = service.life();
    // The listener holds a weak pointer: a strong one would let the service keep the subscription
    // alive, and its destructor, which removes the listener, would not run.
    std::weak_ptr<LocalizedSubscription> weak = sub;
    sub->localeToken = service.selectedLocaleChanged.AddListener([weak](Locale*) {
      // The locked pointer keeps the subscription alive during the call. deliver is empty until a
      // LocalizedReference sets it.
      if (auto live = weak.lock(); live && live->deliver) live->deliver();
    });
  }
  return sub;
}

void ScheduleCompletion(std::function<void()> completion) {
  // Without a current runtime the completion is not queued and does not run.
  if (Runtime* runtime = Runtime::Current()) runtime->Service<LocalizationService>().Schedule(std::move(completion));
}

namespace {
bool IsReferenceKey(std::string_view key) { return key == "table" || key == "entry"; }
Status UnknownReferenceKey(std::string_view key) {
  return Status::Fail("." + std::string(key) + ": a localized reference has only \"table\" and \"entry\"");
}
}  // namespace

Status ReadLocalizedReference(LocalizedReference& v, const Json& j, bool asset) {
  if (j.is_null()) {
    // Null is the way to clear a reference; every failure below returns before v is changed.
    v.SetReference({}, {});
    return Status::Ok();
  }
  if (!j.is_object()) {
    return Status::Fail("expected {\"table\": ..., \"entry\": ...} or null, got " + engine::detail::JsonKindName(j));
  }
  TextMember texts[2];  // keys are unique: a third one is an unknown key, refused before it is kept
  size_t count = 0;
  for (const auto& [key, value] : j.items()) {
    if (!IsReferenceKey(key)) return UnknownReferenceKey(key);
    if (!value.is_string()) return Status::Fail("." + key + ": expected string, got " + engine::detail::JsonKindName(value));
    texts[count++] = {key, value.get_ref<const std::string&>()};
  }
  return ReadLocalizedTexts(v, std::span<const TextMember>(texts, count), asset);
}

Status ReadLocalizedTexts(LocalizedReference& v, std::span<const TextMember> members, bool asset) {
  std::string table;
  std::string entry;
  for (const TextMember& m : members) {
    if (!IsReferenceKey(m.key)) return UnknownReferenceKey(m.key);
    (m.key == "table" ? table : entry) = m.text;
  }
  // A missing member and an empty text fail alike, so {"table": "UI"} is refused because entry
  // stays empty.
  if (table.empty() || entry.empty()) return Status::Fail("a localized reference needs both \"table\" and \"entry\"");
  if (Runtime* runtime = Runtime::Current()) {
    // Existence is checked only when the runtime has a localization service that asks for it;
    // otherwise the pair is stored unchecked.
    if (auto* service = runtime->FindService<LocalizationService>(); service != nullptr && service->checkReferences()) {
      if (auto fault = service->CheckReference(table, entry, asset)) return Status::Fail(*fault);
    }
  }
  v.SetReference(std::move(table), std::move(entry));
  return Status::Ok();
}

void WriteLocalizedReference(const LocalizedReference& v, Json& out) {
  // An empty reference is written as null because the reader refuses empty table or entry texts.
  if (v.IsEmpty()) {
    out = nullptr;
    return;
  }
  out = Json{{"table", v.tableReference()}, {"entry", v.entryReference()}};
}

LocalizationService* Service() {
  Runtime* runtime = Runtime::Current();
  return runtime != nullptr ? &runtime->Service<LocalizationService>() : nullptr;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------

LocalizedReference& LocalizedReference::operator=(const LocalizedReference& other) {
  // Only the table and entry are copied. Listeners stay with the object they were added to.
  if (this != &other) SetReference(other.table_, other.entry_);
  return *this;
}

LocalizedReference::LocalizedReference(LocalizedReference&& other) noexcept
    : table_(std::move(other.table_)), entry_(std::move(other.entry_)), subscription_(std::move(other.subscription_)) {
  // The moved subscription still has a deliver that captured the address of other, so it is bound
  // again to this object.
  if (subscription_) subscription_->deliver = [this] { Deliver(); };
}

LocalizedReference& LocalizedReference::operator=(LocalizedReference&& other) noexcept {
  if (this == &other) return *this;
  table_ = std::move(other.table_);
  entry_ = std::move(other.entry_);
  // This object's former subscription is let go here, and its listeners go with it.
  subscription_ = std::move(other.subscription_);
  if (subscription_) subscription_->deliver = [this] { Deliver(); };
  return *this;
}

detail::LocalizedSubscription& LocalizedReference::Subscription() {
  if (!subscription_) {
    subscription_ = detail::Subscribe();
    subscription_->deliver = [this] { Deliver(); };
  }
  return *subscription_;
}

// ---------------------------------------------------------------------------------------------

std::string LocalizedString::GetLocalizedString() const {
  if (IsEmpty()) return {};
  LocalizationService* service = detail::Service();
  return service != nullptr ? service->GetString(table_, entry_) : std::string();
}

AsyncOperationHandle<std::string> LocalizedString::GetLocalizedStringAsync() const {
  auto handle = AsyncOperationHandle<std::string>::Pending();
  // The completion captures a copy of the table and entry instead of this, so the LocalizedString
  // may be gone by then. The text is looked up when the completion runs, in the locale selected at
  // that time.
  detail::ScheduleCompletion([handle, copy = LocalizedString(table_, entry_)]() mutable {
    handle.Succeed(copy.GetLocalizedString());
  });
  return handle;
}

ListenerToken LocalizedString::AddStringChangedListener(Listener listener) {
  const ListenerToken token = Subscription().strings.AddListener(listener);
  // The listener gets the current text at once, before this call returns, and later texts through
  // Deliver. It is passed to AddListener without a move because it is still needed here.
  listener(GetLocalizedString());
  return token;
}

ListenerToken LocalizedString::AddStringChangedListener(const Object& owner, Listener listener) {
  const ListenerToken token = Subscription().strings.AddListener(owner, listener);
  listener(GetLocalizedString());
  return token;
}

bool LocalizedString::RemoveStringChangedListener(ListenerToken token) {
  // Uses subscription(), which may be null, so that removing a listener does not create a
  // subscription.
  return subscription() != nullptr && subscription()->strings.RemoveListener(token);
}

bool LocalizedString::HasChangeHandler() const {
  return subscription() != nullptr && subscription()->strings.listenerCount() > 0;
}

void LocalizedString::Deliver() {
  detail::LocalizedSubscription* sub = subscription();
  if (sub == nullptr || sub->strings.listenerCount() == 0) return;
  // The text is resolved once and shared by the listeners; with none registered the lookup is
  // skipped.
  const std::string text = GetLocalizedString();
  sub->strings.Invoke(text);
}

// ---------------------------------------------------------------------------------------------

Object* LocalizedAssetBase::LoadObject() const {
  if (IsEmpty()) return nullptr;
  LocalizationService* service = detail::Service();
  return service != nullptr ? service->GetAsset(table_, entry_) : nullptr;
}

ListenerToken LocalizedAssetBase::AddObjectListener(std::function<void(Object*)> listener) {
  const ListenerToken token = Subscription().assets.AddListener(listener);
  // As with strings, the listener is called at once with the current object, which is null for an
  // empty reference or without a service.
  listener(LoadObject());
  return token;
}

bool LocalizedAssetBase::RemoveObjectListener(ListenerToken token) {
  return subscription() != nullptr && subscription()->assets.RemoveListener(token);
}

void LocalizedAssetBase::Deliver() {
  detail::LocalizedSubscription* sub = subscription();
  if (sub == nullptr || sub->assets.listenerCount() == 0) return;
  sub->assets.Invoke(LoadObject());
}

}  // namespace engine::localization

#include "engine/localization/localized_string.h"

#include "engine/localization/localization_service.h"

namespace engine::localization {

namespace detail {

// Lives as long as its localized reference has listeners; hears locale changes through the
// service that was current when the first listener came.
struct LocalizedSubscription {
  Event<const std::string&> strings;
  Event<Object*> assets;
  std::function<void()> deliver;  // re-reads the owner's reference and notifies
  LocalizationService* service = nullptr;
  std::weak_ptr<int> serviceLife;
  ListenerToken localeToken;

  ~LocalizedSubscription() {
    if (!serviceLife.expired() && service != nullptr) service->selectedLocaleChanged.RemoveListener(localeToken);
  }
};

std::shared_ptr<LocalizedSubscription> Subscribe() {
  auto sub = std::make_shared<LocalizedSubscription>();
  if (Runtime* runtime = Runtime::Current()) {
    LocalizationService& service = runtime->Service<LocalizationService>();
    sub->service = &service;
    sub->serviceLife = service.life();
    std::weak_ptr<LocalizedSubscription> weak = sub;
    sub->localeToken = service.selectedLocaleChanged.AddListener([weak](Locale*) {
      if (auto live = weak.lock(); live && live->deliver) live->deliver();
    });
  }
  return sub;
}

void ScheduleCompletion(std::function<void()> completion) {
  if (Runtime* runtime = Runtime::Current()) runtime->Service<LocalizationService>().Schedule(std::move(completion));
}

std::optional<std::string> ReadLocalizedReference(LocalizedReference& v, const Json& j, bool asset) {
  if (j.is_null()) {
    v.SetReference({}, {});
    return std::nullopt;
  }
  if (!j.is_object()) return "expected {\"table\": ..., \"entry\": ...} or null, got " + engine::detail::JsonKindName(j);
  std::string table;
  std::string entry;
  for (const auto& [key, value] : j.items()) {
    if (key != "table" && key != "entry") return "." + key + ": a localized reference has only \"table\" and \"entry\"";
    if (!value.is_string()) return "." + key + ": expected string, got " + engine::detail::JsonKindName(value);
    (key == "table" ? table : entry) = value.get<std::string>();
  }
  if (table.empty() || entry.empty()) return std::string("a localized reference needs both \"table\" and \"entry\"");
  if (Runtime* runtime = Runtime::Current()) {
    if (auto* service = runtime->FindService<LocalizationService>(); service != nullptr && service->checkReferences()) {
      if (auto fault = service->CheckReference(table, entry, asset)) return fault;
    }
  }
  v.SetReference(std::move(table), std::move(entry));
  return std::nullopt;
}

Json WriteLocalizedReference(const LocalizedReference& v) {
  if (v.IsEmpty()) return nullptr;
  return Json{{"table", v.tableReference()}, {"entry", v.entryReference()}};
}

LocalizationService* Service() {
  Runtime* runtime = Runtime::Current();
  return runtime != nullptr ? &runtime->Service<LocalizationService>() : nullptr;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------

LocalizedString::~LocalizedString() = default;

LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
  if (this != &other) SetReference(other.table_, other.entry_);
  return *this;
}

LocalizedString::LocalizedString(LocalizedString&& other) noexcept
    : LocalizedReference(std::move(other)), subscription_(std::move(other.subscription_)), event_(other.event_) {
  other.event_ = nullptr;
  if (subscription_) subscription_->deliver = [this] { Deliver(); };
}

LocalizedString& LocalizedString::operator=(LocalizedString&& other) noexcept {
  if (this == &other) return *this;
  LocalizedReference::operator=(std::move(other));
  subscription_ = std::move(other.subscription_);
  event_ = other.event_;
  other.event_ = nullptr;
  if (subscription_) subscription_->deliver = [this] { Deliver(); };
  return *this;
}

std::string LocalizedString::GetLocalizedString() const {
  if (IsEmpty()) return {};
  LocalizationService* service = detail::Service();
  return service != nullptr ? service->GetString(table_, entry_) : std::string();
}

AsyncOperationHandle<std::string> LocalizedString::GetLocalizedStringAsync() const {
  auto handle = AsyncOperationHandle<std::string>::Pending();
  detail::ScheduleCompletion([handle, copy = LocalizedString(table_, entry_)]() mutable {
    handle.Succeed(copy.GetLocalizedString());
  });
  return handle;
}

Event<const std::string&>& LocalizedString::PrepareEvent() {
  if (!subscription_) {
    subscription_ = detail::Subscribe();
    subscription_->deliver = [this] { Deliver(); };
    event_ = &subscription_->strings;
  }
  return *event_;
}

ListenerToken LocalizedString::AddStringChangedListener(Listener listener) {
  const ListenerToken token = PrepareEvent().AddListener(listener);
  listener(GetLocalizedString());
  return token;
}

ListenerToken LocalizedString::AddStringChangedListener(const Object& owner, Listener listener) {
  const ListenerToken token = PrepareEvent().AddListener(owner, listener);
  listener(GetLocalizedString());
  return token;
}

bool LocalizedString::RemoveStringChangedListener(ListenerToken token) {
  return event_ != nullptr && event_->RemoveListener(token);
}

bool LocalizedString::HasChangeHandler() const { return event_ != nullptr && event_->listenerCount() > 0; }

void LocalizedString::RefreshString() { Deliver(); }

void LocalizedString::Deliver() {
  if (event_ == nullptr || event_->listenerCount() == 0) return;
  const std::string text = GetLocalizedString();
  event_->Invoke(text);
}

// ---------------------------------------------------------------------------------------------

LocalizedAssetBase::~LocalizedAssetBase() = default;

LocalizedAssetBase& LocalizedAssetBase::operator=(const LocalizedAssetBase& other) {
  if (this != &other) SetReference(other.table_, other.entry_);
  return *this;
}

LocalizedAssetBase::LocalizedAssetBase(LocalizedAssetBase&& other) noexcept
    : LocalizedReference(std::move(other)), subscription_(std::move(other.subscription_)), event_(other.event_) {
  other.event_ = nullptr;
  if (subscription_) subscription_->deliver = [this] { Deliver(); };
}

LocalizedAssetBase& LocalizedAssetBase::operator=(LocalizedAssetBase&& other) noexcept {
  if (this == &other) return *this;
  LocalizedReference::operator=(std::move(other));
  subscription_ = std::move(other.subscription_);
  event_ = other.event_;
  other.event_ = nullptr;
  if (subscription_) subscription_->deliver = [this] { Deliver(); };
  return *this;
}

Object* LocalizedAssetBase::LoadObject() const {
  if (IsEmpty()) return nullptr;
  LocalizationService* service = detail::Service();
  return service != nullptr ? service->GetAsset(table_, entry_) : nullptr;
}

Event<Object*>& LocalizedAssetBase::PrepareEvent() {
  if (!subscription_) {
    subscription_ = detail::Subscribe();
    subscription_->deliver = [this] { Deliver(); };
    event_ = &subscription_->assets;
  }
  return *event_;
}

bool LocalizedAssetBase::RemoveListenerToken(ListenerToken token) {
  return event_ != nullptr && event_->RemoveListener(token);
}

void LocalizedAssetBase::Deliver() {
  if (event_ == nullptr || event_->listenerCount() == 0) return;
  event_->Invoke(LoadObject());
}

}  // namespace engine::localization

#pragma once
// A record held by shared pointer, for plain records that several owners share by identity
// (a preset's speed setups become the controller's own objects when the preset is applied).
// Authored like the record itself; copying an owner (instantiating a template) gives the copy
// its own record, as copying a template does for every other field. Included by the .cpp files
// that reflect such a field.
#include <memory>
#include <string>

#include "engine/core/type_registry.h"

namespace engine {

template <class T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<detail::Record<T>>> {
  static constexpr bool kHasRefs = FieldTraits<T>::kHasRefs;
  static std::string Name() { return FieldTraits<T>::Name(); }
  static Status Read(std::shared_ptr<T>& v, const Json& j, ReadContext& ctx) {
    // Fields left out keep the values the owner's constructor gave.
    auto fresh = v ? std::make_shared<T>(*v) : std::make_shared<T>();
    if (Status read = FieldTraits<T>::Read(*fresh, j, ctx); !read) return read;
    v = std::move(fresh);
    return Status::Ok();
  }
  static void Write(const std::shared_ptr<T>& v, const ReadContext* ctx, Json& out) {
    if (v) {
      FieldTraits<T>::Write(*v, ctx, out);
    } else {
      detail::WriteNull(out);
    }
  }
  static void Copy(std::shared_ptr<T>& dst, const std::shared_ptr<T>& src) {
    dst = src ? std::make_shared<T>(*src) : nullptr;
  }
  static void VisitRefs(std::shared_ptr<T>& v, const RefVisitor& visit) {
    if (v) FieldTraits<T>::VisitRefs(*v, visit);
  }
};

}  // namespace engine

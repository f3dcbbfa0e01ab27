#pragma once
// What a header needs to declare a type's reflection:
//   static void Reflect(engine::TypeBuilder<MyComponent>& t);   // in the header
// with the body in the .cpp, which includes "engine/core/type_registry.h":
//   void MyComponent::Reflect(engine::TypeBuilder<MyComponent>& t) { t.Field("speed", &MyComponent::speed); }
// Headers never see the field traits or the JSON library, so changing how fields are read
// rebuilds only the .cpp files that hold Reflect bodies. The one exception is a class template
// (a generic base): its Reflect body stays in its header, and the .cpp files that instantiate it
// (the concrete types' Reflect bodies) include type_registry.h. A Reflect body compiled without
// type_registry.h fails to build ("used but never defined"), never silently.
namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

#pragma once
// What a header needs to declare a type's reflection:
//   static void Reflect(engine::TypeBuilder<MyComponent>& t);   // in the header
// with the body in the .cpp, which includes "engine/core/type_registry.h".
namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

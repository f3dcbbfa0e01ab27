#pragma once
// One authored field read two ways, for the content reader's direct paths: from a content file
// (the library reads it straight from its document) and by the field type's own JSON reader.
// Both must give the same value, as the type writes it, or the same fault.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/type_registry.h"
#include "engine/scene/content_library.h"

namespace testing_support {

// Reads `value` into the field `field` of a new data asset of the registered type `type`, both
// ways, and expects the same outcome. `library` reads its files from `folder`.
inline void ExpectFieldReadsAsItsTypeReadsIt(engine::ContentLibrary& library, const std::filesystem::path& folder,
                                             const std::string& type, const std::string& field,
                                             const std::string& value) {
  SCOPED_TRACE(type + "." + field + ": " + value);
  static int files = 0;
  const std::string name = "field_read_" + std::to_string(files++);
  std::ofstream(folder / (name + ".asset.json"), std::ios::binary)
      << R"({"kind": "asset", "type": ")" << type << R"(", "fields": {")" << field << "\": " << value << "}}";
  const engine::Result<engine::DataAsset*> loaded = library.LoadAsset(name);

  const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type);
  ASSERT_NE(info, nullptr);
  const std::unique_ptr<engine::Object> own = info->create();
  own->SetTypeInfoInternal(info);
  const engine::FieldInfo* fieldInfo = info->FindField(field);
  ASSERT_NE(fieldInfo, nullptr);
  engine::NoReferencesContext context;
  const engine::Status ownRead = fieldInfo->type->read(fieldInfo->address(own.get()), nlohmann::json::parse(value), context);

  if (!ownRead) {
    // The content reader words the fault with its place: ".entries.x: ..." or ".rect: ...".
    const std::string& e = ownRead.message();
    const std::string want = "." + field + (e.starts_with(".") || e.starts_with("[") ? e : ": " + e);
    ASSERT_FALSE(loaded);
    EXPECT_EQ("." + library.lastFault().field + ": " + library.lastFault().message, want);
    return;
  }
  ASSERT_TRUE(loaded) << library.lastFault().ToString();
  nlohmann::json got;
  nlohmann::json want;
  fieldInfo->type->write(fieldInfo->address(static_cast<engine::Object*>(loaded.value())), nullptr, got);
  fieldInfo->type->write(fieldInfo->address(own.get()), nullptr, want);
  EXPECT_EQ(got, want);
}

}  // namespace testing_support

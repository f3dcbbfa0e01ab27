// The content check's localization step: every localized reference content names must have an
// entry in every offered locale.
#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/core/type_registry.h"
#include "engine/localization/content_check.h"
#include "engine/localization/localized_string.h"
#include "engine/localization/register_types.h"
#include "engine/scene/content_check.h"
#include "runtime_fixture.h"

namespace {

using namespace engine;

// The component the test scenes carry. Its field name "title" is what the expected errors show in
// their middle part.
class LocalizedProbe : public Behaviour {
 public:
  localization::LocalizedString title;
  static void Reflect(TypeBuilder<LocalizedProbe>& t) {
    t.Base<Behaviour>();
    t.Field("title", &LocalizedProbe::title);
  }
};

using LocalizationContentCheckTest = testing_support::RuntimeTest;

TEST_F(LocalizationContentCheckTest, EveryNamedEntryMustExistInEveryOfferedLocale) {
  // Both registrations come before the check, which needs the types to read the scenes'
  // components.
  localization::RegisterTypes();
  RegisterTypes<LocalizedProbe>();
  const ContentCheckReport report =
      CheckContent(WHEELCHAIR_TEST_DATA_DIR "/localization", {}, &localization::PrepareContentCheck);
  std::vector<std::string> errors;
  // Each error becomes one line of file, field and message. Comparing the full list also fails on
  // an extra error or a different order.
  for (const ContentError& e : report.errors) errors.push_back(e.file + " | " + e.field + " | " + e.message);
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "scenes/half_reference.scene.json | title | a localized reference needs both \"table\" and \"entry\"",
                        "scenes/missing_in_one_locale.scene.json | title | no text for 'UI/exit' in the locale 'en'",
                    }));
  // The good scene has no error, but a scene that was skipped would have none either, so it must
  // also be listed as checked.
  EXPECT_NE(std::find(report.checked.begin(), report.checked.end(), "scenes/good.scene.json"), report.checked.end());
}

}  // namespace

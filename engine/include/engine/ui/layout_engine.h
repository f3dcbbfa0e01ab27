#pragma once
// LayoutEngine: the automatic layout engine as the game's screens address it: a singleton on a
// scene object of its own, kept across scene loads, whose forced update runs the UI layout pass at
// once. It adds nothing to the pass itself; its forced update reports a failure (with a message)
// only through its failure seam, which tests arm to exercise the screens' recovery path.
#include <string>

#include "engine/core/result.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/core/component.h"

namespace engine::ui {

class LayoutEngine final : public Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

  // The live singleton, or null.
  static LayoutEngine* instance();
  // The singleton, made (on a new object "LayoutEngine", kept across loads) when there is none.
  static LayoutEngine& GetOrCreate();

  // Lays every canvas out now.
  Status ForceUpdateLayout();

  // Test seam: the next `count` forced updates fail with `message` (and lay nothing out).
  static void FailNextUpdates(int count, std::string message);

  static void Reflect(TypeBuilder<LayoutEngine>& t);
};

}  // namespace engine::ui

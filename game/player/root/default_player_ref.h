#pragma once
// The generic player root: the base's gathering and nothing more.
#include "engine/core/type_builder_fwd.h"
#include "player/base_player_ref.h"

class DefaultPlayerRef : public BasePlayerRef {
 public:
  void GetComponents() override {}

  static void Reflect(engine::TypeBuilder<DefaultPlayerRef>& t);
};

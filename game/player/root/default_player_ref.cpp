/*
 * Describes the generic root as its base plus the four shared player references.
 */
#include "player/root/default_player_ref.h"

#include "engine/core/type_registry.h"
#include "player/root/player_ref_fields.h"

void DefaultPlayerRef::Reflect(engine::TypeBuilder<DefaultPlayerRef>& t) {
  t.Base<BasePlayerRef>();
  ReflectPlayerParts(t);
}

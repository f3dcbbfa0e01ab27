/*
 * Detaches the shadow from the player once, then places it by hand each frame until a fall
 * switches its object off. Start also subscribes to the fall event, which leads to DisableShadow.
 */
#include "player/presentation/shadow_blob_setup.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "player/fall/wc_fallen_detect_ten_levels.h"
#include "player/root/player_ref_ten_levels.h"

void ShadowBlobSetup::Start() {
  WcFallenDetectTenLevels* fall = player ? player->fallDetect.get() : nullptr;
  // The two halves work separately: a missing fall detector costs just the hiding, and the shadow
  // still follows the player.
  if (!shadowBlob || fall == nullptr) {
    engine::LogError(engine::Format("{0} em {1}: shadowBlob, player ou seu fallDetect não referenciado; a sombra não "
                                    "some na queda.",
                                    typeName(), gameObject().name()),
                     this);
  }
  // Once detached, the shadow no longer inherits the player's tilt, and LateUpdate becomes what
  // moves it.
  if (shadowBlob) shadowBlob->SetParent(nullptr);
  if (fall != nullptr) fall->OnFallenEvent.AddListener(this, &ShadowBlobSetup::DisableShadow);
}

void ShadowBlobSetup::LateUpdate() {
  if (!shadowBlob || !player) return;
  // The offset is measured along world up, so a player at height 2 with an offset of 0.5 puts the
  // shadow at 1.5.
  shadowBlob->SetPosition(player->transform().position() - engine::Vector3::up() * yOffset);
}

void ShadowBlobSetup::DisableShadow() {
  if (shadowBlob) shadowBlob->gameObject().SetActive(false);
}

void ShadowBlobSetup::Reflect(engine::TypeBuilder<ShadowBlobSetup>& t) {
  t.Base<engine::Behaviour>();
  t.Field("yOffset", &ShadowBlobSetup::yOffset);
  t.Field("player", &ShadowBlobSetup::player);
  t.Field("shadowBlob", &ShadowBlobSetup::shadowBlob);
  t.Operation("DisableShadow", &ShadowBlobSetup::DisableShadow);
}

#include "game_types.h"

#include "achievements/register_types.h"
#include "ads/register_types.h"
#include "audio/register_types.h"
#include "engine/localization/register_types.h"
#include "engine/ui/register_types.h"
#include "core/register_types.h"
#include "engine/display/display.h"
#include "engine/render/render.h"
#include "legacy/register_types.h"
#include "levelobjects/register_types.h"
#include "options/register_types.h"
#include "player/register_types.h"
#include "runner/autopilot_path.h"
#include "tenlevels/register_types.h"
#include "ui/register_types.h"

namespace wheelchair {

// The game has no single registration hook: each subsystem's RegisterTypes() is called here,
// and each subsystem that lands adds its own line (level objects, UI, options, achievements...).
void RegisterGameTypes() {
  // The engine's UI toolkit, fonts and localization tables, which content names.
  engine::ui::RegisterTypes();
  engine::localization::RegisterTypes();
  GameManager::RegisterTypes();
  GlobalAudio::RegisterTypes();
  AdsManager::RegisterTypes();
  WheelchairPlayer::RegisterTypes();
  GameManager::TenLevelsManager::RegisterTypes();
  LevelObjects::RegisterTypes();
  NewUIManager::OptionsManager::RegisterTypes();
  // The engine's graphics settings and display modes, which content and options name.
  engine::RegisterRenderTypes();
  engine::RegisterDisplayTypes();
  NewUIManager::RegisterTypes();
  Achievements::RegisterTypes();
  OldGameManager::RegisterTypes();
  // The autopilot's path in the level scenes: tooling of this app, not a game subsystem.
  RegisterAutopilotTypes();
}

}  // namespace wheelchair

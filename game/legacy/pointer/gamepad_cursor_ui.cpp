/*
 * Lets a gamepad act as a pointer by moving an image and sending click events to the UI under it.
 * With followDevices set, Update first lets DetectInputSwitch choose the mode from this frame's
 * input, then moves and clicks in gamepad mode. SetInputMode is the one place here that changes
 * currentMode, and removal of the last gamepad goes through it too. The image and the system
 * cursor are shown in turn, and _cursorPosition is the position both the image and the click use.
 */
#include "legacy/pointer/gamepad_cursor_ui.h"

#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/display/display.h"
#include "engine/input/input_device.h"
#include "engine/input/input_service.h"
#include "engine/input/input_system.h"
#include "engine/math/mathf.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace OldUIManager {

namespace {

using engine::input::DeviceKind;

// The static initializer runs once, so Awake and Reflect can both call this and whichever comes
// first registers the names.
void RegisterCursorEnums() {
  static const bool registered = [] {
    engine::RegisterEnum<GamepadCursorUI::EInputMode>(
        "EInputMode", {{"Mouse", GamepadCursorUI::EInputMode::Mouse}, {"Gamepad", GamepadCursorUI::EInputMode::Gamepad}});
    return true;
  }();
  (void)registered;
}

engine::input::InputDevice* First(DeviceKind kind) { return engine::input::CurrentInput().FirstOf(kind); }

}  // namespace

void GamepadCursorUI::Awake() {
  RegisterCursorEnums();
  if (engine::ui::Image* image = cursorImage.get()) {
    // The image sits exactly where the click raycast is made, so as a raycast target it could be
    // hit instead of the element below it.
    image->set_raycastTarget(false);
    image->gameObject().SetActive(false);
  }
  const engine::input::InputDevice* mouse = First(DeviceKind::Mouse);
  // Start from the real position, or the first detection would take the mouse's distance from zero
  // as movement.
  _lastMousePosition = mouse != nullptr ? mouse->ReadVector2("position") : engine::Vector2{};
}

void GamepadCursorUI::OnEnable() {
  // The trailing this marks the owner, which OnDisable uses to remove the listener.
  engine::input::CurrentInput().onDeviceChange.Add(
      [this](engine::input::InputDevice& device, engine::input::InputDeviceChange change) { OnDeviceChange(device, change); },
      this);
  SetInputMode(EInputMode::Mouse);
}

void GamepadCursorUI::OnDisable() {
  engine::input::CurrentInput().onDeviceChange.RemoveOwner(this);
  // Gamepad mode may have hidden the system cursor, and Update no longer runs to bring it back.
  engine::Cursor::SetVisible(true);
}

void GamepadCursorUI::Update() {
  if (followDevices) {
    DetectInputSwitch();
    // Read after the detection, so a switch takes effect in the same frame.
    if (currentMode == EInputMode::Gamepad) {
      UpdateGamepadCursor();
      ShowImage(true);
      engine::Cursor::SetVisible(false);
      return;
    }
  }
  ShowImage(false);
  engine::Cursor::SetVisible(true);
}

void GamepadCursorUI::ShowImage(bool shown) {
  if (engine::ui::Image* image = cursorImage.get()) image->gameObject().SetActive(shown);
}

void GamepadCursorUI::PlaceImage() {
  engine::ui::Image* image = cursorImage.get();
  if (image == nullptr) return;
  if (auto* rect = image->GetComponent<engine::ui::RectTransform>()) rect->set_position(_cursorPosition);
}

void GamepadCursorUI::SetInputMode(EInputMode mode) {
  // DetectInputSwitch asks for Gamepad in every frame the stick is held; without this return the
  // cursor would jump back to the centre each time.
  if (mode == currentMode) return;
  currentMode = mode;
  if (mode == EInputMode::Gamepad) {
    engine::Cursor::SetVisible(false);
    // Each change to gamepad mode starts at the screen centre, for example (960, 540) on a 1920 by
    // 1080 screen.
    _cursorPosition = {static_cast<float>(engine::Screen::width()) / 2.0f,
                       static_cast<float>(engine::Screen::height()) / 2.0f};
    PlaceImage();
  } else {
    engine::Cursor::SetVisible(true);
    ShowImage(false);
  }
  engine::Log("[GamepadCursor] Modo alterado para: " + engine::EnumName(mode));
}

void GamepadCursorUI::OnDeviceChange(engine::input::InputDevice& device, engine::input::InputDeviceChange change) {
  if (device.kind() != DeviceKind::Gamepad || change != engine::input::InputDeviceChange::Removed) return;
  // The removed device is still listed while its notification runs.
  for (const engine::input::InputDevice* pad : engine::input::CurrentInput().DevicesOf(DeviceKind::Gamepad)) {
    // Any other gamepad still connected keeps the current mode; only when the list holds nothing
    // but the removed one does the mouse take over.
    if (pad != &device) return;
  }
  SetInputMode(EInputMode::Mouse);
}

void GamepadCursorUI::DetectInputSwitch() {
  if (const engine::input::InputDevice* mouse = First(DeviceKind::Mouse)) {
    const engine::Vector2 position = mouse->ReadVector2("position");
    const bool clicked = mouse->WasPressedThisFrame("leftButton") || mouse->WasPressedThisFrame("rightButton") ||
                         mouse->WasPressedThisFrame("middleButton");
    // Squared lengths avoid a root: at the default 5 the limit is 25, so a move of (3, 4) does not
    // switch but (4, 4), with 32, does.
    if (clicked || (position - _lastMousePosition).sqrMagnitude() > mouseThreshold * mouseThreshold) {
      SetInputMode(EInputMode::Mouse);
    }
    // Updated every frame, so the threshold applies to one frame's movement and slow drift does
    // not add up.
    _lastMousePosition = position;
  }
  if (const engine::input::InputDevice* pad = First(DeviceKind::Gamepad)) {
    bool used = pad->ReadVector2("leftStick").sqrMagnitude() > stickThreshold * stickThreshold;
    for (const char* control : {"buttonSouth", "buttonNorth", "buttonEast", "buttonWest", "dpad/up", "dpad/down",
                                "dpad/left", "dpad/right"}) {
      used = used || pad->WasPressedThisFrame(control);
    }
    // Tested after the mouse, so the gamepad wins when both are used in one frame.
    if (used) SetInputMode(EInputMode::Gamepad);
  }
}

void GamepadCursorUI::UpdateGamepadCursor() {
  const engine::input::InputDevice* pad = First(DeviceKind::Gamepad);
  if (pad == nullptr) return;
  // Unscaled time keeps the cursor moving while the game is paused by time scale. At the default
  // 1000, full deflection over a 0.016 s frame moves it 16 pixels, half deflection 8. The
  // stickThreshold is not applied here.
  _cursorPosition = _cursorPosition + pad->ReadVector2("leftStick") * (sensitivity * engine::Time::unscaledDeltaTime());
  _cursorPosition.x = engine::Mathf::Clamp(_cursorPosition.x, 0.0f, static_cast<float>(engine::Screen::width()));
  _cursorPosition.y = engine::Mathf::Clamp(_cursorPosition.y, 0.0f, static_cast<float>(engine::Screen::height()));
  // Placed before the click, so the image and the click share this frame's clamped position.
  PlaceImage();
  if (pad->WasPressedThisFrame("buttonSouth")) SendClick(_cursorPosition);
}

void GamepadCursorUI::SendClick(engine::Vector2 position) {
  namespace ui = engine::ui;
  const ui::EventSystem* events = ui::EventSystem::current();
  if (events == nullptr) {
    engine::LogWarning("[Cursor] Nenhum EventSystem encontrado na cena.", this);
    return;
  }
  const std::vector<ui::RaycastHit> hits = events->RaycastAll(position);
  if (hits.empty() || hits.front().gameObject == nullptr) {
    engine::LogWarning("[Cursor] O raycast não encontrou nenhum objeto válido.", this);
    return;
  }
  // Press and release happen within one call, so the press position equals the current one and the
  // same hit fills both raycasts.
  ui::PointerEventData data;
  data.position = position;
  data.pressPosition = position;
  data.clickTime = engine::Time::unscaledTimeAsDouble();
  data.clickCount = 1;
  data.pointerCurrentRaycast = hits.front();
  data.pointerPressRaycast = hits.front();
  engine::GameObject* hit = hits.front().gameObject;
  data.pointerEnter = hit;
  data.rawPointerPress = hit;
  data.pointerPress = hit;
  data.eligibleForClick = true;
  // A handler may destroy the object it is called on, so the reference is checked before each
  // later event.
  const engine::Ref<engine::GameObject> alive(hit);
  ui::ExecuteEvents::Execute<ui::IPointerEnterHandler>(hit, [&](ui::IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  if (alive) ui::ExecuteEvents::Execute<ui::IPointerDownHandler>(hit, [&](ui::IPointerDownHandler& h) { h.OnPointerDown(data); });
  if (alive) {
    // Only the click goes to the handler looked up from the hit; the other events go to the hit
    // itself.
    engine::GameObject* clicked = ui::ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(hit);
    ui::ExecuteEvents::Execute<ui::IPointerClickHandler>(clicked, [&](ui::IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (alive) ui::ExecuteEvents::Execute<ui::IPointerUpHandler>(hit, [&](ui::IPointerUpHandler& h) { h.OnPointerUp(data); });
  if (alive) ui::ExecuteEvents::Execute<ui::IPointerExitHandler>(hit, [&](ui::IPointerExitHandler& h) { h.OnPointerExit(data); });
}

void GamepadCursorUI::Reflect(engine::TypeBuilder<GamepadCursorUI>& t) {
  // Registered before the fields because currentMode has this enum type.
  RegisterCursorEnums();
  t.Base<engine::Behaviour>();
  t.Field("cursorImage", &GamepadCursorUI::cursorImage);
  t.Field("sensitivity", &GamepadCursorUI::sensitivity);
  t.Field("stickThreshold", &GamepadCursorUI::stickThreshold);
  t.Field("mouseThreshold", &GamepadCursorUI::mouseThreshold);
  t.Field("scrollWheelAction", &GamepadCursorUI::scrollWheelAction);
  t.Field("virtualMouseInput", &GamepadCursorUI::virtualMouseInput);
  t.Field("currentMode", &GamepadCursorUI::currentMode);
  t.Field("followDevices", &GamepadCursorUI::followDevices);
}

}  // namespace OldUIManager

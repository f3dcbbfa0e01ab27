#pragma once
// The difficulty drop-down of a legacy mode card: its entries are the options' localized labels
// (numbered "1. Easy" when `enumerable`), rebuilt each time it is enabled; a change sets the
// card's difficulty, which reaches the legacy manager when the card is selected next.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "legacy/legacy_enums.h"

namespace engine::ui {
class Dropdown;
}

namespace OldUIManager {

class OlderGameModeElementUI;

class DifficultSelectorUI final : public engine::Behaviour {
 public:
  struct DifficultyOptionsSetup {
    engine::localization::LocalizedString difficultString;
    OldGameManager::OldDifficulty difficulty = OldGameManager::OldDifficulty::Easy;

    static void Reflect(engine::TypeBuilder<DifficultyOptionsSetup>& t);
  };

  bool enumerable = false;
  std::vector<DifficultyOptionsSetup> difficultyOptions;
  engine::Ref<engine::ui::Dropdown> difficultySelector;
  engine::Ref<OlderGameModeElementUI> gameModeElement;

  // Clears the entries, waits for every label, adds them and selects the first.
  void SetupDropdown();
  void OnDropdownValueChanged(int index);
  // True while the labels are still being fetched.
  bool IsBuilding() const { return building_; }

  void Awake() override;
  void OnEnable() override;

  static void Reflect(engine::TypeBuilder<DifficultSelectorUI>& t);

 private:
  static engine::Routine BuildEntries(DifficultSelectorUI* self);
  engine::RoutineHandle build_;
  bool building_ = false;
};

}  // namespace OldUIManager

/*
 * Fills a drop-down with localized difficulty labels and passes the chosen difficulty on to a mode
 * card. Each enable clears the list and starts a routine that gathers the labels over as many
 * frames as they need, then adds them in one go. Entry positions match positions in
 * difficultyOptions, so the index the drop-down reports looks up the difficulty directly.
 */
#include "legacy/selection/difficult_selector_ui.h"

#include <string>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/ui/dropdown.h"
#include "legacy/selection/older_game_mode_element_ui.h"

namespace OldUIManager {

void DifficultSelectorUI::Awake() {
  if (engine::ui::Dropdown* dropdown = difficultySelector.get()) {
    dropdown->onValueChanged.AddListener(this, &DifficultSelectorUI::OnDropdownValueChanged);
  }
}

void DifficultSelectorUI::OnEnable() { SetupDropdown(); }

void DifficultSelectorUI::SetupDropdown() {
  engine::ui::Dropdown* dropdown = difficultySelector.get();
  if (dropdown == nullptr) {
    engine::LogError("DifficultSelectorUI: difficultySelector não referenciado", this);
    return;
  }
  dropdown->ClearOptions();
  // A rebuild replaces one still waiting for its labels.
  if (build_) StopRoutine(build_);
  // Raised before the start, so that the routine's own reset comes last even if it finishes
  // without waiting.
  building_ = true;
  build_ = StartRoutine(BuildEntries(this));
}

engine::Routine DifficultSelectorUI::BuildEntries(DifficultSelectorUI* self) {
  std::vector<std::string> entries;
  for (size_t i = 0; i < self->difficultyOptions.size(); ++i) {
    const auto label = self->difficultyOptions[i].difficultString.GetLocalizedStringAsync();
    while (label.IsValid() && !label.IsDone()) co_await engine::NextFrame{};
    // A label that did not finish becomes an empty entry instead of being left out, so later
    // entries keep the index of their option.
    const std::string text = label.IsDone() ? label.Result() : std::string();
    // With `enumerable` the third option, i = 2, is prefixed "3. ".
    entries.push_back(self->enumerable ? engine::Format("{0}. {1}", i + 1, text) : text);
  }
  self->building_ = false;
  // Looked up afresh, since the drop-down may have gone during the waits above.
  engine::ui::Dropdown* dropdown = self->difficultySelector.get();
  if (dropdown == nullptr) co_return;
  dropdown->AddOptions(entries);
  // The silent set and the direct call below run the handler once, whether or not the value was
  // already 0.
  dropdown->SetValueWithoutNotify(0);
  self->OnDropdownValueChanged(0);
}

void DifficultSelectorUI::OnDropdownValueChanged(int index) {
  // With three options 0 to 2 pass; with none even 0 is refused and the card keeps its difficulty.
  if (index < 0 || index >= static_cast<int>(difficultyOptions.size())) {
    engine::LogWarning("Índice inválido de dificuldade selecionado.", this);
    return;
  }
  const OldGameManager::OldDifficulty chosen = difficultyOptions[static_cast<size_t>(index)].difficulty;
  if (OlderGameModeElementUI* card = gameModeElement.get()) card->SetDifficulty(chosen);
  engine::Log("Dificuldade selecionada: " + OldGameManager::DifficultyName(chosen), this);
}

void DifficultSelectorUI::DifficultyOptionsSetup::Reflect(engine::TypeBuilder<DifficultyOptionsSetup>& t) {
  OldGameManager::RegisterLegacyEnums();
  t.Field("difficultString", &DifficultyOptionsSetup::difficultString);
  t.Field("difficulty", &DifficultyOptionsSetup::difficulty);
}

void DifficultSelectorUI::Reflect(engine::TypeBuilder<DifficultSelectorUI>& t) {
  t.Base<engine::Behaviour>();
  t.Field("enumerable", &DifficultSelectorUI::enumerable);
  t.Field("difficultyOptions", &DifficultSelectorUI::difficultyOptions);
  t.Field("difficultySelector", &DifficultSelectorUI::difficultySelector);
  t.Field("gameModeElement", &DifficultSelectorUI::gameModeElement);
}

}  // namespace OldUIManager

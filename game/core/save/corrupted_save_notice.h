#pragma once
// The registration point of the corrupted-save notice (the UI's AvisoSaveCorrompido). The notice
// registers itself when it becomes its static instance; the save stores show it through here,
// each at most once per run.
namespace GameManager::SaveManager {

class ICorruptedSaveNotice {
 public:
  virtual ~ICorruptedSaveNotice() = default;
  virtual void Show() = 0;
};

namespace CorruptedSaveNotice {
// A notice that is a scene component reads as unregistered once it is destroyed.
void Register(ICorruptedSaveNotice& notice);
// The registered notice, or null when none registered or it has been destroyed.
ICorruptedSaveNotice* Current();
}  // namespace CorruptedSaveNotice

}  // namespace GameManager::SaveManager

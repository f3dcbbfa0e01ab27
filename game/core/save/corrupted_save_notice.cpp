/*
 * Keeps a single notice in an InterfaceRef: a later registration replaces the earlier one, and
 * callers ask Current each time instead of storing the pointer it returns.
 */
#include "core/save/corrupted_save_notice.h"

#include "core/seams/interface_ref.h"
#include "engine/core/static_reset.h"

namespace GameManager::SaveManager {

namespace {
InterfaceRef<ICorruptedSaveNotice> g_notice;
const bool g_reset = engine::RegisterStaticReset([] { g_notice.Reset(); });
}  // namespace

void CorruptedSaveNotice::Register(ICorruptedSaveNotice& notice) {
  (void)g_reset;
  g_notice = InterfaceRef<ICorruptedSaveNotice>::FromInterface(&notice);
}

ICorruptedSaveNotice* CorruptedSaveNotice::Current() { return g_notice.get(); }

}  // namespace GameManager::SaveManager

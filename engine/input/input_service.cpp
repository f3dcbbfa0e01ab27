/*
 * Updates the input system in the runtime's InputSample phase through a callback that captures
 * this and so must be removed on destruction.
 */
#include "engine/input/input_service.h"

namespace engine::input {

InputService::InputService(Runtime& runtime) : runtime_(runtime) {
  sampleCallback_ = runtime_.AddPhaseCallback(FramePhase::InputSample, [this] { system_.Update(); });
}

InputService::~InputService() { runtime_.RemovePhaseCallback(sampleCallback_); }

InputSystem& CurrentInput() { return Runtime::Get().Service<InputService>().system(); }

}  // namespace engine::input

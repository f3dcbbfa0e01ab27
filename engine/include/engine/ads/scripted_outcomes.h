#pragma once
// Outcomes a test asks a provider for, instead of the ones it would have: what the next calls meet.
namespace engine::ads {

struct ScriptedOutcomes {
  bool failInitialization = false;  // every initialization fails
  int loadFailures = 0;             // the next N loads fail
  int displayFailures = 0;          // the next N shows fail
};

}  // namespace engine::ads

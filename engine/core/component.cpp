/*
 * Implements what components share: access to their object's name and tag, routines, delayed calls
 * by method name, and the enabled flag. Routines and delayed calls both live in the current
 * runtime's routine list, with the component passed along as owner. An Invoke is itself a routine
 * that waits and then runs the named operation. Without a current runtime, starting, stopping and
 * querying do nothing and return empty results.
 */
#include "engine/core/component.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// The name is taken by value so that the suspended routine holds its own copy; a view of the
// caller's text could dangle before the wait ends.
Routine InvokeAfter(Component* owner, std::string method, float seconds, bool realTime) {
  if (realTime) {
    co_await WaitRealSeconds{seconds};
  } else {
    co_await WaitSeconds{seconds};
  }
  InvokeOperation(*owner, method);
}

}  // namespace

Component::~Component() = default;

const std::string& Component::name() const { return gameObject_->name(); }
void Component::set_name(std::string name) { gameObject_->set_name(std::move(name)); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const {
  // The behaviour's own flag is not enough: templates, objects still being built and objects under
  // an inactive parent all count as inactive.
  return enabled() && !gameObject_->isTemplate() && !gameObject_->isUnderConstruction() &&
         gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Runtime* runtime = Runtime::Current();
  if (runtime == nullptr) return {};
  // An inactive object, a template or a component awaiting destruction gets an error in the log
  // and an empty handle.
  if (!gameObject_->activeInHierarchy() || gameObject_->isTemplate() || pendingDestroy_) {
    LogError(Format("Routine not started: '{0}' is inactive", name()), this);
    return {};
  }
  return runtime->routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (Runtime* runtime = Runtime::Current()) runtime->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (Runtime* runtime = Runtime::Current()) runtime->routines().StopAll(*this);
}

void Component::Invoke(std::string_view method, float seconds, bool realTime) {
  Runtime* runtime = Runtime::Current();
  if (runtime == nullptr) return;
  if (!gameObject_->activeInHierarchy() || gameObject_->isTemplate()) {
    LogError(Format("Invoke of '{0}' not started: '{1}' is inactive", method, name()), this);
    return;
  }
  // The name is passed twice: the copy inside InvokeAfter selects the operation to run, and the
  // last argument gives the routine list the name that CancelInvoke and IsInvoking ask about.
  runtime->routines().Start(*this, InvokeAfter(this, std::string(method), seconds, realTime), std::string(method));
}

void Component::CancelInvoke() {
  // Passes an empty name, where the overload below passes the method to stop.
  if (Runtime* runtime = Runtime::Current()) runtime->routines().StopInvokes(*this, {});
}

void Component::CancelInvoke(std::string_view method) {
  if (Runtime* runtime = Runtime::Current()) runtime->routines().StopInvokes(*this, method);
}

bool Component::IsInvoking(std::string_view method) const {
  Runtime* runtime = Runtime::Current();
  return runtime != nullptr && runtime->routines().IsInvoking(*this, method);
}

void Behaviour::set_enabled(bool value) {
  // Setting the same value again returns here, so the world hears about real changes only.
  if (enabled_ == value) return;
  enabled_ = value;
  // The flag is already stored when the world is told, so a handler that reads enabled() sees the
  // new value. An object without a world just keeps the flag.
  if (World* world = gameObject().world_) world->OnBehaviourEnabledChanged(*this);
}

}  // namespace engine

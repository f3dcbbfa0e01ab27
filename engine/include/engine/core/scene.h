#pragma once
// A loaded scene: the objects it holds die with it. The persistent scene holds objects kept
// across loads.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  // False while its objects are still being built by an asynchronous load.
  bool isLoaded() const { return loaded_; }
  bool isPersistent() const { return persistent_; }
  int handle() const { return handle_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  std::string name_;
  std::string path_;
  int buildIndex_ = -1;
  int handle_ = 0;
  bool loaded_ = false;
  bool persistent_ = false;
  class World* world_ = nullptr;
};

}  // namespace engine

#pragma once
// One content fault, named the way an author fixes it: the file, the object, the component
// and the field, then what is wrong.
//   scenes/level.scene.json: object 'Level/Ramp' (id "ramp"), component BoxCollider,
//   field 'size': expected Vector3 (an array of 3 numbers), got string
#include <string>

namespace engine {

struct ContentError {
  std::string file;       // content path ("scenes/level.scene.json")
  std::string object;     // "'Level/Ramp' (id \"ramp\")"; empty when the fault is not in an object
  std::string component;  // registered type name; empty when not in a component
  std::string field;      // "size", "targets[2].operation"; empty when not in a field
  std::string message;

  std::string ToString() const;
};

}  // namespace engine

#pragma once
// Writes a scene back as content: the text of a scene file that the loader reads into the same
// objects. For the authoring tools, which load a scene into an editing world
// (World::SetEditing), change it and save it.
//
// Each object keeps its name, tag, layer, active flag, local transform (rotation as Euler angles
// to 0.0001 degree), children in sibling order and components in order, each with its enabled
// switch and the fields whose values differ from a new component's. References are written by
// id inside the file (ids are made for the objects and components that something refers to) and
// by content path to data assets and templates. Roots come in creation order; a template
// instance is written out in full.
//
// What a scene file cannot hold is left out with a warning in the log naming the object, the
// component and the field: a reference to an object of another scene, inside a template or made
// in code (written as null), a number that is not finite (the field keeps its default), a
// component of an unregistered type.
#include <string>

namespace engine {

class Scene;

// The scene's content text (JSON, "kind": "scene"), through the current runtime's content
// library and layer names.
std::string WriteSceneContent(const Scene& scene);

}  // namespace engine

#pragma once
// What a reference value means for the field that holds it: an object id in a component field
// names that object's first component of the field's type (as dropping an object on a field
// does), a template path names the template's root, and a mismatch is a fault.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/type_info.h"

namespace engine::content {

// `candidate`: a GameObject, a Component or a DataAsset; `describe` names it in a fault
// ("object 'Spawn'", "template 'props/crate.template.json'"), and is called only for one: most
// references resolve, and naming the target built a path of strings each time.
Result<Object*> SelectTarget(Object& candidate, const RefTarget& wanted,
                             const std::function<std::string()>& describe);

std::string DescribeWanted(const RefTarget& wanted);

}  // namespace engine::content

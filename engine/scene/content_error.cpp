/*
 * Builds the one-line text of a content fault and leaves out empty parts: file "a.json", field
 * "speed" and message "bad" give "a.json: field 'speed': bad".
 */
#include "engine/scene/content_error.h"

namespace engine {

std::string ContentError::ToString() const {
  std::string out = file.empty() ? std::string("<content>") : file;
  std::string where;
  if (!object.empty()) where += "object " + object;
  if (!component.empty()) where += (where.empty() ? "" : ", ") + std::string("component ") + component;
  if (!field.empty()) where += (where.empty() ? "" : ", ") + std::string("field '") + field + "'";
  if (!where.empty()) out += ": " + where;
  out += ": " + message;
  return out;
}

}  // namespace engine

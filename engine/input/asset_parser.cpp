// Reads the JSON asset text into maps, actions and bindings. Everything the asset names is
// checked here, so bad content fails at load with the map, action or binding and the field
// named, and the actions never meet an unknown control or processor later.
//
// The text is read by the content reader. Text it refuses (malformed, a key given twice, a byte
// order mark) goes through the JSON library instead, as the asset has always been read: its
// faults are worded as before, and what it accepts is read from its own writing of it.
#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/json_nesting.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_system.h"
#include "engine/scene/content_document.h"

namespace engine::input {

using Json = nlohmann::json;
using content::Value;

namespace {
// A fault found while parsing; it unwinds the parser only and comes back from FromJson as a
// failed result.
struct AssetFault {
  // Complete text for the caller: Fail has already put the source name and the place in front of
  // it.
  std::string message;
};
}  // namespace

class AssetParser {
 public:
  explicit AssetParser(std::string_view sourceName) : source_(sourceName) {}

  std::shared_ptr<InputActionAsset> Parse(std::string_view text) {
    content::Document document;
    // ParseDocument hands back a fault when it fails, hence the negation. The depth test below
    // relies on the short circuit: document.root() is measured only after a successful read.
    const bool read = !content::ParseDocument(text, document);
    // Checked before the JSON library parses, so no reader below recurses into a hostile depth;
    // a document the content reader read (its own depth bounded) is only measured.
    if (!read || Depth(document.root()) > kMaxDepth) {
      if (auto deep = CheckJsonNesting(text, kMaxDepth)) Fail("", "is not an action asset: " + *deep);
    }
    if (!read) {
      std::string written;
      try {
        // Parsing and writing back normalises the text: a byte order mark is skipped and an object
        // keeps one entry per key, so the second ParseDocument no longer meets them.
        written = Json::parse(text.begin(), text.end()).dump();
      } catch (const Json::exception& e) {
        // Malformed text, and numbers beyond the double range.
        Fail("", std::string("is not valid JSON: ") + e.what());
      }
      if (auto fault = content::ParseDocument(written, document)) Fail("", "is not valid JSON: " + *fault);
    }
    return Read(document.root());
  }

 private:
  // Only "maps" has to be present, and it may be an empty array; the other root fields are
  // optional, but a present one of the wrong type fails. A fault thrown midway releases the
  // half-filled asset, so a caller gets a whole asset or none.
  std::shared_ptr<InputActionAsset> Read(const Value& root) {
    if (!root.is_object()) Fail("", "must be a JSON object");
    auto asset = std::make_shared<InputActionAsset>();
    asset->name_ = String(root, "name", "");
    if (const Value* version = root.find("version")) {
      if (!version->is_number_integer()) Fail("", "field \"version\" must be an integer");
      asset->version_ = static_cast<int>(version->unsignedInteger());
    }
    if (const Value* schemes = root.find("controlSchemes")) {
      if (!schemes->is_array()) Fail("", "field \"controlSchemes\" must be an array");
      for (const Value& s : schemes->elements()) {
        if (!s.is_object()) Fail("", "each control scheme must be an object");
        asset->controlSchemes_.push_back(InputControlScheme{String(s, "name", ""), String(s, "bindingGroup", "")});
      }
    }
    const Value* maps = root.find("maps");
    if (maps == nullptr || !maps->is_array()) Fail("", "field \"maps\" must be an array");
    for (const Value& m : maps->elements()) ParseMap(*asset, m);
    return asset;
  }

  // An asset nests maps, actions and bindings a few levels deep.
  static constexpr int kMaxDepth = 32;

  // Containers nested in `v`, itself included: as CheckJsonNesting counts brackets.
  static int Depth(const Value& v) {
    // A scalar counts 0 and an empty container 1, so {"maps": []} gives 2: the empty array is 1
    // and the object around it adds one. A document is over the limit from 33 levels on.
    int inner = 0;
    if (v.is_array()) {
      for (const Value& e : v.elements()) inner = std::max(inner, Depth(e));
    } else if (v.is_object()) {
      for (const content::Member& m : v.members()) inner = std::max(inner, Depth(m.value));
    } else {
      return 0;
    }
    return inner + 1;
  }

  // Joins the non-empty pieces with ": ". Source "a.json", place "map 'Game'" and text "appears
  // twice" give "a.json: map 'Game': appears twice"; with an empty source the text starts at the
  // place. It must keep throwing, because callers go on to use pointers and optionals that they
  // have just tested with it.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    std::string text = source_;
    if (!where.empty()) text += (text.empty() ? "" : ": ") + where;
    throw AssetFault{text + (text.empty() ? "" : ": ") + what};
  }

  // Each member is looked up once.
  std::string String(const Value& object, const char* key, const std::string& where, bool required = false) const {
    // When the field is optional, a missing one and an empty string look the same to the caller.
    // "required" demands presence, not content: "" passes, which is why map and action names get
    // their own empty check afterwards. A JSON null is present but not a string, so it fails.
    const Value* found = object.find(key);
    if (found == nullptr) {
      if (required) Fail(where, std::string("field \"") + key + "\" is missing");
      return {};
    }
    if (!found->is_string()) Fail(where, std::string("field \"") + key + "\" must be a string");
    return std::string(found->string());
  }

  // A missing field reads as false. Numbers and strings are not converted, so 1 or "true" is a
  // fault.
  bool Bool(const Value& object, const char* key, const std::string& where) const {
    const Value* found = object.find(key);
    if (found == nullptr) return false;
    if (!found->is_boolean()) Fail(where, std::string("field \"") + key + "\" must be true or false");
    return found->boolean();
  }

  void ParseMap(InputActionAsset& asset, const Value& m) {
    if (!m.is_object()) Fail("", "each map must be an object");
    const std::string mapName = String(m, "name", "map", true);
    const std::string where = "map '" + mapName + "'";
    if (mapName.empty()) Fail(where, "field \"name\" is empty");
    // Has to run before the new map joins the asset, or the lookup would find the map itself.
    if (asset.FindActionMap(mapName) != nullptr) Fail(where, "appears twice");
    auto map = std::make_unique<InputActionMap>(asset, mapName, String(m, "id", where));
    // The unique_ptr is moved into maps_ below, which leaves the local one null. The reference and
    // the pointer in mapViews_ stay good, since the map stays at its heap address when maps_
    // grows.
    InputActionMap& mapRef = *map;
    asset.mapViews_.push_back(map.get());
    asset.maps_.push_back(std::move(map));

    // Actions are read before bindings whatever their order in the text, because ParseBinding
    // looks up each binding's action in the map.
    if (const Value* actions = m.find("actions")) {
      if (!actions->is_array()) Fail(where, "field \"actions\" must be an array");
      for (const Value& a : actions->elements()) {
        InputAction& action = ParseAction(mapRef, a, where);
        // This list belongs to the asset, so it collects the actions of all maps in reading order.
        asset.actionViews_.push_back(&action);
      }
    }
    if (const Value* bindings = m.find("bindings")) {
      if (!bindings->is_array()) Fail(where, "field \"bindings\" must be an array");
      int index = 0;
      // Starts at -1, meaning none, and ParseBinding updates it by reference. Being local to this
      // call, it cannot carry a composite over into the next map.
      int composite = -1;  // index of the composite that parts belong to
      for (const Value& b : bindings->elements()) {
        ++index;
        ParseBinding(mapRef, b, where + " binding " + std::to_string(index), composite);
      }
    }
  }

  InputAction& ParseAction(InputActionMap& map, const Value& a, const std::string& mapWhere) {
    if (!a.is_object()) Fail(mapWhere, "each action must be an object");
    const std::string name = String(a, "name", mapWhere + " action", true);
    const std::string where = mapWhere + " action '" + name + "'";
    if (name.empty()) Fail(where, "field \"name\" is empty");
    if (map.FindAction(name) != nullptr) Fail(where, "appears twice");

    const std::string typeText = String(a, "type", where, true);
    InputActionType type = InputActionType::Value;
    if (typeText == "Value") {
      type = InputActionType::Value;
    } else if (typeText == "Button") {
      type = InputActionType::Button;
    } else if (typeText == "PassThrough") {
      type = InputActionType::PassThrough;
    } else {
      Fail(where, "unknown type \"" + typeText + "\"");
    }
    const std::string expected = String(a, "expectedControlType", where);
    // An empty expected type is allowed and means undeclared; bindings to such an action skip the
    // checks of control and composite type.
    if (!expected.empty() && expected != "Vector2" && expected != "Axis" && expected != "Button") {
      Fail(where, "unknown expectedControlType \"" + expected + "\"");
    }
    const std::string processorsText = String(a, "processors", where);
    std::vector<InputProcessor> processors;
    std::string error;
    if (!ParseProcessors(processorsText, processors, error)) Fail(where, "processors: " + error);
    for (const InputProcessor& p : processors) {
      // An empty expected type counts as not a vector here, so a processor that accepts vectors
      // needs "Vector2" spelled out, and any other processor is refused on a "Vector2" action.
      if (p.AcceptsVector() != (expected == "Vector2")) {
        Fail(where, "processors: \"" + processorsText + "\" does not fit a value of type \"" + expected + "\"");
      }
    }
    // An empty "interactions" string is accepted; any content fails the load rather than being
    // ignored.
    if (!String(a, "interactions", where).empty()) Fail(where, "interactions are not supported");
    return map.AddAction(std::make_unique<InputAction>(map, name, String(a, "id", where), type, expected,
                                                       std::move(processors), processorsText,
                                                       Bool(a, "initialStateCheck", where)));
  }

  // Handles three kinds of binding, and their order in the text matters. A composite stores its
  // index in "composite", a part leaves it alone, and a plain binding resets it to -1. In the
  // sequence composite, part, part, plain, part, the last one fails because the plain binding
  // ended the group.
  void ParseBinding(InputActionMap& map, const Value& b, const std::string& where, int& composite) {
    if (!b.is_object()) Fail(where, "must be an object");
    InputBinding binding;
    binding.name = String(b, "name", where);
    binding.id = String(b, "id", where);
    binding.path = String(b, "path", where, true);
    binding.interactions = String(b, "interactions", where);
    binding.processors = String(b, "processors", where);
    binding.groups = String(b, "groups", where);
    binding.action = String(b, "action", where, true);
    binding.isComposite = Bool(b, "isComposite", where);
    binding.isPartOfComposite = Bool(b, "isPartOfComposite", where);
    const std::string at = where + " (action '" + binding.action + "')";

    const InputAction* action = map.FindAction(binding.action);
    if (action == nullptr) Fail(at, "names no action of the map");
    if (!binding.interactions.empty()) Fail(at, "interactions are not supported");
    if (binding.isComposite && binding.isPartOfComposite) Fail(at, "cannot be a composite and a part at once");
    // Parsed just to report bad text at load; the list is dropped and the binding keeps its
    // processors as text.
    std::vector<InputProcessor> processors;
    std::string error;
    if (!ParseProcessors(binding.processors, processors, error)) Fail(at, "processors: " + error);
    const std::string& expected = action->expectedControlType();

    if (binding.isComposite) {
      InputComposite def;
      if (!ParseComposite(binding.path, def, error)) Fail(at, "path: " + error);
      const bool vector = def.kind == InputComposite::Kind::Vector2D;
      // A Vector2D composite fits "Vector2" and the other kinds fit "Axis" or "Button". With
      // "Axis" and a Vector2D composite, true differs from false and the load fails.
      if (!expected.empty() && vector != (expected == "Vector2")) {
        Fail(at, "composite \"" + binding.path + "\" does not fit a value of type \"" + expected + "\"");
      }
      map.AddBinding(std::move(binding));
      // Taken after the add, so it is the index of the composite just stored: with four bindings
      // now in the map it is 3. compositeDef_ is set along with it, and the two must change
      // together.
      composite = static_cast<int>(map.bindings().size()) - 1;
      compositeDef_ = def;
      return;
    }

    if (binding.isPartOfComposite) {
      if (composite < 0) Fail(at, "is a part with no composite before it");
      // Refers to an entry in the map's bindings, so its last use comes before AddBinding extends
      // them.
      const InputBinding& owner = map.bindings()[static_cast<std::size_t>(composite)];
      if (!EqualsIgnoreCase(owner.action, binding.action)) {
        Fail(at, "is a part of a composite of action '" + owner.action + "'");
      }
      bool known = false;
      // Part names match without regard to case, as does the action comparison above.
      for (const std::string& part : compositeDef_.PartNames()) known = known || EqualsIgnoreCase(part, binding.name);
      if (!known) Fail(at, "\"" + binding.name + "\" is not a part of \"" + owner.path + "\"");
      // Called for its faults alone; the control it returns is not used for a part.
      CheckControlPath(binding.path, at);
      map.AddBinding(std::move(binding));
      return;
    }

    // A plain binding needs a Vector2 control exactly when the action expects "Vector2"; "Axis"
    // and "Button" both take any other control type.
    const ControlDef& control = CheckControlPath(binding.path, at);
    const bool vectorControl = control.type == ControlType::Vector2;
    if (!expected.empty() && vectorControl != (expected == "Vector2")) {
      Fail(at, "control \"" + binding.path + "\" does not fit a value of type \"" + expected + "\"");
    }
    map.AddBinding(std::move(binding));
    // Ends the current composite, so parts that follow need a new one before them.
    composite = -1;
  }

  // Checks in three steps, each with its own message: the shape of the path, the device name, then
  // the control within that device's layout. The kind is dereferenced only after its check, which
  // Fail never returns from.
  const ControlDef& CheckControlPath(const std::string& path, const std::string& at) const {
    std::string_view kindName;
    std::string_view controlPath;
    if (!SplitControlPath(path, kindName, controlPath)) Fail(at, "path \"" + path + "\" is not \"<Device>/control\"");
    const auto kind = DeviceKindFromName(kindName);
    if (!kind) Fail(at, "path \"" + path + "\" names an unknown device \"" + std::string(kindName) + "\"");
    const DeviceLayout& layout = DeviceLayout::For(*kind);
    const int control = layout.FindControl(controlPath);
    if (control < 0) Fail(at, "path \"" + path + "\" names no control of " + DeviceKindName(*kind));
    return layout.control(control);
  }

  std::string source_;
  // Definition of the composite that ParseMap's index points at; it has meaning only while that
  // index is not -1.
  InputComposite compositeDef_;
};

// Builds a new parser for each call, so no composite state passes between assets.
Result<std::shared_ptr<InputActionAsset>> InputActionAsset::FromJson(std::string_view text, std::string_view sourceName) {
  try {
    return AssetParser(sourceName).Parse(text);
  } catch (const AssetFault& fault) {
    // AssetFault does not derive from std::exception, so it needs this handler of its own. Its
    // message already carries the source name, whereas the handler below has to add it.
    return Result<std::shared_ptr<InputActionAsset>>::Fail(fault.message);
  } catch (const std::exception& e) {  // a value the checks let through that the library refuses
    const std::string source(sourceName);
    return Result<std::shared_ptr<InputActionAsset>>::Fail(source + (source.empty() ? "" : ": ") + e.what());
  }
}

}  // namespace engine::input

#pragma once
// Value processors and composites, parsed from the asset's "Name(param=value,...)" texts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"

namespace engine::input {

// An action or binding value: a float (held in x) or a two-axis value.
struct InputValue {
  Vector2 v;
  bool isVector = false;

  float AsFloat() const { return isVector ? v.magnitude() : v.x; }
  Vector2 AsVector2() const { return v; }
  float Magnitude() const { return isVector ? v.magnitude() : Mathf::Abs(v.x); }
};

struct InputProcessor {
  enum class Kind {
    Clamp,             // limits a float to [min, max]
    Normalize,         // maps [min, max] to [0, 1], or to [-1, 1] when min lies below zero
    NormalizeVector2,  // scales a two-axis value to length 1 (zero stays zero)
  };
  Kind kind = Kind::Clamp;
  float min = 0.0f;
  float max = 1.0f;
  float zero = 0.0f;

  InputValue Apply(InputValue value) const;
  bool AcceptsVector() const { return kind == Kind::NormalizeVector2; }
};

struct InputComposite {
  enum class Kind { Vector2D, Axis1D };
  // 2D vector modes: each part pressed or not, then normalised (default), pressed or not as
  // it is, or the parts' analog magnitudes.
  enum class Mode { DigitalNormalized = 0, Digital = 1, Analog = 2 };
  // What a 1D axis reads when both sides are pressed.
  enum class SideWins { Neither = 0, Positive = 1, Negative = 2 };

  Kind kind = Kind::Vector2D;
  Mode mode = Mode::DigitalNormalized;
  float minValue = -1.0f;
  float maxValue = 1.0f;
  SideWins whichSideWins = SideWins::Neither;

  // The part names this composite takes, lower case.
  const std::vector<std::string>& PartNames() const;
};

// One "Name(k=v,...)" element of a ';'-separated list.
struct NamedParameters {
  std::string name;
  std::vector<std::pair<std::string, float>> parameters;
};

// Parses "A;B(x=1,y=-2)"; returns false with a message on malformed text.
bool ParseNamedParameterList(std::string_view text, std::vector<NamedParameters>& out, std::string& error);
// Builds processors from their text; false with a message for unknown names or parameters.
bool ParseProcessors(std::string_view text, std::vector<InputProcessor>& out, std::string& error);
// Builds a composite from a binding path such as "2DVector(mode=2)".
bool ParseComposite(std::string_view text, InputComposite& out, std::string& error);

}  // namespace engine::input

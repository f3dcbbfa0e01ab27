#pragma once
// The six axis directions the movers, conveyors and the roll launcher are authored with.
#include "engine/math/vector3.h"

enum class GetAxisDirection { Xpositive = 0, Xnegative = 1, Ypositive = 2, Ynegative = 3, Zpositive = 4, Znegative = 5 };

// The unit vector of the direction; zero for any other value.
engine::Vector3 AxisVector(GetAxisDirection direction);

// Registers the member names ("Xpositive"...), so content names the directions.
void RegisterAxisDirectionEnum();

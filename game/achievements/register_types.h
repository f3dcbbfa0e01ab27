#pragma once

namespace Achievements {

// The manager, the element bases and the ten-levels achievements, so content can name them.
void RegisterTypes();

}  // namespace Achievements

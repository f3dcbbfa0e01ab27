#pragma once
// The forced layout update the screens ask for after changing what they show: it runs only when
// the layout engine's singleton exists (otherwise the end-of-frame pass lays the change out).
namespace NewUIManager {

void UpdateLayoutIfPresent();

}  // namespace NewUIManager

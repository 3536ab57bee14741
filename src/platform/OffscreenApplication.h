#pragma once
// Fonts, PDF writers and charts need an application object. The desktop
// program has one; the batch tool makes one on first need, drawing offscreen
// without a display.

namespace qem {

// Does nothing when an application object exists; it lives until the process ends.
void EnsureOffscreenApplication();

}  // namespace qem

// What the window system shows in the game's window before the game has drawn into it.
#pragma once

#include "engine/base/math.h"

struct SDL_Window;

namespace engine {

/// Has the window system fill `window` with `color` wherever it shows a part that the game has
/// not drawn, from the moment the window is mapped. Without it a new window shows whatever lay
/// under it, or black, until its first frame, which waits for the graphics driver to load. Only
/// an X11 window has such a fill; on any other the call does nothing.
void SetWindowBackground(SDL_Window* window, Color color);

}  // namespace engine

#pragma once

namespace cw {

class Canvas;

/// Draws the world as it stands: the camera's background, the floor, and the UI over them.
void DrawScene(Canvas& canvas);

}  // namespace cw

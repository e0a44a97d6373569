#pragma once

namespace bench {

/// The time that SDL has spent passing its queue on to OpenGL since the last call. Without a GPU, the driver
/// transforms and sorts the triangles in there, on the main thread.
double takeDriverMilliseconds();

}  // namespace bench

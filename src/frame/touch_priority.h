#pragma once

namespace frame {

/// Who is asked for a touch before the ordinary views, the lowest number first.
enum class TouchPriority {
    AppWallOverPromotion = -11,
    ExitDialog = -10,
    AppWall = -9,
    PhotoCard = -5,
    PopUp = -4,
    DragGuard = -3,
    TableList = -1
};

}  // namespace frame

#pragma once

namespace frame {

/// Who is asked for a touch before the ordinary views, the lowest number first.
enum class TouchPriority {
    AppWallOverPromotion = -11,
    ExitDialog = -10,
    AppWall = -9,
    /// The privacy policy and the you-may-also-like pop-up, which are drawn over every layer: a card or
    /// pop-up that one of them hides must not get its touches.
    SceneDialog = -6,
    PhotoCard = -5,
    PopUp = -4,
    DragGuard = -3,
    TableList = -1
};

}  // namespace frame

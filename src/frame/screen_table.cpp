/*
 * Turns a screen id into a view, so that the code that switches screens needs to know none of the
 * view classes.
 */
#include "frame/screen_table.h"

#include "levels/level1/dress_scene.h"
#include "levels/level2/robot_scene.h"
#include "levels/level3/telescope_scene.h"
#include "levels/level4/clock_scene.h"
#include "levels/level5/carousel_scene.h"
#include "levels/level6/cushion_scene.h"
#include "screens/home/home_view.h"
#include "screens/logo/logo_view.h"
#include "screens/map/map_view.h"
#include "screens/trophies/trophy_shelf.h"

using namespace engine;

namespace frame {

// Nothing is kept between calls: a screen that is entered again gets a new view, and what must
// outlast a switch has to live elsewhere.
Node* createScreen(CURRENTSCENE scene) {
    switch (scene) {
        case CURRENTSCENE::Logo: return create<screens::LogoView>();
        case CURRENTSCENE::Home: return create<screens::HomeView>();
        case CURRENTSCENE::Map: return create<screens::MapView>();
        case CURRENTSCENE::TrophyShelf: return create<screens::TrophyView>();
        case CURRENTSCENE::Level1: return create<levels::ZUPAGK1View>();
        case CURRENTSCENE::Level2: return create<levels::ZUPAGK2View>();
        case CURRENTSCENE::Level3: return create<levels::ZUPAGK3View>();
        case CURRENTSCENE::Level4: return create<levels::ZUPAGK4View>();
        case CURRENTSCENE::Level5: return create<levels::ZUPAGK5View>();
        case CURRENTSCENE::Level6: return create<levels::ZUPAGK6View>();
        // `None` and `AdsOnly` end here, and so does an id that is added to the enum without a
        // case of its own.
        default: return nullptr;
    }
}

}  // namespace frame

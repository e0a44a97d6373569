#include "frame/screen_table.h"

#include "screens/home/home_view.h"
#include "screens/logo/logo_view.h"
#include "screens/map/map_view.h"

using namespace engine;

namespace frame {

Node* createScreen(CURRENTSCENE scene) {
    switch (scene) {
        case CURRENTSCENE::Logo: return create<screens::LogoView>();
        case CURRENTSCENE::Home: return create<screens::HomeView>();
        case CURRENTSCENE::Map: return create<screens::MapView>();
        default: return nullptr;
    }
}

}  // namespace frame

#include "frame/screen_table.h"

using namespace engine;

namespace frame {

Node* createScreen(CURRENTSCENE scene) {
    switch (scene) {
        default: return nullptr;
    }
}

}  // namespace frame

#pragma once

#include "engine/scene/sprite.h"
#include "frame/base_view.h"

namespace screens {

/// The album of cards. A tap enlarges a collected card, and the next tap puts it back.
class CollectionView final : public frame::SUIView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
    void addSparkles() const;
    void dimAlbum() const;
    void enlarge(engine::Sprite* card) const;
    void putBack(const engine::Node* card);

    std::vector<engine::Node*> openCards_;
};

}  // namespace screens

#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Texture;

/// A picture of which a share is shown, from the left. It anchors at its centre.
class LoadingBar final : public Node {
public:
    explicit LoadingBar(const std::string& picture);

    float percent() const { return percent_; }
    /// Kept within 0 to 100.
    void setPercent(float percent);
    /// Takes the size of the new picture.
    void setPicture(const std::string& picture);

private:
    void draw(Painter& painter, const DrawState& state) override;

    std::shared_ptr<Texture> texture_;
    float percent_ = 100;
};

}  // namespace engine

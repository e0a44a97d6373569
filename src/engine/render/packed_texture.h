#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/device_texture.h"
#include "engine/render/texture.h"

namespace engine {

class DecodeJob;
class PictureDecoder;

/// A PNG or JPEG in memory whose size is known, decoded only to be shown. Given a decoder, it is decoded in
/// the background from the moment it is made and draws nothing until then; otherwise when it is first drawn.
class PackedTexture final : public Texture {
public:
    PackedTexture(std::shared_ptr<const std::string> bytes, Size size, int largestSide,
                  const std::shared_ptr<PictureDecoder>& decoder);
    ~PackedTexture() override;

    const DeviceTexture* onDevice(const RendererHandle& renderer, float magnification) override;

private:
    std::shared_ptr<DecodeJob> job_;
    bool inBackground_;
    std::optional<DeviceTexture> device_;
};

}  // namespace engine

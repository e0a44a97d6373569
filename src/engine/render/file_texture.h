#pragma once

#include <array>
#include <optional>

#include "engine/render/device_texture.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/texture.h"

namespace engine {

/// The texture of a picture file. It loads the resolutions that it is shown at, and keeps their pixels
/// nowhere but in the renderer.
class FileTexture final : public Texture {
public:
    /// With an empty path it draws nothing.
    FileTexture(std::string file, std::string path, Size size);

    /// Starts on the resolution for this magnification. From now on, frames do not wait for a better
    /// resolution while there is any to show.
    void decodeAhead(const std::shared_ptr<PictureDecoder>& decoder, float magnification);

    const DeviceTexture* onDevice(const RendererHandle& renderer, float magnification) override;
    void prepare(const RendererHandle& renderer, float magnification) override;

private:
    using Urgency = PictureDecoder::Urgency;
    enum Resolution { kDouble, kSingle, kHalf, kQuarter, kResolutionCount };

    struct Version {
        std::shared_ptr<DecodeJob> job;
        std::optional<DeviceTexture> device;
        int timesMissed = 0;

        /// A texture that has been made but not filled still has its job.
        bool isFilledFor(const RendererHandle& renderer) const {
            return device && !job && device->belongsTo(renderer);
        }
    };

    Resolution resolutionFor(float magnification);
    std::string doublePath() const;
    std::shared_ptr<DecodeJob> newJob(Resolution resolution) const;
    void request(Resolution resolution, Urgency urgency);
    std::optional<Resolution> nearestAtHand(Resolution wanted, bool inAHurry) const;
    bool needsTwoSteps(Resolution resolution) const;
    void makeRoom(Resolution resolution, const RendererHandle& renderer);
    const DeviceTexture* load(Resolution resolution, const RendererHandle& renderer);

    std::string path_;
    std::optional<bool> hasDouble_;
    std::weak_ptr<PictureDecoder> decoder_;
    std::array<Version, kResolutionCount> versions_;
};

}  // namespace engine

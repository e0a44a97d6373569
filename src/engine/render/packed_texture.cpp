/*
 * Shows a compressed picture through a single decode job, whose result is copied to a device
 * texture for the renderer that asks. With a decoder, drawing gets null until a worker is done;
 * without one, the first draw does the decoding itself.
 */
#include "engine/render/packed_texture.h"

#include "engine/core/log.h"
#include "engine/render/picture_decoder.h"

namespace engine {

PackedTexture::PackedTexture(std::shared_ptr<const std::string> bytes, Size size, int largestSide,
                             const std::shared_ptr<PictureDecoder>& decoder)
    : Texture(size, {}), inBackground_(decoder != nullptr) {
    // The job captures the bytes and not the texture, so a worker can finish it after the texture
    // is gone. It lets go of the bytes once it has run.
    job_ = std::make_shared<DecodeJob>(
        [bytes = std::move(bytes), largestSide]() -> std::optional<PreparedPicture> {
            std::optional<Image> image = Image::decode(*bytes, largestSide);
            if (!image) return std::nullopt;
            return PreparedPicture::of(std::move(*image), 0);
        });
    if (decoder) decoder->add(job_, PictureDecoder::Urgency::Needed);
}

PackedTexture::~PackedTexture() = default;

// The decoded pixels stay with the job, for a renderer that comes later.
const DeviceTexture* PackedTexture::onDevice(const RendererHandle& renderer, float) {
    if (device_ && device_->belongsTo(renderer)) return &*device_;
    if (!job_ || (inBackground_ && !job_->isDone())) return nullptr;
    const auto& picture = job_->finish();
    if (!picture) {
        logWarning("a picture in memory is malformed");
        // Without a job, later draws return early, so the warning appears once.
        job_.reset();
        return nullptr;
    }
    device_.emplace(renderer, picture->pixels.width(), picture->pixels.height());
    device_->show(*picture);
    return &*device_;
}

}  // namespace engine

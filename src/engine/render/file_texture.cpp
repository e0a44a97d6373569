#include "engine/render/file_texture.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {

// The magnifications above which each resolution is the best: enlarging blurs, and shrinking to less than
// half skips pixels.
constexpr float kDoubleAbove = 1.12f;
constexpr float kSingleAbove = 0.48f;
constexpr float kHalfAbove = 0.24f;

/// A picture that only passes through a size, as when it pops in, is not worth loading for that size.
constexpr int kMissesBeforeLoading = 15;

/// In square units. A larger picture is shown at single resolution for the moment that its double takes to
/// load.
constexpr float kLargeArea = 300 * 300;
/// Making a texture of more pixels than this takes a frame of its own, before it is filled in the next.
constexpr float kPixelsMadeInOneStep = 2'000'000;

}  // namespace

FileTexture::FileTexture(std::string file, std::string path, Size size)
    : Texture(size, std::move(file)), path_(std::move(path)) {}

void FileTexture::decodeAhead(const std::shared_ptr<PictureDecoder>& decoder, float magnification) {
    decoder_ = decoder;
    if (path_.empty()) return;
    const Resolution wanted = resolutionFor(magnification);
    const bool needsStandIn = wanted == kDouble && size().width * size().height > kLargeArea;
    if (needsStandIn) request(kSingle, Urgency::Needed);
    request(wanted, needsStandIn ? Urgency::Refinement : Urgency::Needed);
}

const DeviceTexture* FileTexture::onDevice(const RendererHandle& renderer, float magnification) {
    if (path_.empty()) return nullptr;
    const Resolution wanted = resolutionFor(magnification);
    if (decoder_.expired()) return load(wanted, renderer);

    if (const auto& single = versions_[kSingle].device; single && single->plainColor)
        return load(kSingle, renderer);

    const Resolution shown = nearestAtHand(wanted, renderer->hasUploadedMuch()).value_or(kSingle);
    if (shown != wanted && ++versions_[wanted].timesMissed >= kMissesBeforeLoading)
        request(wanted, Urgency::Refinement);
    if (shown == kDouble && needsTwoSteps(kDouble) && versions_[kSingle].isFilledFor(renderer)) {
        makeRoom(kDouble, renderer);
        return &*versions_[kSingle].device;
    }
    if (wanted == kDouble && shown == kDouble) versions_[kSingle].job.reset();
    return load(shown, renderer);
}

// A double that is not ready yet leaves room for its single, which shows until it is.
void FileTexture::prepare(const RendererHandle& renderer, float magnification) {
    if (path_.empty() || decoder_.expired() || renderer->hasUploadedMuch()) return;
    const Resolution wanted = resolutionFor(magnification);
    for (const Resolution resolution : {wanted, kSingle}) {
        const Version& version = versions_[resolution];
        if (version.isFilledFor(renderer)) return;
        if (version.job && version.job->isDone()) {
            needsTwoSteps(resolution) ? makeRoom(resolution, renderer) : void(load(resolution, renderer));
            return;
        }
    }
}

FileTexture::Resolution FileTexture::resolutionFor(float magnification) {
    if (magnification > kDoubleAbove) {
        std::error_code ignored;
        if (!hasDouble_) hasDouble_ = std::filesystem::exists(doublePath(), ignored);
        if (*hasDouble_) return kDouble;
    }
    if (magnification > kSingleAbove) return kSingle;
    return magnification > kHalfAbove ? kHalf : kQuarter;
}

std::string FileTexture::doublePath() const {
    const std::filesystem::path path = path_;
    return path.parent_path() / (path.stem().string() + "@2x.webp");
}

std::shared_ptr<DecodeJob> FileTexture::newJob(Resolution resolution) const {
    if (resolution == kDouble) return std::make_shared<DecodeJob>(doublePath(), 0);
    return std::make_shared<DecodeJob>(path_, resolution - kSingle);
}

void FileTexture::request(Resolution resolution, Urgency urgency) {
    Version& version = versions_[resolution];
    if (version.job || version.device) return;
    version.job = newJob(resolution);
    decoder_.lock()->add(version.job, urgency);
}

// Finer ones come first, since they look better than coarser ones.
std::optional<FileTexture::Resolution> FileTexture::nearestAtHand(Resolution wanted, bool inAHurry) const {
    const bool hasSingle = versions_[kSingle].job || versions_[kSingle].device;
    const auto isAtHand = [&](int resolution) {
        const Version& version = versions_[resolution];
        const bool canWait = inAHurry && resolution == kDouble && hasSingle;
        return version.device || (version.job && version.job->isDone() && !canWait);
    };
    for (int finer = wanted; finer >= kDouble; --finer) {
        if (isAtHand(finer)) return Resolution(finer);
    }
    if (wanted == kDouble && isAtHand(kSingle)) return kSingle;
    return std::nullopt;
}

// Whether the texture is yet to be made, and so large that it had better be made a step before it is filled.
bool FileTexture::needsTwoSteps(Resolution resolution) const {
    const Version& version = versions_[resolution];
    if (version.device || !version.job || !version.job->isDone()) return false;
    const auto& picture = version.job->finish();
    return picture &&
           static_cast<float>(picture->pixels.width()) * static_cast<float>(picture->pixels.height()) >
               kPixelsMadeInOneStep;
}

// Most of the time that a large texture takes goes on its memory, which the system hands out page by page.
void FileTexture::makeRoom(Resolution resolution, const RendererHandle& renderer) {
    auto& [job, device, timesMissed] = versions_[resolution];
    const Image& pixels = job->finish()->pixels;
    device.emplace(renderer, pixels.width(), pixels.height());
    renderer->countUpload(pixels.width() * pixels.height());
}

const DeviceTexture* FileTexture::load(Resolution resolution, const RendererHandle& renderer) {
    if (versions_[resolution].isFilledFor(renderer)) return &*versions_[resolution].device;
    auto& [pendingJob, device, timesMissed] = versions_[resolution];

    const auto job = pendingJob ? std::move(pendingJob) : newJob(resolution);
    const auto& picture = job->finish();
    if (!picture) {
        logWarning("malformed picture: %s", (resolution == kDouble ? doublePath() : path_).c_str());
        path_.clear();
        return nullptr;
    }
    if (!device || !device->belongsTo(renderer))
        device.emplace(renderer, picture->pixels.width(), picture->pixels.height(),
                       DeviceTexture::Use::SharedPicture);
    device->show(*picture);
    return &*device;
}

}  // namespace engine

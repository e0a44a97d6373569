/*
 * Puts the carving templates on the bench in a fixed order and finishes after the third. Each
 * template reports when it is done, and that report brings the next.
 */
#include "levels/level5/carving_bench.h"

#include "levels/level5/carving_template.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

enum Carved { kFirstWheel = 1, kSecondWheel, kFrame };

}  // namespace

void ZUPAGK5ZhiZuoView::onRun() {
    loadBackground("uhy_csb/5_muban_bj.csb");
    run(after(1.5_s, [this] { addChild(create<ZUPAGK5MuBan1View>()); }));
}

void ZUPAGK5ZhiZuoView::callback(const std::string& event) {
    if (event != CarvingTemplate::kDoneEvent) return;
    // The number is that of the template just finished, so 1 brings the second wheel and 2 the
    // frame.
    switch (++finishedTemplates_) {
        case kFirstWheel: return addChild(create<ZUPAGK5MuBan1View>());
        case kSecondWheel: return addChild(create<ZUPAGK5MuBan2View>());
        case kFrame: return finishBehindCover(kDoneEvent);
    }
}

}  // namespace levels

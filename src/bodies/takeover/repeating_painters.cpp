/*
 * Paints random texels in calls that repeat on a timer until a fixed number is reached.
 * `callEvery` starts a phase and `countCall` ends it. One painter chains two phases, flesh and
 * then bone; the other has a single phase of noise.
 */
#include "bodies/takeover/repeating_painters.h"

#include "bodies/alien/alien_part.h"
#include "bodies/takeover/writable_sprite.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace kb {

void RepeatingPainter::describe(Type<RepeatingPainter>& type) {
    using Painter = RepeatingPainter;
    type.field("pixelsToChange", &Painter::pixelsToChange, 0, 100000).field("changeInterval", &Painter::changeInterval);
    type.field("totalUpdates", &Painter::totalUpdates).field("currentUpdates", &Painter::currentUpdates);
}

bool RepeatingPainter::countCall(std::string_view method) {
    // With a total of 50, calls 1 to 49 return false and the 50th cancels the rest. The name has
    // to be the one the calls were started with.
    if (++currentUpdates < totalUpdates) return false;
    cancelCalls(method);
    return true;
}

void HOQANMANGER::describe(Type<HOQANMANGER>& type) {
    type.base<RepeatingPainter>().method("inject", &HOQANMANGER::inject);
    type.method("bloodStep", &HOQANMANGER::bloodStep).method("boneStep", &HOQANMANGER::boneStep);
}

void HOQANMANGER::onFrame() {
    if (input().primary().down) inject();
}

void HOQANMANGER::inject() {
    _ali = get<AlineParts>();
    if (_ali->m_mainTex) callEvery("bloodStep", 0, changeInterval);
}

void HOQANMANGER::bloodStep() {
    for (int i = 0; i < pixelsToChange; ++i) {
        const int index = random().whole(0, _ali->colorIndix());
        const Color blood = _ali->blodcolor(index);
        // Where flesh and bone look alike nothing is painted yet; such texels are left to the bone
        // phase.
        if (blood != _ali->bonscolor(index)) _ali->applaycolor(blood, index);
    }
    if (!countCall("bloodStep")) return;
    // Both phases share this counter. Left at 50, it would end the bone phase at its first call.
    currentUpdates = 0;
    callEvery("boneStep", 0, changeInterval);
}

void HOQANMANGER::boneStep() {
    for (int i = 0; i < pixelsToChange; ++i) {
        const int index = random().whole(0, _ali->colorIndix());
        log().info("fafafafa");
        _ali->applaycolor(_ali->bonscolor(index), index);
    }
    countCall("boneStep");
}

void IGNEFIRE::describe(Type<IGNEFIRE>& type) {
    type.base<RepeatingPainter>().method("noiseStep", &IGNEFIRE::noiseStep);
}

void IGNEFIRE::onStart() {
    targetTexture = writableTexture(object());
    callEvery("noiseStep", 0, changeInterval);
}

void IGNEFIRE::noiseStep() {
    // Without a texture nothing is painted, but the call still counts, so the repeating ends all
    // the same.
    for (int i = 0; targetTexture && i < pixelsToChange; ++i) {
        const int x = random().whole(0, targetTexture->width());
        const int y = random().whole(0, targetTexture->height());
        targetTexture->set(x, y, Texel::of({random().real(0, 1), random().real(0, 1), random().real(0, 1), 1}));
    }
    countCall("noiseStep");
}

}  // namespace kb

/*
 * Queues reports as they arrive and plays them into the touches when the frame advances. `advance`
 * drops touches whose end has been shown, takes reports in order until one has to wait, and then
 * moves the touches on. A waiting report holds back those behind it, so their order is kept.
 */
#include "platform/input/fingers.h"

namespace kb {

using Phase = Touch::Phase;
using Stroke = Input::Stroke;

void Fingers::report(Source source, Stroke stroke, Vec2 position) {
    if (isFinite(position)) reports_.push_back({source, stroke, position});
}

void Fingers::cancelAll() {
    // The empty report queues like the others, and so spares fingers that land after it.
    reports_.push_back({});
}

void Fingers::advance() {
    std::erase_if(fingers_, [](const Finger& finger) { return finger.touch.over(); });
    for (Finger& finger : fingers_) finger.touch.phase = Phase::Still;

    while (!reports_.empty() && take(reports_.front())) reports_.pop_front();

    for (Finger& finger : fingers_) {
        Touch& touch = finger.touch;
        if (touch.began()) continue;  // It is seen where it landed; what it did since shows in the next frame.
        touch.delta = finger.latest - touch.position;
        touch.position = finger.latest;
        // A tap that lands and lifts within one frame shows as begun first and as ended in the
        // next.
        touch.phase = finger.ending.value_or(touch.delta == Vec2(0) ? Phase::Still : Phase::Moved);
    }
}

void Fingers::list(std::vector<Touch>& touches) const {
    for (const Finger& finger : fingers_) touches.push_back(finger.touch);
}

bool Fingers::idle() const {
    const auto lands = [](const Report& report) { return report.stroke == Stroke::Down; };
    return fingers_.empty() && std::ranges::none_of(reports_, lands);
}

bool Fingers::take(const Report& report) {
    for (Finger& finger : fingers_) {
        // An ending finger takes no more reports, as its source may already belong to a new touch.
        if (finger.ending) continue;
        if (!report.stroke) {
            finger.ending = Phase::Cancelled;
        } else if (finger.source == report.source) {
            if (report.stroke == Stroke::Down) {
                finger.ending = Phase::Cancelled;  // Its release got lost.
            } else {
                finger.latest = report.position;
                if (report.stroke == Stroke::Up) finger.ending = Phase::Ended;
            }
        }
    }
    return report.stroke != Stroke::Down || land(report);
}

bool Fingers::land(const Report& report) {
    int id = 0;
    auto next = fingers_.begin();
    // With ids 0 and 2 down, the next finger becomes 1 and goes between them.
    for (; next != fingers_.end() && next->touch.finger == id; ++next, ++id) {
        if (next->ending) return false;  // This id is the lowest free one, once its end has been seen.
    }
    fingers_.insert(next, {report.source, {id, Phase::Began, report.position, Vec2(0)}, report.position});
    return true;
}

}  // namespace kb

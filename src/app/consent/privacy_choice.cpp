/*
 * Keeps the player's privacy choice as a string under one key of the shared store. The panel and
 * adsreword write it through record, and pupgdrp reads it back once, on creation, so a later
 * change does not reach a pupgdrp that already exists.
 */
#include "app/consent/privacy_choice.h"

#include <charconv>

#include "platform/engine.h"
#include "platform/scene/type.h"
#include "platform/storage/store.h"
#include "platform/ui/controls.h"

namespace kb {
namespace {

constexpr const char* choiceKey = "_p";

void record(Engine& engine, const std::string& choice) {
    engine.shared<Store>().set(choiceKey, choice);
}

}  // namespace

void tngelcontrol::describe(Type<tngelcontrol>& type) {
    type.field("toggle", &tngelcontrol::toggle).field("of", &tngelcontrol::of).field("on", &tngelcontrol::on);
    type.field("gdrp", &tngelcontrol::gdrp).field("meni", &tngelcontrol::meni);
    type.method("Updateicons", &tngelcontrol::Updateicons).method("clos", &tngelcontrol::clos);
}

void tngelcontrol::Updateicons() {
    record(engine(), toggle->isOn() ? "0" : "1");
    of->setActive(!toggle->isOn());
    on->setActive(toggle->isOn());
}

void tngelcontrol::clos() {
    // This overwrites what Updateicons recorded. With the toggle on, "0" becomes "-1", which
    // pupgdrp later reads as n = -1; with it off, the value is "1" both times.
    record(engine(), toggle->isOn() ? "-1" : "1");
    gdrp->setActive(false);
    meni->setActive(true);
}

void pupgdrp::describe(Type<pupgdrp>& type) {
    type.field("s", &pupgdrp::s).field("n", &pupgdrp::n);
}

void pupgdrp::onCreate() {
    s = engine().shared<Store>().getString(choiceKey);
    const char* end = s.data() + s.size();
    const auto [stop, error] = std::from_chars(s.data(), end, n);
    // The whole string must be a number. An empty one gives an error, and "12x" stops at the x
    // after n has already become 12, so n is put back to 0 in both cases.
    if (error != std::errc() || stop != end) n = 0;
}

void adsreword::describe(Type<adsreword>& type) {
    type.method("intializ", &adsreword::intializ);
}

void adsreword::intializ(const std::string& p) {
    record(engine(), p);
}

}  // namespace kb

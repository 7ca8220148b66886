/*
 * Exposes the menu's actions by name and passes quitting and the link on to the engine. The link
 * is read from gmlin at each press, so a change to it counts from the next one.
 */
#include "app/scenes/menu_actions.h"

#include "platform/engine.h"
#include "platform/links.h"
#include "platform/scene/type.h"

namespace kb {

void GDPRMANGER::describe(Type<GDPRMANGER>& type) {
    type.field("gmlin", &GDPRMANGER::gmlin).method("exet", &GDPRMANGER::exet).method("rate", &GDPRMANGER::rate);
    type.method("up", &GDPRMANGER::up).method("initiolationads", &GDPRMANGER::initiolationads);
}

void GDPRMANGER::exet() {
    engine().quit();
}

void GDPRMANGER::rate() {
    openLink(engine(), gmlin);
}

}  // namespace kb

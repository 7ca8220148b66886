#include "controls/spawn/alien_button.h"

#include "bodies/alien/alien.h"
#include "platform/scene/type.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"

namespace kb {

void ondragragdol::describe(Type<ondragragdol>& type) {
    using T = ondragragdol;
    type.field("pref", &T::pref).field("titin", &T::titin).field("_tog", &T::_tog).field("robot", &T::robot);
    type.method("drop", &T::drop);
}

void ondragragdol::drop() {
    const auto alien = create(_tog && _tog->isOn() ? titin : pref)->get<Aline>();
    if (!robot) {
        const TexturePtr skin = under<RawImage>()->texture;
        if (_tog) alien->_MainTex = skin;
        alien->upcosteskin(skin);
    }
    // The alien runs the routine, so that it still turns when the tab is changed at once.
    alien->run(face(alien));
}

Routine ondragragdol::face(Ref<Aline> alien) {
    const Ref<ondragragdol> button = this;
    co_await seconds(0.2F);
    button->facesRight() ? alien->shengfaceA() : alien->shengfaceb();
}

}  // namespace kb

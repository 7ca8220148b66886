/*
 * Switches interface objects, images and toggles as groups, mostly so that one member stands out.
 * Tabs and tool buttons share `showOnly` for their objects and then recolour their images. The
 * groups are plain lists held by each component, so every button of a group needs the same list
 * for the result to agree.
 */
#include "controls/interface/switchers.h"

#include "platform/scene/type.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"

namespace kb {
namespace {

void showOnly(const Ref<Object>& chosen, const std::vector<Ref<Object>>& objects) {
    // A chosen object that is missing from the list is not switched on, though the others still go
    // off.
    for (const auto& object : objects) object->setActive(object == chosen);
}

}  // namespace

void CLISPANEL::describe(Type<CLISPANEL>& type) {
    using T = CLISPANEL;
    type.field("panals", &T::panals).field("activpanal", &T::activpanal);
    type.field("images", &T::images).field("shildimgs", &T::shildimgs);
    type.field("Imageactiv", &T::Imageactiv).field("shildimg", &T::shildimg);
    type.field("ac", &T::ac).field("of", &T::of).field("w", &T::w).method("click", &T::click);
}

void CLISPANEL::click() {
    showOnly(activpanal, panals);
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i] == Imageactiv && images[i]->color != ac) {
            images[i]->color = ac;
            shildimg->color = {0, 0, 0, 1};
        } else {
            images[i]->color = of;
            // There may be fewer emblems than faces; a face past the end of that list has none to
            // recolour.
            if (i < shildimgs.size()) shildimgs[i]->color = w;
        }
    }
}

void jointsGUI::describe(Type<jointsGUI>& type) {
    using T = jointsGUI;
    type.field("jonts", &T::jonts).field("activjoint", &T::activjoint);
    type.field("imges", &T::imges).field("activimg", &T::activimg);
    type.field("ylow", &T::ylow).field("black", &T::black).method("clos", &T::clos);
}

void jointsGUI::clos() {
    showOnly(activjoint, jonts);
    for (const auto& image : imges) image->color = image == activimg ? ylow : black;
}

void closbouton::describe(Type<closbouton>& type) {
    type.field("dames", &closbouton::dames).method("on", &closbouton::on).method("of", &closbouton::of);
}

void closbouton::show(bool shown) {
    for (const auto& object : dames) {
        if (object) object->setActive(shown);
    }
}

void flipuGui::describe(Type<flipuGui>& type) {
    type.field("panals", &flipuGui::panals).field("namtag", &flipuGui::namtag).method("flipchi", &flipuGui::flipchi);
}

void flipuGui::flipchi() {
    for (const auto& panel : panals) {
        if (panel->active()) mirror(*panel);
    }
}

void flipuGui::mirror(Object& element) const {
    // Negating the scale makes a second call undo the first. The children are visited whether or
    // not their parent carries the tag.
    if (element.tag == namtag && element.get<Rect>()) element.setScaleX(-element.localScale().x);
    for (const auto& child : element.children()) mirror(*child);
}

void powerchowsb::describe(Type<powerchowsb>& type) {
    type.field("b", &powerchowsb::b).method("desp", &powerchowsb::desp);
}

void powerchowsb::desp() {
    const auto own = get<Toggle>();
    // Switching off leaves the rest of the group alone. It also ends the matter at once if a
    // toggle turned off by the loop below runs its own `desp`.
    if (!own->isOn()) return;
    for (const auto& toggle : b) {
        if (toggle != own) toggle->setOn(false);
    }
}

}  // namespace kb

#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace kb {

class Image;
class Toggle;

/// A tab: shows its own panel among all the tabs' panels, and lights up.
class CLISPANEL final : public Component {
public:
    std::vector<Ref<Object>> panals;
    Ref<Object> activpanal;
    std::vector<Ref<Image>> images, shildimgs;  ///< Every tab's face, and the emblem on it.
    Ref<Image> Imageactiv, shildimg;            ///< Its own; a lit emblem is black.
    Color ac, of, w;                            ///< A lit face, an unlit face and an unlit emblem.

    static void describe(Type<CLISPANEL>& type);

    void click();
};

/// A button of the tool bar: switches its own tool on and the others off.
class jointsGUI final : public Component {
public:
    std::vector<Ref<Object>> jonts;  ///< All the tools.
    Ref<Object> activjoint;
    std::vector<Ref<Image>> imges;  ///< All their buttons.
    Ref<Image> activimg;
    Color ylow, black;  ///< The chosen button and the others.

    static void describe(Type<jointsGUI>& type);

    void clos();
};

/// Shows or hides a list of objects.
class closbouton final : public Component {
public:
    std::vector<Ref<Object>> dames;

    static void describe(Type<closbouton>& type);

    void on() { show(true); }
    void of() { show(false); }

private:
    void show(bool shown);
};

/// Mirrors the tagged elements of the open panels, those on their hidden pages too.
class flipuGui final : public Component {
public:
    std::vector<Ref<Object>> panals;
    std::string namtag;

    static void describe(Type<flipuGui>& type);

    void flipchi();

private:
    void mirror(Object& element) const;
};

/// Makes its toggle one of a group of which one is on at a time.
class powerchowsb final : public Component {
public:
    std::vector<Ref<Toggle>> b;  ///< The group.

    static void describe(Type<powerchowsb>& type);

    void desp();
};

}  // namespace kb

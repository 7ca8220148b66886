#pragma once

#include "platform/scene/component.h"

// The privacy choice that the menu keeps in the store. It is only recorded: the ad provider asks for its own consent.
namespace kb {

class Toggle;

/// The panel on which the choice is made.
class tngelcontrol : public Component {
public:
    Ref<Toggle> toggle;
    Ref<Object> of, on;  ///< The toggle's icons.
    Ref<Object> gdrp;    ///< The panel.
    Ref<Object> meni;    ///< The menu that it returns to.

    static void describe(Type<tngelcontrol>& type);

    /// Shows the toggle's icon, and records "0" for on or "1" for off.
    void Updateicons();
    /// Records "-1" for on or "1" for off, and returns to the menu.
    void clos();
};

/// Reads the choice when it is created.
class pupgdrp : public Component {
public:
    std::string s;  ///< As stored; empty when there is none.
    int n = 0;      ///< As a number; 0 when it is not one.

    static void describe(Type<pupgdrp>& type);

private:
    void onCreate() override;
};

/// Records the choice that it is given.
class adsreword : public Component {
public:
    static void describe(Type<adsreword>& type);

    void intializ(const std::string& p);
};

}  // namespace kb

/*
 * Enters the cell sizers, object helpers, probes, switchers and timers in the scene registry, each
 * under a string equal to its class name. A last group of names is entered as inert, with no class
 * given for them. `CellSizer` is not entered itself, only the three classes derived from it.
 */
#include "controls/interface/components.h"

#include "controls/interface/cell_sizers.h"
#include "controls/interface/object_helpers.h"
#include "controls/interface/probes.h"
#include "controls/interface/switchers.h"
#include "controls/interface/timers.h"
#include "platform/scene/registry.h"

namespace kb {

// The names are plain strings apart from the classes, so renaming a class leaves its registered
// name as it was. A new component of these headers needs its own line here.
void addInterfaceComponents(Registry& registry) {
    registry.add<sizmanger>("sizmanger");
    registry.add<ZOBRIK>("ZOBRIK");
    registry.add<slidersiz>("slidersiz");
    registry.add<ERAS>("ERAS");
    registry.add<protat>("protat");
    registry.add<parsyt>("parsyt");
    registry.add<adsstaticcontrol>("adsstaticcontrol");
    registry.add<charchterManger>("charchterManger");
    registry.add<DESTRQCTSCRIPT>("DESTRQCTSCRIPT");
    registry.add<buttoncontr>("buttoncontr");
    registry.add<lmifsalcontrol>("lmifsalcontrol");
    registry.add<testscript>("testscript");
    registry.add<COLITIONEXP>("COLITIONEXP");
    registry.add<CLISPANEL>("CLISPANEL");
    registry.add<jointsGUI>("jointsGUI");
    registry.add<closbouton>("closbouton");
    registry.add<flipuGui>("flipuGui");
    registry.add<powerchowsb>("powerchowsb");
    registry.add<FadeText>("FadeText");
    registry.add<desactivafter>("desactivafter");
    registry.add<ComponentToggler>("ComponentToggler");
    registry.add<TimedGameObjectActivator>("TimedGameObjectActivator");
    registry.add<DESTROY>("DESTROY");
    registry.addInert({"CamShake",    "dee",          "flipuicolctions", "FlayControler", "joysticAngel",  "TIK",
                       "showimge",    "instapowerX",  "optionplayers",   "testqqqq",      "BOTTONEDIT",    "aaaaaa",
                       "flippanal",   "GRABBOUTON",   "selictimg",       "sizecontrol",   "ActivetObject", "testui",
                       "wapenstoush", "drowMangment", "varSEcens"});
}

}  // namespace kb

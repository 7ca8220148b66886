/*
 * Enters the joint tools' components in the scene registry under strings equal to their class
 * names. `Link` and `Connector` are abstract and have no entry; the four concrete kinds derived
 * from them do.
 */
#include "controls/joints/components.h"

#include "controls/joints/connector_line.h"
#include "controls/joints/connectors.h"
#include "controls/joints/joint_helpers.h"
#include "controls/joints/joint_tools.h"
#include "platform/scene/registry.h"

namespace kb {

void addJointToolComponents(Registry& registry) {
    registry.add<beldingmanaged>("beldingmanaged").add<joinsmang>("joinsmang").add<FixMANGER>("FixMANGER");
    registry.add<zyar>("zyar").add<jbad>("jbad").add<iliwi>("iliwi").add<hingjoint>("hingjoint");
    registry.add<ConnectorLine>("ConnectorLine").add<CONICTMANGER>("CONICTMANGER").add<fixlimits>("fixlimits");
    registry.add<autolaiser>("autolaiser").add<colederempact>("colederempact").add<chattest>("chattest");
}

}  // namespace kb

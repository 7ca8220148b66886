#pragma once

#include <unordered_map>

#include "platform/scene/component.h"
#include "record.h"

namespace kb {

/// Watches the game for what must never happen, and writes it into the record.
class Inspector {
public:
    Inspector(Engine& engine, Record& record) : engine_(engine), record_(record) {}

    /// Numbers that are not finite, a flood of bodies, logged errors and missing references.
    void checkFrame();

    void beforeGesture();
    /// With all fingers lifted, nothing is still held.
    void afterGesture();

    /// A scene has just been loaded: nothing of the last one is left.
    void afterLoad();
    /// The tops of the trees that the scene did not start with, the interface aside.
    std::vector<Ref<Object>> newcomers() const;
    /// Those that were there just after the world was cleared have had their time, and are gone.
    void afterClear(const std::vector<Ref<Object>>& leftovers);

    /// How many more bodies there are than the scene started with.
    int addedBodies() const;

private:
    void readLog();
    void fault(const Object& object, const std::string& problem);

    Engine& engine_;
    Record& record_;
    std::vector<std::pair<Ref<Object>, std::size_t>> targetJoints_;  ///< How many each body had before the gesture.
    std::unordered_map<const Object*, Ref<Object>> original_;        ///< What the scene started with.
    int originalBodies_ = 0;
};

}  // namespace kb

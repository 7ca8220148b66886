#pragma once

#include "platform/scene/component.h"

namespace kb {

/// A menu entry that the player drags a thing out of. The thing appears under "world" where the finger is lifted, and
/// faces the way the entry does.
class SpawnButton : public Component {
protected:
    /// The end of a drag, for the buttons that create their thing without a binding in content.
    virtual void onDropped() {}

    Object& world() const;
    Vec2 spawnPoint() const;
    /// The menu's flip switch has not mirrored the entry.
    bool facesRight() const { return object().localScale().x > 0; }
    Ref<Object> create(const Template& source) const;
    /// Creates it and gives it the entry's mirroring.
    void createFacing(const Template& source) const;

private:
    void onDragBegin(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;
    void onDisable() override;
    void setDragging(bool dragging);

    bool dragging_ = false;
};

}  // namespace kb

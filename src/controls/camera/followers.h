#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace kb {

class SpriteRenderer;
class pupboutons;

/// Glides after the selection.
class CAMERAFLOW final : public Component {
public:
    Ref<pupboutons> _pup;
    float smoothSpeed = 0.125F;  ///< Share of the way covered in a step, for each second of the frame.
    Vec3 offset{0};

    static void describe(Type<CAMERAFLOW>& type);

private:
    void onStep() override;
};

/// Locks the camera onto the object that was pressed last.
class cameraflow final : public Component {
public:
    Ref<Object> camer;   ///< What it moves.
    Ref<Object> targit;  ///< What it follows.
    Event idle;          ///< Raised in every frame in which it has nothing to follow.

    static void describe(Type<cameraflow>& type);

    void flow();
    void unflow() { targit = {}; }

private:
    void onFrame() override;
};

/// Marks the selection with its sprite.
class cameramover final : public Component {
public:
    Ref<pupboutons> pup;

    static void describe(Type<cameramover>& type);

private:
    void onStart() override;
    void onFrame() override;

    Ref<SpriteRenderer> sprite_;
};

}  // namespace kb

#pragma once

#include "platform/scene/component.h"

namespace kb {

class GridLayout;

/// Sizes the cells of a grid by the width of the screen.
class CellSizer : public Component {
public:
    Ref<GridLayout> r;
    float x = 1;  ///< Cells across the screen.

    static void describe(Type<CellSizer>& type);

protected:
    void resize(float widthOverHeight = 1);
};

/// Keeps the cells square as the screen changes.
class sizmanger final : public CellSizer {
    void onFrame() override { resize(); }
};

/// Makes the cells square once.
class ZOBRIK final : public CellSizer {
    void onCreate() override { resize(); }
};

/// Keeps the cells oblong.
class slidersiz final : public CellSizer {
public:
    float edit = 1;  ///< A cell's width over its height.

    static void describe(Type<slidersiz>& type);

private:
    void onFrame() override { resize(edit); }
};

}  // namespace kb

/*
 * Keeps one TypeInfo for each component name and finds it again by name or by class. Construction
 * lets the platform's modules add their components first; later additions go through the same
 * open, which makes the entry that add and addInert then fill in. Pointers given out by find and
 * types stay valid while the tables live.
 */
#include "platform/scene/registry.h"

#include <map>

#include "platform/ads/ads.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/cutting/damage.h"
#include "platform/graphics/graphics.h"
#include "platform/physics/physics.h"
#include "platform/physics3d/physics3d.h"
#include "platform/ui/ui.h"

namespace kb {
namespace {

class Inert final : public Component {};

}  // namespace

struct Registry::Tables {
    std::map<std::string, TypeInfo, std::less<>> byName;
    // Points into byName, whose nodes do not move when others are added, nor when the Registry
    // itself is moved.
    std::map<int, const TypeInfo*> byKind;
};

Registry::Registry() : tables_(std::make_unique<Tables>()) {
    addPhysicsComponents(*this);
    addPhysics3DComponents(*this);
    addGraphicsComponents(*this);
    addAnimationComponents(*this);
    addAudioComponents(*this);
    addCuttingComponents(*this);
    addUiComponents(*this);
    addAdComponents(*this);
}

Registry::Registry(Registry&&) noexcept = default;
Registry::~Registry() = default;

Registry& Registry::addInert(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        // Inert names share one class, so they get no kind and can be found by name alone.
        TypeInfo& info = open(name, nullptr);
        info.create = []() -> std::unique_ptr<Component> { return std::make_unique<Inert>(); };
        info.inert = true;
    }
    return *this;
}

TypeInfo& Registry::open(std::string_view name, const ComponentKind* kind) {
    const auto [slot, fresh] = tables_->byName.try_emplace(std::string(name));
    if (!fresh) throw std::logic_error("two components are named " + slot->first);

    TypeInfo& info = slot->second;
    info.name = name;
    info.add(new detail::PropertyField(&Component::enabled, &Component::setEnabled), "enabled", 0);
    // emplace keeps the first entry, so a class added under two names is found by kind under the
    // earlier one.
    if (kind) tables_->byKind.emplace(kind->index, &info);
    return info;
}

const TypeInfo* Registry::find(std::string_view name) const {
    const auto found = tables_->byName.find(name);
    return found == tables_->byName.end() ? nullptr : &found->second;
}

const TypeInfo* Registry::find(const ComponentKind& kind) const {
    const auto found = tables_->byKind.find(kind.index);
    return found == tables_->byKind.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> Registry::types() const {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : tables_->byName) all.push_back(&info);
    return all;
}

}  // namespace kb

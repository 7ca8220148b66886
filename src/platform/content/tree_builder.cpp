/*
 * Builds an object tree from a parsed content file, in passes. The first walks the description,
 * laying defaults, extended files and then the entries of its own over each object; it creates
 * objects and components but merely collects the component fields. Then layers pass down to
 * children that set none. Last, the collected fields are set in order, and components whose fields
 * must agree are checked. The collected list and the indexes into it are shared by all the steps.
 */
#include "platform/content/tree_builder.h"

#include "platform/content/content.h"
#include "platform/content/cross_checked.h"
#include "platform/engine.h"
#include "platform/scene/codec.h"
#include "platform/scene/component.h"

namespace kb {
namespace {

constexpr int deepestTree = 100;
// Counts every description applied, because a tree can stay shallow and still multiply: where each
// level extends the next one twice, 20 levels already make about a million.
constexpr int largestTree = 200'000;

bool saysRemove(const Value& value) {
    return value.is(Value::Kind::Text) && value.text() == "remove";
}

Ref<Object> directChild(const Object& parent, std::string_view name) {
    Ref<Object> child = parent.child(name);
    // A match farther down counts as none, so a plain name never changes a grandchild by mistake.
    return child && child->parent() == &parent ? child : nullptr;
}

// Works on a copy, so the caller's vector changes only once the new one has passed.
Vec3 finiteVector(Vec3 start, const Value& value, const Reader& reader) {
    Codec<Vec3>::read(start, value, reader);
    if (!isFinite(start)) value.expected("finite numbers");
    return start;
}

}  // namespace

void TreeBuilder::build(Engine& engine, const Value& file, Object& top) {
    TreeBuilder builder(engine);
    Parameters parameters;
    builder.applyFile(file, top, parameters);
    builder.inheritLayers(top);

    // The whole tree stands by now, so a field can refer to an object described later than itself.
    // Assignments that were replaced have lost their component and are skipped.
    for (const auto& [component, field, value] : builder.assignments_) {
        if (component) field->set(component.get(), value, Reader{engine, &component->object(), builder.tops_});
    }
    // A separate pass, since a check may look at fields that are assigned late in the list.
    for (const auto& [component, field, value] : builder.assignments_) {
        if (const auto* checked = dynamic_cast<const CrossChecked*>(component.get()))
            checked->check(field->name, value);
    }
}

void TreeBuilder::applyFile(const Value& file, Object& object, Parameters& parameters) {
    // Remembers which object each file was applied to; the readers of component fields are given
    // this list.
    tops_.push_back({file.file(), &object});
    apply(file, object, parameters, true);
}

void TreeBuilder::apply(const Value& description, Object& object, Parameters& parameters, bool topOfFile) {
    if (++depth_ > deepestTree || ++applied_ > largestTree)
        description.fail("this tree has no end: does it extend itself?");
    // Defaults must be known before the bases are named, and the bases must be laid down before
    // the entries below can override them.
    if (const Value* defaults = description.find("params")) parameters.addDefaults(*defaults);
    extend(description, object, parameters, topOfFile);

    for (const Value& entry : description.entries()) {
        const std::string& key = entry.key();
        if (key == "extends" || key == "with" || key == "params") continue;
        if (key == "children") {
            // Children given as one $name are replaced as a whole, and kept in a local because the
            // loop walks through them. Written out, they are passed on untouched: a child may
            // bring `params` of its own, which are unknown until it is applied.
            const Value given = entry.is(Value::Kind::Text) ? parameters.apply(entry) : Value();
            for (const Value& child : (entry.is(Value::Kind::Text) ? given : entry).entries())
                applyChild(child, object, parameters);
        } else if (const Value value = parameters.apply(entry); !applyOwnKey(key, value, object)) {
            applyComponent(key, value, object);
        }
    }
    --depth_;
}

// A file hands its own parameters on to what its top extends. An alias, being of the same file, always sees them.
void TreeBuilder::extend(const Value& description, Object& object, Parameters& parameters, bool topOfFile) {
    const Value* bases = description.find("extends");
    const Value* with = description.find("with");
    if (!bases) {
        if (with) with->fail("expected `extends` beside `with`");
        return;
    }

    // A single base is treated as a list of one. A map among the bases is an aliased description
    // rather than the name of a file.
    const std::span<const Value> list = bases->is(Value::Kind::List) ? bases->items() : std::span(bases, 1);
    const bool aliased = std::ranges::any_of(list, [](const Value& base) { return base.is(Value::Kind::Map); });
    Parameters given(with ? parameters.apply(*with) : Value(), topOfFile || aliased ? &parameters : nullptr);
    for (const Value& base : list) {
        // Each base gets a fresh set, so the defaults of one do not leak into the next.
        Parameters own({}, &given);
        if (base.is(Value::Kind::Map)) {
            apply(base, object, own, false);
        } else if (const Value name = parameters.apply(base); !name.isNone()) {
            applyFile(engine_.content().definition(name), object, own);
        }
    }
    // Checked after all the bases: with two of them, it is enough that one uses a given value.
    given.checkAllUsed();
}

bool TreeBuilder::applyOwnKey(const std::string& key, const Value& value, Object& object) {
    const Reader reader{engine_};
    Pose& pose = object.local_;
    if (key == "name") {
        object.name = value.text();
    } else if (key == "tag") {
        object.tag = decode<std::string>(value, reader);
    } else if (key == "layer") {
        object.layer_ = decode<Layer>(value, reader);
        // Noted so that the layer of the parent does not overwrite it later.
        withOwnLayer_.emplace_back(&object);
    } else if (key == "active") {
        object.activeSelf_ = value.flag();
    } else if (key == "position") {
        pose.position = finiteVector(pose.position, value, reader);
    } else if (key == "scale") {
        pose.scale = finiteVector(pose.scale, value, reader);
    } else if (key == "rotation") {
        // Starts from zeros, unlike position and scale, which start from the present vector.
        pose.rotation = rotationOf(finiteVector({}, value, reader));
    } else if (key == "angle") {
        // Called just to refuse what is not a number; the angle itself is the z of the vector read
        // next.
        value.number();
        pose.rotation = rotationOf(finiteVector({}, value, reader).z);
    } else {
        return false;
    }
    return true;
}

void TreeBuilder::applyComponent(const std::string& key, const Value& fields, Object& object) {
    const ComponentLabel label = ComponentLabel::parse(key, fields, engine_);
    Component* component = label.on(object);
    if (saysRemove(fields)) {
        if (!component) fields.fail("there is no " + key + " to remove");
        // Forgotten together with the component, so that one added afterwards does not start with
        // its list of assignments.
        assignmentsOf_.erase(component);
        object.removeQuietly(*component);
        return;
    }
    if (!component) component = &object.addQuietly(label.type);
    // A label can stand for one of several components of a class. If the one just added is not the
    // one it finds, those before it are missing.
    if (label.on(object) != component) fields.fail("expected the earlier ones of its class before " + key);

    // A map is laid over the earlier value; anything else replaces it, which therefore need not make sense here.
    std::vector<std::size_t>& earlier = assignmentsOf_[component];
    for (const Value& entry : fields.entries()) {
        const Field* field = &label.type.fieldFor(entry);
        for (const std::size_t index : earlier) {
            if (assignments_[index].field == field && !entry.is(Value::Kind::Map))
                assignments_[index].component = nullptr;
        }
        earlier.push_back(assignments_.size());
        assignments_.push_back({component, field, entry});
    }
}

void TreeBuilder::applyChild(const Value& description, Object& parent, Parameters& parameters) {
    const std::string& key = description.key();
    const std::size_t slash = key.rfind('/');
    const std::string name = key.substr(slash + 1);
    // For "arm/hand" the holder is what "./arm" leads to and the name is "hand"; without a slash
    // the parent itself is the holder.
    Object& holder =
        slash == std::string::npos ? parent : Reader{engine_, &parent}.follow("./" + key.substr(0, slash), description);
    const Ref<Object> inherited = slash == std::string::npos ? directChild(holder, name) : holder.child(name);
    // Must come before anything is added or removed, as a path could lead out of the parent.
    if (!holder.isWithin(&parent)) description.fail("expected a path that leads downward, found \"" + key + '"');

    const Value given = description.is(Value::Kind::Text) ? parameters.apply(description) : Value();
    if (saysRemove(given)) {
        if (!inherited) description.fail("there is no child \"" + key + "\" to remove");
        inherited->detach();
        return;
    }
    // A child that a base has brought is changed further; otherwise a new one is made.
    Object& child = inherited ? *inherited : holder.addChild(name);
    apply(description.is(Value::Kind::Text) ? given : description, child, parameters, false);
}

void TreeBuilder::inheritLayers(Object& object) {
    // Runs from the top down after all files are applied, since an extending file may still change
    // a layer. Under a top on layer 2, a child without its own gets 2; a grandchild that set 5
    // keeps it and hands 5 on.
    for (const auto& child : object.children_) {
        if (std::find(withOwnLayer_.begin(), withOwnLayer_.end(), child.get()) == withOwnLayer_.end())
            child->layer_ = object.layer_;
        inheritLayers(*child);
    }
}

}  // namespace kb

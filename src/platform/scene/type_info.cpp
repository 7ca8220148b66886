/*
 * Keeps the named fields and methods of a class in two lists, so that values can be read, set,
 * called and copied without knowing the class at compile time. `add` fills the lists; the lookups
 * then hand an untyped pointer to the `Field` or `Method` found, which does the real access. An
 * unknown name ends in an error that lists the choices. Whether the class is of a given
 * `ComponentKind` is worked out when first asked and cached.
 */
#include "platform/scene/type_info.h"

#include "platform/scene/component.h"

namespace kb {
namespace {

template <class Member>
const Member* named(const std::vector<std::unique_ptr<Member>>& members, std::string_view name) {
    for (const auto& member : members) {
        if (member->name == name) return member.get();
    }
    return nullptr;
}

/// A later member replaces an inherited one of the same name.
template <class Member>
void adopt(std::vector<std::unique_ptr<Member>>& members, Member* member, std::string_view name,
           std::ptrdiff_t offset) {
    member->name = name;
    member->offset = offset;
    // Must come before the append, or the new member would match its own name and be deleted. It
    // also keeps names unique, so `named` may stop at the first match.
    std::erase_if(members, [name](const auto& earlier) { return earlier->name == name; });
    members.emplace_back(member);
}

template <class Member>
std::string choices(const std::vector<std::unique_ptr<Member>>& members) {
    std::string text = members.empty() ? "; it has none" : "; expected one of:";
    for (const auto& member : members) text += ' ' + member->name;
    return text;
}

}  // namespace

const Field* TypeInfo::field(std::string_view fieldName) const {
    return named(fields_, fieldName);
}
const Method* TypeInfo::method(std::string_view methodName) const {
    return named(methods_, methodName);
}

void TypeInfo::add(Field* field, std::string_view fieldName, std::ptrdiff_t offset) {
    adopt(fields_, field, fieldName, offset);
}

void TypeInfo::add(Method* method, std::string_view methodName, std::ptrdiff_t offset, std::size_t arity) {
    method->arity = arity;
    adopt(methods_, method, methodName, offset);
}

void TypeInfo::failField(const Value& where, std::string_view fieldName) const {
    where.fail(name + " has no field \"" + std::string(fieldName) + '"' + choices(fields_));
}

void TypeInfo::failMethod(const Value& where, std::string_view methodName) const {
    where.fail(name + " has no method \"" + std::string(methodName) + '"' + choices(methods_));
}

const Field& TypeInfo::fieldFor(const Value& entry) const {
    const Field* found = field(entry.key());
    // `failField` does not return, so `found` is not null below.
    if (!found) failField(entry, entry.key());
    return *found;
}

Value TypeInfo::get(Component& component, std::string_view fieldName) const {
    const Field* found = field(fieldName);
    if (!found) failField({}, fieldName);
    // The component loses its type here, so it must be of the class that this describes.
    return found->get(&component);
}

void TypeInfo::set(Component& component, std::string_view fieldName, const Value& value, const Reader& reader) const {
    const Field* found = field(fieldName);
    if (!found) failField(value, fieldName);
    found->set(&component, value, reader);
}

Value TypeInfo::call(Component& component, std::string_view methodName, std::span<const Value> arguments) const {
    const Method* found = method(methodName);
    if (!found) failMethod({}, methodName);
    // Extra arguments pass: with an arity of 2, one argument throws and three go through.
    if (arguments.size() < found->arity) {
        throw ContentError(name + '.' + found->name + " takes " + std::to_string(found->arity) + " arguments");
    }
    return found->call(&component, arguments, Reader{component.engine(), &component.object()});
}

void TypeInfo::readRecord(void* record, const Value& map, const Reader& reader) const {
    // Fields that the map leaves out keep their values. An unknown key throws midway, after the
    // entries before it have been set.
    for (const Value& entry : map.entries()) fieldFor(entry).set(record, entry, reader);
}

Value TypeInfo::writeRecord(void* record) const {
    Value map = Value::map();
    for (const auto& field : fields_) map.set(field->name, field->get(record));
    return map;
}

void TypeInfo::copyFields(void* to, void* from) const {
    for (const auto& field : fields_) field->copy(to, from);
}

bool TypeInfo::learnKind(const ComponentKind& kind, const Component& sample) const {
    const auto index = static_cast<std::size_t>(kind.index);
    // Kind 3 on an empty table makes four places, the first three still -1 for not known.
    if (index >= kinds_.size()) kinds_.resize(index + 1, -1);
    kinds_[index] = kind.matches(&sample) ? 1 : 0;
    return kinds_[index] == 1;
}

}  // namespace kb

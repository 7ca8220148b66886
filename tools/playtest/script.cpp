/*
 * Embeds a Lua interpreter and carries calls and values between it and the game. Script's
 * constructor stores the player in the Lua state and registers the functions as closures. When a
 * script calls one, callFunction wraps the stack in a Call, through which the body reads arguments
 * and pushes results; a C++ exception becomes a Lua error there, and Script::run turns an uncaught
 * Lua error back into an exception. valueAt and pushValue convert values in the two directions.
 */
#include "script.h"

#include <map>

#include "platform/engine.h"
#include "platform/scene/registry.h"

namespace kb {
namespace {

// Keys in Lua's registry.
constexpr const char* entityClass = "object or component";
constexpr const char* handles = "handles";

// Also ends the recursion for a table that contains itself. The outermost table has depth 0, so 33
// levels pass.
constexpr int deepestTable = 32;

// Lua copies the main thread's extra space into new threads, so calls from coroutines find the
// player too.
Player*& playerOf(lua_State* lua) {
    return *static_cast<Player**>(lua_getextraspace(lua));
}

Ref<Entity>* entityAt(lua_State* lua, int index) {
    return static_cast<Ref<Entity>*>(luaL_testudata(lua, index, entityClass));
}

/// An entity has one handle, so that `==` and table keys work. A dead one's address may be used again.
void pushEntity(lua_State* lua, const Ref<Entity>& entity) {
    if (!entity) return lua_pushnil(lua);
    lua_getfield(lua, LUA_REGISTRYINDEX, handles);
    // A handle that is found but holds null belonged to a destroyed entity at the same address, so
    // a new one takes its place.
    if (lua_rawgetp(lua, -1, entity.get()) == LUA_TNIL || !*entityAt(lua, -1)) {
        lua_pop(lua, 1);
        // Lua gives raw memory, so the Ref is constructed in it, and before the metatable is set,
        // so that `__gc` cannot meet an unconstructed one.
        new (lua_newuserdatauv(lua, sizeof entity, 0)) Ref<Entity>(entity);
        luaL_setmetatable(lua, entityClass);
        lua_pushvalue(lua, -1);
        lua_rawsetp(lua, -3, entity.get());
    }
    // Takes the handle table from under the result, leaving one value pushed.
    lua_remove(lua, -2);
}

void pushNumber(lua_State* lua, double number) {
    // Whole numbers become Lua integers, so 3 prints as "3" and not "3.0". The limit keeps the
    // cast in range, and NaN and infinity fail the test and stay floats.
    const bool whole = std::abs(number) < 1e15 && number == std::floor(number);
    whole ? lua_pushinteger(lua, static_cast<lua_Integer>(number)) : lua_pushnumber(lua, number);
}

void pushValue(lua_State* lua, const Value& value) {
    // Nested lists and maps leave a table on the stack at each level, which could outgrow the
    // slots Lua grants a C function.
    luaL_checkstack(lua, 4, nullptr);
    switch (value.kind()) {
        case Value::Kind::None: return lua_pushnil(lua);
        case Value::Kind::Bool: return lua_pushboolean(lua, value.flag());
        case Value::Kind::Number: return pushNumber(lua, value.number());
        case Value::Kind::Entity: return pushEntity(lua, value.entity());
        case Value::Kind::Text: {
            const std::string text = value.text();
            lua_pushlstring(lua, text.data(), text.size());
            return;
        }
        case Value::Kind::List:
            lua_newtable(lua);
            for (lua_Integer index = 0; const Value& item : value.items()) {
                pushValue(lua, item);
                lua_rawseti(lua, -2, ++index);
            }
            return;
        case Value::Kind::Map:
            lua_newtable(lua);
            for (const Value& entry : value.entries()) {
                pushValue(lua, entry);
                lua_setfield(lua, -2, entry.key().c_str());
            }
            return;
    }
}

Value valueAt(lua_State* lua, int index, int depth);

/// A table with named keys is a map, in order of name since Lua's own order differs from run to run; any other a list.
Value tableAt(lua_State* lua, int index, int depth) {
    if (depth > deepestTable) throw std::runtime_error("the table is nested too deeply");
    luaL_checkstack(lua, 4, nullptr);
    std::map<std::string, Value> named;
    std::vector<Value> items;
    // lua_next needs the last key on top, so the step pops just the value. The index must be
    // absolute, as the pushes would shift a relative one.
    for (lua_pushnil(lua); lua_next(lua, index) != 0; lua_pop(lua, 1)) {
        Value item = valueAt(lua, lua_gettop(lua), depth + 1);
        // The type is tested first because lua_tostring would turn a number key into a string in
        // place and confuse lua_next.
        if (lua_type(lua, -2) == LUA_TSTRING) {
            named[lua_tostring(lua, -2)] = std::move(item);
        } else if (const lua_Integer place = lua_tointeger(lua, -2); place >= 1 && place <= 1'000'000) {
            // Keys may come in any order, so the list grows to the highest place so far: {[3] =
            // "x"} gives three items, the first two empty. The limit on the place stops one huge
            // key from claiming memory.
            items.resize(std::max(items.size(), static_cast<std::size_t>(place)));
            items[place - 1] = std::move(item);
        } else {
            throw std::runtime_error("a table's keys must be names, or count from 1");
        }
    }
    // An empty table counts as a list.
    if (named.empty()) return Value::list(std::move(items));
    if (!items.empty()) throw std::runtime_error("a table cannot be both a list and a map");
    Value map = Value::map();
    for (auto& [key, item] : named) map.set(key, std::move(item));
    return map;
}

Value valueAt(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return Value(lua_toboolean(lua, index) != 0);
        case LUA_TNUMBER: return Value(lua_tonumber(lua, index));
        // The length is passed along, so that text with zero bytes stays whole.
        case LUA_TSTRING: return Value(std::string(lua_tostring(lua, index), lua_rawlen(lua, index)));
        case LUA_TTABLE: return tableAt(lua, index, depth);
        default: break;
    }
    const Ref<Entity>* entity = entityAt(lua, index);
    if (!entity) throw std::runtime_error(std::string("the game cannot take a ") + luaL_typename(lua, index));
    // The handle of a destroyed entity reaches the game as an empty value, like nil.
    return *entity ? Value(*entity) : Value();
}

int callFunction(lua_State* lua) {
    try {
        Call call(lua);
        static_cast<const Function*>(lua_touserdata(lua, lua_upvalueindex(1)))->body(call);
        return call.results();
    } catch (const std::exception& error) {
        // Errors that Lua itself raises in the body are not std::exceptions, so they pass through
        // unchanged.
        return luaL_error(lua, "%s", error.what());
    } catch (const MissingReference& missing) {
        return luaL_error(lua, "missing reference: %s", missing.what);
    }
}

int dropHandle(lua_State* lua) {
    // Assigns null instead of destroying the Ref, so a handle that is still reached after its
    // finalizer reads as dead.
    if (Ref<Entity>* entity = entityAt(lua, 1)) *entity = nullptr;
    return 0;
}

int addTraceback(lua_State* lua) {
    // A failed `assert` has no place in its message.
    const std::string message = luaL_tolstring(lua, 1, nullptr);
    // Level 0 is this handler and level 1 the function that raised the error, such as `assert`, so
    // level 2 is the script line that called it.
    luaL_where(lua, 2);
    const std::string place = message.find(".lua:") == std::string::npos ? lua_tostring(lua, -1) : "";
    luaL_traceback(lua, lua, (place + message).c_str(), 1);
    return 1;
}

void setFunctions(lua_State* lua, std::span<const Function> functions) {
    for (const Function& function : functions) {
        function.push(lua);
        lua_setfield(lua, -2, function.name);
    }
}

}  // namespace

// The arguments are counted before the body pushes anything. With 2 arguments and a stack of 5,
// results() is 3, so whatever a body leaves on the stack is returned to the script.
Call::Call(lua_State* state)
    : lua(state), player(*playerOf(state)), engine(player.engine()), count_(lua_gettop(state)) {}

Value Call::value(int index) const {
    return valueAt(lua, index, 0);
}

const TypeInfo& Call::componentType(int index) const {
    const TypeInfo* type = engine.registry().find(text(index));
    if (!type) throw std::runtime_error("unknown component \"" + text(index) + '"');
    return *type;
}

const Ref<Entity>& Call::entity(int index) const {
    return *static_cast<Ref<Entity>*>(luaL_checkudata(lua, index, entityClass));
}

Object& Call::object(int index) const {
    Entity* target = entity(index).get();
    if (!target) throw std::runtime_error("the object has been destroyed");
    const auto* component = dynamic_cast<Component*>(target);
    // Relies on an entity that is not a component being an Object.
    return component ? component->object() : static_cast<Object&>(*target);
}

void Call::give(const Value& value) {
    pushValue(lua, value);
}

// Gives two results rather than a table, and as floats even when they are whole.
void Call::give(Vec2 point) {
    lua_pushnumber(lua, point.x);
    lua_pushnumber(lua, point.y);
}

void Call::give(const std::vector<std::string>& texts) {
    give(encode(texts));
}

void Call::give(const TypeInfo& type, const std::vector<Ref<Object>>& objects) {
    // Types are compared by address, so a component matches by its own TypeInfo and not by that of
    // a base class.
    std::vector<Ref<Component>> found;
    for (const Ref<Object>& object : objects)
        for (const auto& component : object->components())
            if (&component->typeInfo() == &type) found.emplace_back(component.get());
    give(encode(found));
}

void Function::push(lua_State* lua, const std::string& label) const {
    // Lua holds the bare pointer and does not manage what it points to. The label becomes the
    // second upvalue, where Call::label() reads it.
    lua_pushlightuserdata(lua, const_cast<Function*>(this));
    lua_pushstring(lua, label.c_str());
    lua_pushcclosure(lua, callFunction, 2);
}

Script::Script(Player& player) : lua_(luaL_newstate(), lua_close) {
    lua_State* lua = lua_.get();
    // Set before any function can run, since Call's constructor reads it.
    playerOf(lua) = &player;
    luaL_openlibs(lua);

    luaL_newmetatable(lua, entityClass);
    setFunctions(lua, entityFunctions());
    lua_pushcfunction(lua, dropHandle);
    lua_setfield(lua, -2, "__gc");

    luaL_getsubtable(lua, LUA_REGISTRYINDEX, handles);
    lua_newtable(lua);
    // Weak values let Lua collect a handle that the script has dropped; strong ones would keep it
    // as long as the interpreter.
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);

    lua_pushglobaltable(lua);
    setFunctions(lua, gameFunctions());
    setFunctions(lua, inputFunctions());

    // Ties `math.random` to the engine's seed, so that the same seed gives a script the same
    // numbers.
    lua_getglobal(lua, "math");
    lua_getfield(lua, -1, "randomseed");
    lua_pushinteger(lua, static_cast<lua_Integer>(player.engine().options.seed));
    lua_call(lua, 1, 0);
    lua_settop(lua, 0);
}

void Script::addLibraryFolder(const std::string& folder) {
    lua_State* lua = lua_.get();
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "path");
    // The new folder goes in front, so the one added last is searched first: after "a" and then
    // "b", the path begins "b/?.lua;a/?.lua;".
    lua_pushfstring(lua, "%s/?.lua;%s", folder.c_str(), lua_tostring(lua, -1));
    lua_setfield(lua, -3, "path");
    lua_settop(lua, 0);
}

void Script::run(const std::string& path) {
    lua_State* lua = lua_.get();
    // Emptying the stack puts the handler at index 1, where lua_pcall is told to find it.
    lua_settop(lua, 0);
    lua_pushcfunction(lua, addTraceback);
    // The mode "t" accepts source text and refuses precompiled chunks. If loading fails, nothing
    // runs and the message comes without a traceback.
    if (luaL_loadfilex(lua, path.c_str(), "t") != LUA_OK || lua_pcall(lua, 0, 0, 1) != LUA_OK)
        throw std::runtime_error(luaL_tolstring(lua, -1, nullptr));
}

}  // namespace kb

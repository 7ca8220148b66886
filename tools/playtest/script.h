#pragma once

#include <span>

#include <lua.hpp>

#include "platform/core/value.h"
#include "platform/scene/type_info.h"
#include "player.h"

namespace kb {

/// A call from Lua: its arguments, counted from 1, and its results. A wrong argument raises a Lua error, which unwinds
/// the C++ stack because this is the C++ build of Lua.
class Call {
public:
    explicit Call(lua_State* state);

    lua_State* const lua;
    Player& player;
    Engine& engine;

    std::string label() const { return text(lua_upvalueindex(2)); }
    int count() const { return count_; }
    bool has(int index) const { return index <= count_ && !lua_isnil(lua, index); }
    bool isNumber(int index) const { return lua_type(lua, index) == LUA_TNUMBER; }

    float number(int index) const { return static_cast<float>(luaL_checknumber(lua, index)); }
    float number(int index, float otherwise) const { return has(index) ? number(index) : otherwise; }
    int integer(int index) const { return static_cast<int>(luaL_checkinteger(lua, index)); }
    std::string text(int index) const { return luaL_checkstring(lua, index); }
    /// This argument and the next.
    Vec2 point(int index) const { return {number(index), number(index + 1)}; }
    Value value(int index) const;
    const TypeInfo& componentType(int index) const;
    /// An object or a component, alive or not.
    const Ref<Entity>& entity(int index) const;
    /// A live object; a component stands for its object.
    Object& object(int index) const;

    // Each of these adds to the results.
    void give(const Value& value);
    void give(Vec2 point);
    void give(const std::vector<std::string>& texts);
    /// The components of that class on the objects, as one list.
    void give(const TypeInfo& type, const std::vector<Ref<Object>>& objects);

    int results() const { return lua_gettop(lua) - count_; }

private:
    const int count_;
};

/// A function that scripts can call. What it throws becomes a Lua error at the caller's line.
struct Function {
    const char* name;
    void (*body)(Call&);

    /// It must outlive the script. The call can read the label.
    void push(lua_State* lua, const std::string& label = "") const;
};

/// A Lua interpreter with the game in its hands.
class Script {
public:
    explicit Script(Player& player);

    /// Lets `require` find the files in a folder.
    void addLibraryFolder(const std::string& folder);
    /// Throws `std::runtime_error` with the place and the traceback of an error.
    void run(const std::string& path);

private:
    std::unique_ptr<lua_State, decltype(&lua_close)> lua_;
};

std::span<const Function> gameFunctions();
std::span<const Function> inputFunctions();
/// The metamethods of objects and components.
std::span<const Function> entityFunctions();

}  // namespace kb

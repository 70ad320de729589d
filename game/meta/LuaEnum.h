#pragma once

/// Names the scripting side gives the game's enumerations; nothing uses them.
namespace LuaEnum {

class EPayType {
public:
    static constexpr const char* LUA_NAME = "EPayType";
};

}  // namespace LuaEnum

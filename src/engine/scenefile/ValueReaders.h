// Reading the values of a scene file's keys: each reader returns the value or refuses the scene,
// naming the place and what it found. Tables of key readers (KeyTable) are made from these.
#pragma once

#include <glm/vec2.hpp>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/Math.h"
#include "engine/JsonShapes.h"
#include "engine/scenefile/Where.h"

namespace cd {

std::string ReadText(const nlohmann::json& v, const Where& at);
/// A text, refused as "expected `what`, found ...".
std::string ReadText(const nlohmann::json& v, const Where& at, std::string_view what);
bool ReadBool(const nlohmann::json& v, const Where& at);
float ReadNumber(const nlohmann::json& v, const Where& at);
int ReadInteger(const nlohmann::json& v, const Where& at);
Vec3 ReadVec3(const nlohmann::json& v, const Where& at);
glm::vec2 ReadVec2(const nlohmann::json& v, const Where& at);
/// [r, g, b, a], or [r, g, b] with alpha 1.
Vec4 ReadVec4(const nlohmann::json& v, const Where& at);
/// The value itself, which must be an object {...}.
const nlohmann::json& ReadObject(const nlohmann::json& v, const Where& at);

/// A text naming one of a few choices ({"box", MeshShape::Box}, ...); `unknown` starts the refusal.
template <class E>
E ReadChoice(const nlohmann::json& v, const Where& at,
             std::initializer_list<std::pair<std::string_view, E>> choices, std::string_view unknown) {
    const std::string text = ReadText(v, at);
    for (const auto& [name, choice] : choices) {
        if (name == text) return choice;
    }
    at.Fail(std::string(unknown) + " " + ShortJson(v));
}

/// The reader of a value of type T.
template <class T>
T ReadValue(const nlohmann::json& v, const Where& at) {
    if constexpr (std::is_same_v<T, std::string>)
        return ReadText(v, at);
    else if constexpr (std::is_same_v<T, bool>)
        return ReadBool(v, at);
    else if constexpr (std::is_same_v<T, float>)
        return ReadNumber(v, at);
    else if constexpr (std::is_same_v<T, int>)
        return ReadInteger(v, at);
    else if constexpr (std::is_same_v<T, Vec3>)
        return ReadVec3(v, at);
    else if constexpr (std::is_same_v<T, glm::vec2>)
        return ReadVec2(v, at);
    else if constexpr (std::is_same_v<T, Vec4>)
        return ReadVec4(v, at);
    else
        static_assert(sizeof(T) == 0, "no reader for this type");
}

/// The keys of one part of an object (its mesh, collider, widget...), each with its reader.
template <class Part>
using KeyTable =
    std::unordered_map<std::string_view, void (*)(Part& part, const nlohmann::json& value, const Where& at)>;

/// Reads every key of `object` into `part` by the table; a key the table does not know, and that is
/// not in `skip`, is refused.
template <class Part>
void ReadKeys(Part& part, const nlohmann::json& object, const KeyTable<Part>& table, const Where& at,
              std::initializer_list<std::string_view> skip = {}) {
    for (const auto& [key, value] : ReadObject(object, at).items()) {
        auto reader = table.find(key);
        if (reader != table.end()) {
            reader->second(part, value, at.Key(key));
            continue;
        }
        bool skipped = false;
        for (std::string_view s : skip)
            skipped |= s == key;
        if (!skipped) at.Key(key).Fail("unknown key");
    }
}

template <class>
struct MemberOf;
template <class P, class T>
struct MemberOf<T P::*> {
    using Part = P;
    using Type = T;
};

/// The key reader that stores a value in a member of the part: {"radius", Set<&ColliderPart::radius>}.
template <auto member>
void Set(typename MemberOf<decltype(member)>::Part& part, const nlohmann::json& v, const Where& at) {
    part.*member = ReadValue<typename MemberOf<decltype(member)>::Type>(v, at);
}

}  // namespace cd

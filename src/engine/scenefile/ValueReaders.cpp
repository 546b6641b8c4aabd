/*
 * Turns JSON values into C++ values by testing the JSON type before any conversion, so that a
 * mismatch ends in Refuse, whose failure names the place, the expected form and the value found.
 * Texts, numbers and booleans are not converted into each other: "5" is no number and 1 is no
 * boolean.
 */
#include "engine/scenefile/ValueReaders.h"

#include "engine/JsonShapes.h"

namespace cd {

using nlohmann::json;

namespace {

[[noreturn]] void Refuse(const Where& at, std::string_view expected, const json& v) {
    at.Fail("expected " + std::string(expected) + ", found " + ShortJson(v));
}

}  // namespace

std::string ReadText(const json& v, const Where& at) {
    return ReadText(v, at, "a text in double quotes");
}

std::string ReadText(const json& v, const Where& at, std::string_view what) {
    if (!v.is_string()) Refuse(at, what, v);
    return v.get<std::string>();
}

bool ReadBool(const json& v, const Where& at) {
    if (!v.is_boolean()) Refuse(at, "true or false", v);
    return v.get<bool>();
}

float ReadNumber(const json& v, const Where& at) {
    // Integers pass too, so 3 reads as 3.0.
    if (!v.is_number()) Refuse(at, "a number", v);
    return v.get<float>();
}

int ReadInteger(const json& v, const Where& at) {
    // A number written with a fraction is refused even when it is whole: 2.0 is no integer here.
    if (!v.is_number_integer()) Refuse(at, "an integer", v);
    return v.get<int>();
}

Vec3 ReadVec3(const json& v, const Where& at) {
    if (!IsNumberArray(v, 3)) Refuse(at, "[x, y, z]", v);
    return Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
}

glm::vec2 ReadVec2(const json& v, const Where& at) {
    if (!IsNumberArray(v, 2)) Refuse(at, "[x, y]", v);
    return glm::vec2(v[0].get<float>(), v[1].get<float>());
}

Vec4 ReadVec4(const json& v, const Where& at) {
    if (IsNumberArray(v, 3)) return Vec4(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), 1.0f);
    if (!IsNumberArray(v, 4)) Refuse(at, "[r, g, b, a]", v);
    return Vec4(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>());
}

// Returns a reference to the argument, so the result lives only as long as `v` does.
const json& ReadObject(const json& v, const Where& at) {
    if (!v.is_object()) Refuse(at, "{...}", v);
    return v;
}

}  // namespace cd

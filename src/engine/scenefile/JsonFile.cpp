#include "engine/scenefile/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/BoundedJson.h"
#include "engine/ObjectPath.h"

namespace cd {

namespace {

bool IsList(const std::vector<JsonStep>& path, size_t at) {
    return at < path.size() && path[at].list;
}
bool IsObject(const std::vector<JsonStep>& path, size_t at) {
    return at < path.size() && !path[at].list;
}

/// The path of the scene object that step `*at` is in, following "children" down as far as the
/// steps go; `*at` ends at the step of the deepest object.
std::string ObjectPathFrom(const std::vector<JsonStep>& path, size_t* at) {
    std::string object;
    for (size_t i = *at;; i += 2) {
        const JsonStep& o = path[i];
        object = JoinPath(object, !o.name.empty() ? o.name : !o.prefab.empty() ? "(" + o.prefab + ")" : "?");
        *at = i;
        if (o.at != "children" || !IsList(path, i + 1) || !IsObject(path, i + 2)) return object;
    }
}

/// The field that the steps from `at` name, a component's field as "Class.Field" the way the readers
/// name it. `wholeField`: the field ends before its first list position (a hundred "[0]" tell nothing).
std::string FieldFrom(const std::vector<JsonStep>& path, size_t at, bool inObject, bool wholeField) {
    std::string field;
    if (inObject && path[at].at == "components" && IsList(path, at + 1) && IsObject(path, at + 2) &&
        path[at + 2].at == "fields" && !path[at + 2].cls.empty() && IsObject(path, at + 3)) {
        field = path[at + 2].cls + "." + path[at + 3].at;
        at += 4;
    }
    for (; at < path.size() && !(wholeField && path[at].list && !field.empty()); ++at)
        field += path[at].list ? "[" + path[at].at + "]" : (field.empty() ? "" : ".") + path[at].at;
    return field;
}

/// The object and field of a scene or prefab file that a refused value lies in, from the lists and
/// objects around it: objects are found through "objects" (a scene's top level) and "children".
std::pair<std::string, std::string> PlaceOf(const std::vector<JsonStep>& path, bool sceneFile,
                                            bool wholeField) {
    // A scene's objects are two steps down ({"objects": [{...}]}), a prefab's root is the top.
    const bool inObject =
        sceneFile ? IsObject(path, 0) && path[0].at == "objects" && IsList(path, 1) && IsObject(path, 2)
                  : IsObject(path, 0);
    size_t at = sceneFile && inObject ? 2 : 0;
    const std::string object = inObject ? ObjectPathFrom(path, &at) : "";
    return {object, FieldFrom(path, at, inObject, wholeField)};
}

}  // namespace

nlohmann::json ReadJsonFile(const std::filesystem::path& path, const Where& where) {
    const bool sceneFile = path.string() == where.file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (sceneFile) Where{where.file, where.object, ""}.Fail("cannot be read");
        Where{where.file, where.object, "prefab"}.Fail("prefab file " + path.filename().string() +
                                                       " cannot be read");
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    JsonRefusal refusal;
    // Numbers become floats: one beyond a float's range would be cut to infinity (undefined, in C++).
    nlohmann::json doc = ParseBoundedJson(text, kMaxJsonDepth, &refusal, std::numeric_limits<float>::max());
    if (!doc.is_discarded()) return doc;
    const std::string inPrefab = sceneFile ? "" : " in prefab file " + path.filename().string();
    if (refusal.kind == JsonRefusal::Kind::Syntax) {
        Where{where.file, where.object, ""}.Fail("malformed JSON" + inPrefab + " at " +
                                                 LineAndColumn(text, refusal.byte));
    }
    const auto [object, field] = PlaceOf(refusal.path, sceneFile, refusal.kind == JsonRefusal::Kind::TooDeep);
    const std::string at = refusal.byte > 0 ? " (" + LineAndColumn(text, refusal.byte) + ")" : "";
    const std::string what = Describe(refusal, kMaxJsonDepth) + at;
    if (sceneFile) Where{where.file, object, field}.Fail(what);
    // A prefab's place is told inside the instance's: the template is not an object of the scene.
    Where{where.file, where.object, "prefab"}.Fail("prefab file " + path.filename().string() + ", object \"" +
                                                   object + "\", field \"" + field + "\": " + what);
}

}  // namespace cd

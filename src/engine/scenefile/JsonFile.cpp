#include "engine/scenefile/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/BoundedJson.h"
#include "engine/ObjectPath.h"

namespace cd {

namespace {

/// The object and field of a scene or prefab file that a refused value lies in, from the lists and
/// objects around it: objects are found through "objects" (a scene's top level) and "children", and
/// a component's field is named "Class.Field" as the readers name it. `wholeField`: the field ends
/// before its first list position (a hundred "[0]" tell nothing).
std::pair<std::string, std::string> PlaceOf(const std::vector<JsonStep>& path, bool sceneFile,
                                            bool wholeField) {
    auto isList = [&](size_t at) { return at < path.size() && path[at].list; };
    auto isObject = [&](size_t at) { return at < path.size() && !path[at].list; };
    // A scene's objects are two steps down ({"objects": [{...}]}), a prefab's root is the top.
    size_t i = 0;
    const bool inObjects = !sceneFile || (isObject(0) && path[0].at == "objects" && isList(1) && isObject(2));
    std::string object;
    if (inObjects) {
        i = sceneFile ? 2 : 0;
        for (;;) {
            const JsonStep& o = path[i];
            object = JoinPath(object, !o.name.empty()     ? o.name
                                      : !o.prefab.empty() ? "(" + o.prefab + ")"
                                                          : "?");
            if (o.at != "children" || !isList(i + 1) || !isObject(i + 2)) break;
            i += 2;
        }
    }
    std::string field;
    size_t s = i;
    if (inObjects && path[i].at == "components" && isList(i + 1) && isObject(i + 2) &&
        path[i + 2].at == "fields" && !path[i + 2].cls.empty() && isObject(i + 3)) {
        field = path[i + 2].cls + "." + path[i + 3].at;
        s = i + 4;
    }
    for (; s < path.size() && !(wholeField && path[s].list && !field.empty()); ++s)
        field += path[s].list ? "[" + path[s].at + "]" : (field.empty() ? "" : ".") + path[s].at;
    return {object, field};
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
    nlohmann::json doc = ParseBoundedJson(text, kMaxJsonDepth, &refusal);
    if (!doc.is_discarded()) return doc;
    const std::string inPrefab = sceneFile ? "" : " in prefab file " + path.filename().string();
    if (refusal.kind == JsonRefusal::Kind::Syntax) {
        Where{where.file, where.object, ""}.Fail("malformed JSON" + inPrefab + " at " +
                                                 LineAndColumn(text, refusal.byte));
    }
    const auto [object, field] = PlaceOf(refusal.path, sceneFile, refusal.kind == JsonRefusal::Kind::TooDeep);
    const std::string at = refusal.kind == JsonRefusal::Kind::NumberOutOfRange
                               ? " (" + LineAndColumn(text, refusal.byte) + ")"
                               : "";
    const std::string what = Describe(refusal, kMaxJsonDepth) + at;
    if (sceneFile) Where{where.file, object, field}.Fail(what);
    // A prefab's place is told inside the instance's: the template is not an object of the scene.
    Where{where.file, where.object, "prefab"}.Fail("prefab file " + path.filename().string() + ", object \"" +
                                                   object + "\", field \"" + field + "\": " + what);
}

}  // namespace cd

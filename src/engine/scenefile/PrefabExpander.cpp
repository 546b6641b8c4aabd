/*
 * Rewrites a JSON list of objects until it holds no prefab instance and no repeat. ExpandList
 * feeds each entry to Expand, which passes it to Repeat, to Instantiate or, for a plain object,
 * sends its children back through ExpandList. Repeat and Instantiate strip their own key and call
 * Expand again, so nested mixes unwrap one layer at a time. An instance's own keys and overrides
 * are laid on only after its template is fully expanded. The counters objects_ and copiedValues_
 * run on for the expander's whole life.
 */
#include "engine/scenefile/PrefabExpander.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/JsonShapes.h"
#include "engine/ObjectPath.h"
#include "engine/SceneList.h"
#include "engine/scenefile/JsonFile.h"

namespace cd {

using nlohmann::json;

namespace {

// Sixteen templates may be open inside one another; the seventeenth is refused.
constexpr size_t kMaxPrefabDepth = 16;
// Bounds a single repeat; the product of nested repeats is held by kMaxSceneObjects.
constexpr int kMaxRepeat = 10000;

/// The number of values (objects, lists, numbers, texts, ...) in `j`, itself included.
size_t CountValues(const json& j) {
    // Keys are not counted: {"size": [1, 2]} gives 4, for the object, the list and two numbers.
    size_t n = 1;
    if (j.is_array() || j.is_object()) {
        for (const json& e : j)
            n += CountValues(e);
    }
    return n;
}

/// How many objects deep `path` lies (a root is 1).
size_t DepthOf(std::string_view path) {
    // Counts separators: "City/Park/Bench" has two and lies 3 deep.
    return path.empty() ? 0 : 1 + static_cast<size_t>(std::count(path.begin(), path.end(), '/'));
}

/// In copy n of a repeat: a text that is exactly `placeholder` becomes `value` itself, and every
/// `placeholder` inside a longer text becomes the value written as text.
void Substitute(json& j, std::string_view placeholder, const json& value) {
    if (j.is_array() || j.is_object()) {
        // Visits the values only; the keys of an object stay as written.
        for (auto& e : j)
            Substitute(e, placeholder, value);
        return;
    }
    if (!j.is_string()) return;
    const std::string& s = j.get_ref<const std::string&>();
    // The whole-text case keeps the type: with value 3, "{n}" becomes the number 3, while "Lamp
    // {n}" becomes the text "Lamp 3".
    if (s == placeholder) {
        j = value;
        return;
    }
    if (s.find(placeholder) == std::string::npos) return;
    const std::string written = value.is_string() ? value.get<std::string>() : value.dump();
    // Built apart because `s` refers to the text inside `j`. Text just inserted is not searched
    // again, so a value that contains its own placeholder cannot loop.
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (s.compare(i, placeholder.size(), placeholder) == 0) {
            out += written;
            i += placeholder.size();
        } else {
            out += s[i++];
        }
    }
    j = out;
}

/// The path an object will have, for messages about it before it is read: a nameless instance is
/// shown by its prefab's name.
std::string PathOfEntry(const std::string& parent, const json& obj) {
    std::string name = "?";
    if (obj.is_object() && obj.contains("name") && obj["name"].is_string()) {
        name = obj["name"].get<std::string>();
    } else if (obj.is_object() && obj.contains("prefab") && obj["prefab"].is_string()) {
        name = "(" + obj["prefab"].get<std::string>() + ")";
    }
    return JoinPath(parent, name);
}

/// Takes `key` out of `obj`; `otherwise` when it is not there.
json Take(json& obj, const char* key, json otherwise) {
    auto it = obj.find(key);
    if (it == obj.end()) return otherwise;
    json value = std::move(*it);
    obj.erase(it);
    return value;
}

/// The object at `path` (names joined by '/') below `root`, or nullptr.
json* FindDescendant(json& root, std::string_view path) {
    json* at = &root;
    while (!path.empty()) {
        const std::string_view name = TakeFirstName(path);
        json* next = nullptr;
        auto children = at->find("children");
        if (children != at->end() && children->is_array()) {
            for (json& c : *children) {
                // The first child of that name is taken at each level, so a later sibling with the
                // same name cannot be reached by a path.
                if (c.is_object() && c.value("name", "") == name) {
                    next = &c;
                    break;
                }
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

/// `each` gives every copy of a repeat its own values: {"title": ["A", "B", ...]}, one per copy.
void CheckEach(const json& each, int count, const Where& at) {
    if (!each.is_object()) at.Fail("expected {\"name\": [one value per copy]}");
    for (const auto& [name, values] : each.items()) {
        // "n" is reserved for the copy number, which Repeat fills in itself.
        if (name == "n" || !SceneList::IsPlainName(name))
            at.Key(name).Fail("names are letters, digits and underscores, and not \"n\"");
        // The exact length is what lets Repeat index the list with n - 1 without a further check.
        if (!values.is_array() || values.size() != static_cast<size_t>(count))
            at.Key(name).Fail("expected a list of " + std::to_string(count) + " values, one per copy");
    }
}

}  // namespace

// `file` is kept by reference just like `scenePrefabs`, so the caller's string must live as long
// as the expander.
PrefabExpander::PrefabExpander(const std::string& file, std::filesystem::path prefabDir,
                               const json& scenePrefabs)
    : file_(file), prefabDir_(std::move(prefabDir)), scenePrefabs_(scenePrefabs) {}

// A new list is built because one entry may become many; the copies of a repeat take its place in
// the order.
void PrefabExpander::ExpandList(json& list, const std::string& parentPath) {
    json out = json::array();
    for (json& child : list)
        Expand(std::move(child), parentPath, out);
    list = std::move(out);
}

void PrefabExpander::Expand(json&& obj, const std::string& parentPath, json& out) {
    if (!obj.is_object()) At(parentPath, "").Fail("expected an object {...}, found " + ShortJson(obj));
    const std::string here = PathOfEntry(parentPath, obj);
    // Tested before going down to the children, so the recursion ends at the limit: a path of 32
    // names passes, one of 33 fails.
    if (DepthOf(here) > kMaxSceneDepth)
        At(parentPath, "children")
            .Fail("objects nest deeper than " + std::to_string(kMaxSceneDepth) + " levels");
    // "repeat" goes before "prefab" so that an instance can be repeated: Repeat removes its key
    // and comes back here, where the prefab is then found. A "step" or "each" still present after
    // this line therefore has no repeat.
    if (obj.contains("repeat")) return Repeat(std::move(obj), parentPath, out);
    if (obj.contains("step")) At(here, "step").Fail("a step needs a repeat");
    if (obj.contains("each")) At(here, "each").Fail("each needs a repeat");
    if (obj.contains("prefab")) {
        out.push_back(Instantiate(std::move(obj), parentPath));
        return;
    }
    if (obj.contains("overrides") || obj.contains("fields")) {
        At(here, obj.contains("fields") ? "fields" : "overrides")
            .Fail("only a prefab instance takes overrides; put fields in \"components\"");
    }
    if (obj.contains("children")) {
        if (!obj["children"].is_array()) At(here, "children").Fail("expected a list of objects");
        ExpandList(obj["children"], here);
    }
    // Only plain objects are counted here. An instance counts through its template's root, which
    // arrives here as a plain object.
    if (++objects_ > kMaxSceneObjects) TooMany(here);
    out.push_back(std::move(obj));
}

void PrefabExpander::TooMany(const std::string& here) const {
    At(here, "").Fail("the scene holds more than " + std::to_string(kMaxSceneObjects) +
                      " objects (prefabs and repeats counted out)");
}

// The total is never reset, so many small copies reach the limit just as one large one does.
void PrefabExpander::SpendValues(const json& copy, const std::string& here, const char* field) {
    copiedValues_ += CountValues(copy);
    if (copiedValues_ > kMaxCopiedValues) {
        At(here, field)
            .Fail("prefabs and repeats copy more than " + std::to_string(kMaxCopiedValues) +
                  " values in all");
    }
}

void PrefabExpander::Repeat(json&& obj, const std::string& parentPath, json& out) {
    const std::string here = PathOfEntry(parentPath, obj);
    // Taking the key out is what ends the recursion: the Expand below would otherwise come
    // straight back to Repeat.
    const json count = Take(obj, "repeat", nullptr);
    if (!count.is_number_integer() || count.get<int>() < 1 || count.get<int>() > kMaxRepeat)
        At(here, "repeat").Fail("expected a count from 1 to " + std::to_string(kMaxRepeat));
    const json step = Take(obj, "step", nullptr);
    if (!step.is_null() && !IsNumberArray(step, 3)) At(here, "step").Fail("expected [dx, dy, dz]");
    const json each = Take(obj, "each", json::object());
    CheckEach(each, count.get<int>(), At(here, "each"));
    // What one copy expands to does not depend on n: expand once, then copy and number.
    json single = json::array();
    const size_t objectsBefore = objects_;
    // Adds exactly one object to `single`, as the repeat is gone. Inner repeats are numbered
    // during this call, so a "{n}" inside one gets the inner number, and the outer number finds
    // none left there.
    Expand(std::move(obj), parentPath, single);
    // The product is checked before anything is copied: a repeat of repeats is refused at once.
    const size_t perCopy = objects_ - objectsBefore;
    // One copy is counted already, hence count - 1. With an empty scene so far, 201 objects per
    // copy and 300 copies need 201 * 299 = 60099 more, but 49799 are left. The subtraction cannot
    // wrap, because objects_ is kept at or below the limit.
    if (perCopy * static_cast<size_t>(count.get<int>() - 1) > kMaxSceneObjects - objects_) TooMany(here);
    objects_ += perCopy * static_cast<size_t>(count.get<int>() - 1);
    for (int n = 1; n <= count.get<int>(); ++n) {
        for (const json& expanded : single) {
            json copy = expanded;
            // "{n}" goes first and the names of "each" follow, so a "{n}" that comes in with a
            // value of "each" stays as text. In copy 2 with "title": ["A", "B"], "{title} {n}"
            // becomes "B 2".
            Substitute(copy, "{n}", n);
            for (const auto& [name, values] : each.items())
                Substitute(copy, "{" + name + "}", values[n - 1]);
            if (!step.is_null()) {
                if (!copy.contains("position")) copy["position"] = json::array({0, 0, 0});
                json& position = copy["position"];
                // Checked after the substitution, so a coordinate may be written as "{n}" and is a
                // number by now.
                if (!IsNumberArray(position, 3)) At(here, "position").Fail("expected [x, y, z]");
                for (int a = 0; a < 3; ++a) {
                    // The first copy stays where it is. From x = 2 with a step of 3, copy 4 lands
                    // at 2 + 3 * 3 = 11.
                    position[a] = position[a].get<double>() + (n - 1) * step[a].get<double>();
                    // The sum is made in double but held to the range of a float, since two valid
                    // numbers can add up to more than that.
                    if (std::abs(position[a].get<double>()) > std::numeric_limits<float>::max())
                        At(here, "step")
                            .Fail("moves copy " + std::to_string(n) + " beyond the range of a number");
                }
            }
            SpendValues(copy, here, "repeat");
            out.push_back(std::move(copy));
        }
    }
}

// The scene's own prefabs win over files of the same name. The name has to be plain before it
// becomes part of a file path. The result is a copy, because the caller changes and moves its
// template while the cached one serves later uses.
json PrefabExpander::FindPrefab(const std::string& name, const std::string& here) {
    if (scenePrefabs_.is_object() && scenePrefabs_.contains(name)) return scenePrefabs_[name];
    if (!SceneList::IsPlainName(name))
        At(here, "prefab").Fail("prefab names are letters, digits and underscores, found \"" + name + "\"");
    auto cached = prefabFiles_.find(name);
    if (cached != prefabFiles_.end()) return cached->second;
    const std::filesystem::path file = prefabDir_ / (name + ".json");
    if (!std::filesystem::exists(file)) At(here, "prefab").Fail("no prefab \"" + name + "\"");
    return prefabFiles_[name] = ReadJsonFile(file, At(here, ""));
}

json PrefabExpander::Instantiate(json&& instance, const std::string& parentPath) {
    const std::string here = PathOfEntry(parentPath, instance);
    if (!instance["prefab"].is_string()) At(here, "prefab").Fail("expected a prefab name");
    const std::string name = Take(instance, "prefab", nullptr).get<std::string>();
    // Only templates still open count as containing this one; using the same prefab twice side by
    // side is fine. If A holds B and B holds A, the chain reads "A > B > A".
    for (const std::string& outer : expanding_) {
        if (outer != name) continue;
        std::string chain;
        for (const std::string& p : expanding_)
            chain += p + " > ";
        At(here, "prefab").Fail("prefab \"" + name + "\" contains itself (" + chain + name + ")");
    }
    if (expanding_.size() >= kMaxPrefabDepth) At(here, "prefab").Fail("prefabs nest deeper than 16");
    json templ = FindPrefab(name, here);
    // Charged on each use, even when the template comes from the cache, because each use is a new
    // copy.
    SpendValues(templ, here, "prefab");
    // Without a repeat the template expands to exactly one object, which the call to front() below
    // relies on.
    if (!templ.is_object() || templ.contains("repeat"))
        At(here, "prefab").Fail("a prefab is one object {...} without a repeat");
    // The instance's name is the root's: messages about objects inside the template name their paths.
    if (instance.contains("name")) templ["name"] = instance["name"];
    expanding_.push_back(name);
    json expanded = json::array();
    Expand(std::move(templ), parentPath, expanded);
    // Closed before the instance's own keys are applied, so children written on the instance may
    // use the same prefab again.
    expanding_.pop_back();
    json root = std::move(expanded.front());
    // Taken out first because ApplyPatch refuses the key. Overrides come last and can thus also
    // reach children that the instance itself has added.
    json overrides = Take(instance, "overrides", json::object());
    ApplyPatch(root, std::move(instance), here);
    ApplyOverrides(root, std::move(overrides), here);
    return root;
}

void PrefabExpander::ApplyOverrides(json& root, json&& overrides, const std::string& here) {
    if (!overrides.is_object()) At(here, "overrides").Fail("expected {\"Child/Path\": {...}}");
    for (auto& [subPath, subPatch] : overrides.items()) {
        // An empty path gives the root itself.
        json* target = FindDescendant(root, subPath);
        if (!target) At(here, "overrides").Fail("the prefab has no object \"" + subPath + "\"");
        const Where at = At(here, "overrides." + subPath);
        if (!subPatch.is_object()) at.Fail("expected {...}");
        // Overrides find their targets by name, so a rename could make another path miss.
        if (subPatch.contains("name")) at.Fail("an override cannot rename an object");
        ApplyPatch(*target, std::move(subPatch), JoinPath(here, subPath));
    }
}

void PrefabExpander::PatchFields(json& target, const json& fields, const Where& at) {
    if (!fields.is_object()) at.Fail("expected {\"Class\": {\"Field\": value}}");
    for (const auto& [cls, values] : fields.items()) {
        json* component = nullptr;
        auto components = target.find("components");
        if (components != target.end() && components->is_array()) {
            // The first component of the class gets the values; a second one of the same class
            // stays as it is.
            for (json& c : *components) {
                if (c.is_object() && c.value("class", "") == cls) {
                    component = &c;
                    break;
                }
            }
        }
        if (!component) at.Key(cls).Fail("the prefab has no " + cls + " component here");
        if (!values.is_object()) at.Key(cls).Fail("expected {\"Field\": value}");
        // Sets field by field, so fields not mentioned keep the template's values. The "fields"
        // object is created if the component has none.
        for (const auto& [f, fv] : values.items())
            (*component)["fields"][f] = fv;
    }
}

void PrefabExpander::ApplyPatch(json& target, json&& patch, const std::string& here) {
    // Keys come in sorted order, so "components" is appended before "fields" looks for its class;
    // one patch can add a component and set its fields.
    for (auto& [key, value] : patch.items()) {
        // For an instance these keys are already taken out or refused, so this stops them in the
        // patch of an override.
        if (key == "prefab" || key == "overrides" || key == "repeat" || key == "step" || key == "each") {
            At(here, key).Fail("not allowed here");
        } else if (key == "fields") {
            PatchFields(target, value, At(here, "fields"));
        } else if (key == "children" || key == "components") {
            if (!value.is_array())
                At(here, key).Fail(key == "children" ? "expected a list of objects"
                                                     : "expected a list of components");
            // New children may be instances or repeats themselves; the template's are expanded
            // already and must not pass through again.
            if (key == "children") ExpandList(value, here);
            json& list = target[key];
            if (!list.is_array()) list = json::array();
            for (json& entry : value)
                list.push_back(std::move(entry));
        } else if (key == "ui" && value.is_object() && target.contains("ui") && target["ui"].is_object()) {
            // Merged key by key, so an instance can change a widget's "text" and keep its "type".
            // Other keys, such as "mesh" or "position", are replaced whole by the next branch.
            for (auto& [uk, uv] : value.items())
                target["ui"][uk] = std::move(uv);
        } else {
            target[key] = std::move(value);
        }
    }
}

}  // namespace cd

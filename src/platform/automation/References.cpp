/*
 * Reads a reference from left to right. Base consumes the start, a class name or an @path, and
 * Resolve then takes one step at a time from what is left, each step beginning at the result of
 * the one before. The Resolved output doubles as the cursor: its object is what the next step
 * searches, so a value without an object ends the chain. On failure the output may still hold the
 * last step that worked, so callers should use it only after true.
 */
#include "platform/automation/References.h"

#include <cstdlib>

#include "engine/ComponentAccess.h"
#include "engine/FieldValues.h"

namespace cd {

namespace {

bool IsNameChar(char ch) {
    return ch != '.' && ch != '/' && ch != '[' && ch != ' ';
}

// Cuts the name off the caller's text, so the next step starts at the character that ended it. The
// name is empty when the text begins with such a character.
std::string_view TakeName(std::string_view& text) {
    size_t n = 0;
    while (n < text.size() && IsNameChar(text[n]))
        ++n;
    std::string_view name = text.substr(0, n);
    text.remove_prefix(n);
    return name;
}

// Collects matches from the node downwards, its own components before its children's. A doomed
// node hides its whole subtree, and the class name must match exactly.
void Below(ObjectNode* node, std::string_view cls, std::vector<Component*>& out) {
    if (node->doomed) return;
    for (Component* c : node->components) {
        if (c->className() == cls) out.push_back(c);
    }
    for (ObjectNode* child : node->children)
        Below(child, cls, out);
}

std::string Describe(const Component* c) {
    std::string text = "@";
    text += Scene::PathOf(engine::StateOf(*c).object);
    return text;
}

}  // namespace

// Splits at the last dot: "@car//Motor.speed" gives "@car//Motor" and "speed". A dot at either end
// is refused, and the outputs then stay untouched.
bool ReferenceResolver::SplitLast(std::string_view text, std::string_view* ref, std::string_view* name) {
    size_t dot = text.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == text.size()) return false;
    *ref = text.substr(0, dot);
    *name = text.substr(dot + 1);
    return true;
}

bool ReferenceResolver::OneOfClass(const std::vector<Component*>& candidates, std::string_view cls,
                                   Resolved* out, std::string* error) const {
    if (candidates.empty()) {
        *error = "no " + std::string(cls) + " component in scene \"" + scene_.name() + "\"";
        return false;
    }
    // A lone candidate is taken even when its object is inactive; activity only decides between
    // several.
    Component* chosen = candidates.size() == 1 ? candidates.front() : nullptr;
    if (!chosen) {
        int active = 0;
        for (Component* c : candidates) {
            if (engine::StateOf(*c).object->activeInHierarchy) {
                chosen = c;
                ++active;
            }
        }
        // Of three candidates with one active, that one is chosen. With none or two active the
        // reference is ambiguous, and the error lists each candidate in a form that can be used as
        // a reference.
        if (active != 1) {
            chosen = nullptr;
            *error = std::to_string(candidates.size()) + " " + std::string(cls) + " components, " +
                     std::to_string(active) + " of them on active objects; name one:";
            for (Component* c : candidates) {
                error->append(" ").append(Describe(c)).append("//").append(cls);
            }
            return false;
        }
    }
    out->kind = Resolved::Kind::Component;
    out->component = chosen;
    out->object = engine::StateOf(*chosen).object;
    return true;
}

bool ReferenceResolver::Base(std::string_view& text, Resolved* out, std::string* error) const {
    if (!text.empty() && text.front() == '@') {
        text.remove_prefix(1);
        // A path runs up to the first '.' or "//".
        size_t end = 0;
        // A single slash belongs to the path: "@a/b//Motor" looks up "a/b" and leaves "//Motor"
        // for Resolve.
        while (end < text.size() && text[end] != '.' &&
               !(text[end] == '/' && end + 1 < text.size() && text[end + 1] == '/')) {
            ++end;
        }
        std::string_view path = text.substr(0, end);
        text.remove_prefix(end);
        ObjectNode* node = scene_.FindPath(path);
        if (!node) {
            *error = "no object at @" + std::string(path) + " in scene \"" + scene_.name() + "\"";
            return false;
        }
        out->kind = Resolved::Kind::Object;
        out->object = node;
        return true;
    }
    std::string_view cls = TakeName(text);
    if (cls.empty()) {
        *error = "expected a class name or @path";
        return false;
    }
    std::vector<Component*> candidates;
    for (ObjectNode* root : scene_.roots())
        Below(root, cls, candidates);
    return OneOfClass(candidates, cls, out, error);
}

bool ReferenceResolver::Resolve(std::string_view text, Resolved* out, std::string* error) const {
    // The steps eat the text as they go, so the full reference is kept for the error messages.
    const std::string whole(text);
    *out = Resolved();
    if (!Base(text, out, error)) return false;
    while (!text.empty()) {
        // A reference field that found its object passes this test, and the chain goes on from
        // that object. Base never yields a value, so the field is set whenever this message is
        // built.
        if (out->kind == Resolved::Kind::Value && !out->object) {
            *error = "in " + whole + ": " + std::string(out->field->name) + " holds a value, not an object";
            return false;
        }
        // Tested before the single slash, which would otherwise take "//Class" as a child with an
        // empty name.
        if (text.substr(0, 2) == "//") {
            text.remove_prefix(2);
            std::string_view cls = TakeName(text);
            std::vector<Component*> candidates;
            // The search starts at the object even when the last step gave a component, so its
            // sibling components are found too.
            Below(out->object, cls, candidates);
            if (!OneOfClass(candidates, cls, out, error)) {
                *error = "in " + whole + ": " + *error;
                return false;
            }
        } else if (text.front() == '/') {
            text.remove_prefix(1);
            std::string_view name = TakeName(text);
            ObjectNode* found = Scene::FindNamed(out->object->children, name);
            if (!found) {
                error->assign("in ").append(whole).append(": @").append(Scene::PathOf(out->object));
                error->append(" has no child \"").append(name).append("\"");
                return false;
            }
            *out = Resolved();
            out->object = found;
        } else if (text.front() == '.') {
            text.remove_prefix(1);
            std::string_view name = TakeName(text);
            // After a component only that component's fields count. After an object, or a
            // reference field that led to one, the components are tried in their list order.
            Component* owner = out->kind == Resolved::Kind::Component ? out->component : nullptr;
            const FieldInfo* field = nullptr;
            if (owner) {
                field = engine::StateOf(*owner).info->FindField(name);
            } else {
                for (Component* c : out->object->components) {
                    if ((field = engine::StateOf(*c).info->FindField(name))) {
                        owner = c;
                        break;
                    }
                }
            }
            if (!field) {
                *error = "in " + whole + ": no field \"" + std::string(name) + "\" on " +
                         (owner ? std::string(owner->className()) : "@" + Scene::PathOf(out->object));
                return false;
            }
            nlohmann::json value = ReadField(*owner, *field);
            if (!text.empty() && text.front() == '[') {
                size_t close = text.find(']');
                if (close == std::string_view::npos || !value.is_array()) {
                    *error = "in " + whole + ": [i] needs a list field";
                    return false;
                }
                // For "[2]" the bracket closes at position 2, so one character is parsed. The
                // index counts from zero: a list of three entries takes 0 to 2.
                size_t index = std::strtoul(std::string(text.substr(1, close - 1)).c_str(), nullptr, 10);
                text.remove_prefix(close + 1);
                if (index >= value.size()) {
                    *error = "in " + whole + ": index " + std::to_string(index) + " past the list's " +
                             std::to_string(value.size()) + " entries";
                    return false;
                }
                // The element lives inside the list being overwritten, so it is copied out first.
                value = nlohmann::json(value[index]);
            }
            Resolved next;
            next.kind = Resolved::Kind::Value;
            next.component = owner;
            next.field = field;
            next.value = value;
            // Reference fields read as a path string, which is looked up again here. If nothing is
            // found the object stays null: the value can still be read, but no further step can
            // follow.
            if (IsReferenceKind(field->kind) && value.is_string())
                next.object = scene_.FindPath(value.get<std::string>());
            *out = next;
        } else {
            *error = "cannot read \"" + std::string(text) + "\" in " + whole;
            return false;
        }
    }
    return true;
}

}  // namespace cd

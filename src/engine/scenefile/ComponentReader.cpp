/*
 * Turns component and binding JSON into data that already points at registered classes, fields and
 * operations. The class is resolved first in both cases, because fields, operations and error
 * names are all looked up through it. Table-driven key readers then fill in the rest, and each
 * problem is reported through Where::Fail, which the code relies on not to return.
 */
#include "engine/scenefile/ComponentReader.h"

#include <climits>
#include <cstdlib>

#include "engine/ComponentRegistry.h"
#include "engine/FieldKinds.h"
#include "engine/JsonShapes.h"
#include "engine/scenefile/ValueReaders.h"

namespace cd {

using nlohmann::json;

namespace {

// The callers keep the address of the result, so registry entries must outlive the data read here.
const ClassInfo& ReadClass(const json& v, const Where& at) {
    const ClassInfo* cls = ComponentRegistry::Find(ReadText(v, at));
    if (!cls) at.Fail("unknown component class " + ShortJson(v));
    return *cls;
}

// `written` tells whether the key is present, not whether its text is filled: an empty argument
// still counts as one, and is refused for an operation that takes none.
void CheckArgument(const BindingData& b, bool written, const Where& at) {
    if (b.operation->takesArgument() != written) {
        at.Fail(b.cls->name + "." + b.operation->name +
                (b.operation->takesArgument() ? " needs" : " takes no") + " argument");
    }
    if (b.operation->argument != ArgumentKind::Int) return;
    char* end = nullptr;
    const long value = std::strtol(b.argument.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "2x" leaves `end` on the x and fails.
    // An empty text leaves `end` on the terminator, which looks like success, hence its own test.
    if (b.argument.empty() || *end || value < INT32_MIN || value > INT32_MAX)
        at.Fail("expected a whole number in a text, e.g. \"2\"");
}

// Class and operation have no row here because ReadBinding must resolve them in a fixed order.
const KeyTable<BindingData> kBindingKeys = {
    {"object", Set<&BindingData::object>},
    {"argument",
     [](BindingData& b, const json& v, const Where& at) { b.argument = ReadText(v, at, "a text argument"); }},
};

/// A component's "fields": every one a field of the class, with a value of its kind.
void ReadFields(ComponentData& c, const json& v, const Where& at) {
    for (const auto& [name, value] : ReadObject(v, at).items()) {
        const Where field{at.file, at.object, c.cls->name + "." + name};
        const FieldInfo* info = c.cls->FindField(name);
        if (!info) field.Fail(c.cls->name + " has no field " + name);
        // The check depends on the field's kind and returns a problem text; empty means that the
        // value fits.
        const std::string problem = RowOf(info->kind).check(value);
        if (!problem.empty()) field.Fail(problem);
        c.values.emplace_back(info, value);
    }
}

/// Messages about a component's own keys name it by class ("Probe.enabled").
Where OfClass(const ComponentData& c, const Where& at, std::string_view key) {
    return {at.file, at.object, c.cls->name + "." + std::string(key)};
}

// These readers name errors through c.cls, so it must be set before the table is used.
const KeyTable<ComponentData> kComponentKeys = {
    {"enabled", [](ComponentData& c, const json& v,
                   const Where& at) { c.enabled = ReadBool(v, OfClass(c, at, "enabled")); }},
    {"fields",
     [](ComponentData& c, const json& v, const Where& at) { ReadFields(c, v, OfClass(c, at, "fields")); }},
};

ComponentData ReadComponent(const json& v, const Where& at) {
    const json& entry = ReadObject(v, at);
    if (!entry.contains("class")) at.Fail("a component needs a \"class\"");
    ComponentData c;
    c.cls = &ReadClass(entry["class"], at.Key("class"));
    // The "class" key was read above, and "note" has no reader, so its content is not looked at
    // here.
    ReadKeys(c, entry, kComponentKeys, at, {"class", "note"});
    return c;
}

}  // namespace

BindingData ReadBinding(const json& v, const Where& at) {
    const json& entry = ReadObject(v, at);
    // All three keys are tested up front, since reading a missing key from a const json object
    // with [] is undefined.
    if (!entry.contains("object") || !entry.contains("class") || !entry.contains("operation"))
        at.Fail("a binding needs \"object\", \"class\" and \"operation\"");
    BindingData b;
    // The class first: the operation is looked up in it.
    b.cls = &ReadClass(entry["class"], at.Key("class"));
    ReadKeys(b, entry, kBindingKeys, at, {"class", "operation"});
    const Where operation = at.Key("operation");
    b.operation = b.cls->FindOperation(ReadText(entry["operation"], operation));
    if (!b.operation) operation.Fail(b.cls->name + " has no operation " + ShortJson(entry["operation"]));
    // This runs last because it needs both the resolved operation and the argument text that
    // ReadKeys stored.
    CheckArgument(b, entry.contains("argument"), at.Key("argument"));
    return b;
}

std::vector<ComponentData> ReadComponents(const json& v, const Where& at) {
    if (!v.is_array()) at.Fail("expected a list of components");
    std::vector<ComponentData> components;
    // File order is kept, and the index goes into the error place of each entry.
    for (size_t i = 0; i < v.size(); ++i)
        components.push_back(ReadComponent(v[i], at.Index(i)));
    return components;
}

}  // namespace cd

/*
 * Keeps one ClassInfo per class name in a map that lasts as long as the program, filled by
 * AddComponentClass and read by Find. The lookups inside a ClassInfo walk its fields or operations
 * in order and return the first match, or null.
 */
#include "engine/ClassRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace cd {

namespace {

// Function-local so that registration from other translation units' static initialisers is safe.
std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>>& Classes() {
    // std::less<> lets find take a string_view without building a string.
    static std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes;
    return classes;
}

}  // namespace

void AddComponentClass(std::unique_ptr<ClassInfo> info) {
    auto& classes = Classes();
    if (classes.count(info->name)) {
        std::fprintf(stderr, "component class %s is registered twice\n", info->name.c_str());
        std::abort();
    }
    // The key is a copy of its own, because info is handed over to the map.
    std::string name = info->name;
    classes.emplace(std::move(name), std::move(info));
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
    auto& classes = Classes();
    auto it = classes.find(name);
    return it == classes.end() ? nullptr : it->second.get();
}

int32_t IntArgument(const std::string& text) {
    // Reads leading decimal digits and ignores the rest: "12abc" gives 12, and an empty text gives
    // 0.
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view operationName) const {
    for (const OperationInfo& o : operations) {
        if (o.name == operationName) return &o;
    }
    return nullptr;
}

}  // namespace cd

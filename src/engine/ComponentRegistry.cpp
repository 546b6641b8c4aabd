/*
 * Owns the ClassInfo records in a map ordered by name; AddComponentClass moves them in and Find
 * lends out plain pointers. Callers do not own what Find returns.
 */
#include "engine/ComponentRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace cd {

namespace {

// Function-local so that registration from other translation units' static initialisers is safe.
std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>>& Classes() {
    static std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes;
    return classes;
}

}  // namespace

void AddComponentClass(std::unique_ptr<ClassInfo> info) {
    auto& classes = Classes();
    // Two classes under one name would make lookups ambiguous, so the program stops at once.
    if (classes.count(info->name)) {
        std::fprintf(stderr, "component class %s is registered twice\n", info->name.c_str());
        std::abort();
    }
    std::string name = info->name;
    classes.emplace(std::move(name), std::move(info));
}

const ClassInfo* ComponentRegistry::Find(std::string_view name) {
    auto& classes = Classes();
    auto it = classes.find(name);
    // An unknown name gives null, which the caller has to test.
    return it == classes.end() ? nullptr : it->second.get();
}

}  // namespace cd

/*
 * Hands out mesh numbers that are indices into one process-wide table, which grows on first sight
 * of a pair and is reached only under its lock. Entries are never removed or reordered, because
 * that would change numbers already given out.
 */
#include "engine/ModelMeshes.h"

#include <deque>
#include <mutex>

namespace cd {

namespace {

std::mutex& TableLock() {
    static std::mutex lock;
    return lock;
}

std::deque<ModelMeshName>& Table() {
    static std::deque<ModelMeshName> table;
    return table;
}

}  // namespace

int ModelMeshId(std::string_view model, std::string_view node) {
    std::lock_guard hold(TableLock());
    auto& table = Table();
    // The search and the append share one lock, so two threads asking for a new pair cannot both
    // add it.
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].model == model && table[i].node == node) return static_cast<int>(i);
    }
    table.push_back({std::string(model), std::string(node)});
    return static_cast<int>(table.size()) - 1;
}

ModelMeshName ModelMeshNameOf(int id) {
    std::lock_guard hold(TableLock());
    const auto& table = Table();
    if (id < 0 || static_cast<size_t>(id) >= table.size()) return {};
    return table[static_cast<size_t>(id)];
}

int ModelMeshCount() {
    std::lock_guard hold(TableLock());
    return static_cast<int>(Table().size());
}

// With '.' and '/' refused, "car_01" passes while "car.glb" and "../car" do not.
bool IsAssetName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace cd

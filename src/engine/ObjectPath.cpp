/*
 * Builds, splits and resolves object paths, with TakeFirstName as the step that AbsolutePath
 * repeats until a path is empty.
 */
#include "engine/ObjectPath.h"

#include <vector>

namespace cd {

std::string JoinPath(std::string_view parent, std::string_view name) {
    std::string path;
    path.reserve(parent.size() + 1 + name.size());
    if (!parent.empty()) path.append(parent).push_back('/');
    path.append(name);
    return path;
}

std::string_view TakeFirstName(std::string_view& path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    return name;
}

bool IsRelativePath(std::string_view ref) {
    return ref == "." || ref == ".." || ref.starts_with("./") || ref.starts_with("../");
}

// From "Canvas/Menu/Start", "../Title" starts with three names, drops "Start" and adds "Title",
// giving "Canvas/Menu/Title". In a path that is not relative, "." and ".." count as ordinary
// names. The collected names are views into `from` and `ref`, so `absolute` must not be the string
// behind either; it is left untouched on failure.
bool AbsolutePath(std::string_view from, std::string_view ref, std::string* absolute) {
    const bool relative = IsRelativePath(ref);
    std::vector<std::string_view> names;
    while (relative && !from.empty())
        names.push_back(TakeFirstName(from));
    while (!ref.empty()) {
        const std::string_view name = TakeFirstName(ref);
        if (relative && name == ".") continue;
        if (relative && name == "..") {
            if (names.empty()) return false;
            names.pop_back();
            continue;
        }
        names.push_back(name);
    }
    absolute->clear();
    for (std::string_view name : names)
        *absolute = JoinPath(*absolute, name);
    return true;
}

}  // namespace cd

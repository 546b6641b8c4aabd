// The application of core/App.h: quitting, links and deployment configuration.
#include "core/App.h"
#include "engine/coreapi/CurrentRuntime.h"

namespace cd {

using coreapi::kEmpty;
using coreapi::rt;

void QuitApplication() {
    rt().quitRequested = true;
}
bool ApplicationFocused() {
    return rt().focused;
}
void OpenLink(std::string_view url) {
    if (rt().desktop) rt().desktop->OpenLink(url);
}
const std::string& ConfigValue(std::string_view key) {
    auto it = rt().config.find(key);
    return it == rt().config.end() ? kEmpty : it->second;
}

}  // namespace cd

// The game's log of core/Log.h, written through the current runtime.
#include "core/Log.h"
#include "engine/coreapi/CurrentRuntime.h"

namespace cd {

using coreapi::rt;

void Log(std::string_view line) {
    rt().WriteLog(line);
}

}  // namespace cd

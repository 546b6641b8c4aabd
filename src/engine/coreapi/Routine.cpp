// The waits of core/Routine.h, timed by the current runtime's clock.
#include "core/Routine.h"
#include "engine/coreapi/CurrentRuntime.h"

namespace cd {

using coreapi::rt;

void WaitSeconds::await_suspend(Routine::Handle handle) const {
    auto& p = handle.promise();
    p.wait = Routine::promise_type::Wait::Seconds;
    p.resumeAt = rt().gameTime() + seconds;
    p.waitFrame = rt().frame();
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    auto& p = handle.promise();
    p.wait = Routine::promise_type::Wait::Frame;
    p.waitFrame = rt().frame();
}

}  // namespace cd

/*
 * Holds the single InputState, created at the first call and shared by reference.
 */
#include "platform/input/InputState.h"

namespace cd {

InputState& CurrentInput() {
    static InputState state;
    return state;
}

}  // namespace cd

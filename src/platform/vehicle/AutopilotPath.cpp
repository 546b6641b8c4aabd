/*
 * Lists every AutopilotPath that exists and numbers each one, so that a caller can keep the number
 * instead of a pointer and get nullptr from Find once the path is destroyed.
 */
#include "platform/vehicle/AutopilotPath.h"

#include <algorithm>
#include <vector>

namespace cd {

namespace {

std::vector<AutopilotPath*>& Paths() {
    static std::vector<AutopilotPath*> paths;
    return paths;
}

uint64_t NextSerial() {
    static uint64_t serial = 0;
    // Counting starts at 1, so 0 matches no path.
    return ++serial;
}

}  // namespace

AutopilotPath::AutopilotPath() : serial_(NextSerial()) {
    Paths().push_back(this);
}

AutopilotPath::~AutopilotPath() {
    std::erase(Paths(), this);
}

AutopilotPath* AutopilotPath::Find(uint64_t serial) {
    const auto found = std::find_if(Paths().begin(), Paths().end(),
                                    [serial](const AutopilotPath* p) { return p->serial() == serial; });
    return found == Paths().end() ? nullptr : *found;
}

CD_REGISTER_COMPONENT(AutopilotPath);

}  // namespace cd

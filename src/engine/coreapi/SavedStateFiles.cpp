// The saved state's files of core/SavedState.h, through the platform's backend; without one (a
// runtime with no store files) nothing is written or read.
#include "core/SavedState.h"
#include "engine/coreapi/CurrentRuntime.h"

namespace cd {

using coreapi::rt;

SaveTransfer SavedState::ExportTo(std::string_view path) {
    return rt().savedStateFiles ? rt().savedStateFiles->Export(path) : SaveTransfer::CannotWrite;
}
SaveTransfer SavedState::ImportFrom(std::string_view path) {
    return rt().savedStateFiles ? rt().savedStateFiles->Import(path) : SaveTransfer::CannotRead;
}
void SavedState::Reset(std::span<const std::string_view> keep) {
    if (rt().savedStateFiles) rt().savedStateFiles->Reset(keep);
}
std::string SavedState::SuggestedFilePath() {
    return rt().savedStateFiles ? rt().savedStateFiles->SuggestedPath() : std::string();
}

}  // namespace cd

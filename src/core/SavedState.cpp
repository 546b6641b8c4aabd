/*
 * Holds the pointer behind every static read and write; the store itself is not owned here.
 */
#include "core/SavedState.h"

namespace cd {

KeyValueStore* SavedState::store_ = nullptr;

void SavedState::Install(KeyValueStore* store) {
    store_ = store;
}

}  // namespace cd

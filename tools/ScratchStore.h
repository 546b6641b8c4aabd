// A fresh saved state for a measuring tool, as a first start has it: in a folder of its own under the
// temporary directory, installed while it lives and removed with it. Scenes read the store when they
// start (the graphics setting, the chosen car), so a tool that loads one needs it.
#pragma once

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/SavedState.h"
#include "platform/store/SqliteStore.h"

namespace cd {

class ScratchStore {
  public:
    explicit ScratchStore(const std::string& tool)
        : dir_(std::filesystem::temp_directory_path() / (tool + "-" + std::to_string(getpid()))),
          store_(SqliteStore::Open(dir_, [](std::string_view line) {
              std::fprintf(stderr, "store: %.*s\n", static_cast<int>(line.size()), line.data());
          })) {
        SavedState::Install(store_.get());
    }
    ~ScratchStore() {
        SavedState::Install(nullptr);
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

  private:
    std::filesystem::path dir_;
    std::unique_ptr<SqliteStore> store_;
};

}  // namespace cd

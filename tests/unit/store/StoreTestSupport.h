// What every saved-state test needs: a scratch folder and the store's log lines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/SqliteStore.h"

namespace cd::test {

/// A fresh folder under the system temp folder, removed with everything in it.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

/// Collects the lines a store logs; the store may log from any thread.
class LogLines {
  public:
    SqliteStore::LogFn Sink() {
        return [this](std::string_view line) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        };
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

/// A store in `dir` whose log lines go nowhere.
std::unique_ptr<SqliteStore> OpenQuiet(const std::filesystem::path& dir);

/// "prefix<n>". Built by appending: GCC 12 warns falsely on "literal" + std::to_string(n).
std::string Numbered(std::string_view prefix, long long n);

/// The whole file as bytes; empty if it is missing.
std::string ReadFileBytes(const std::filesystem::path& file);
void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace cd::test

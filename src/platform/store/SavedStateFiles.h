// The saved state as a file the player keeps (a backup, a move to another machine), and the reset to
// a first start. The file is JSON:
//
//     {"citydrive": "saved state", "version": 1,
//      "integers": {"DahiliPara": 18000, ...}, "texts": {"plaka": "34 CD 2026", ...}}
//
// An import reads the whole file and checks it before anything changes: a file that is not one of
// these (another kind of JSON, a damaged one, keys or texts beyond the limits below) is refused and
// the store stays as it was. An export writes a temporary file beside the target and renames it over
// the target only when complete, so a failed export leaves an older file whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>

#include "engine/Backends.h"

namespace cd {

class SavedStateFiles : public SavedStateBackend {
  public:
    using LogFn = std::function<void(std::string_view)>;

    /// Limits of a file that an import accepts.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
    static constexpr size_t kMaxKeys = 4096;
    static constexpr size_t kMaxKeyBytes = 128;
    static constexpr size_t kMaxTextBytes = 4096;

    /// `home` is where a path beginning with "~/" starts and where the suggested file goes; `log`
    /// hears one English line for each export, import and refusal (with the reason).
    SavedStateFiles(KeyValueStore& store, std::filesystem::path home, LogFn log);

    SaveTransfer Export(std::string_view path) override;
    SaveTransfer Import(std::string_view path) override;
    void Reset(std::span<const std::string_view> keep) override;
    std::string SuggestedPath() const override;

  private:
    std::filesystem::path Resolve(std::string_view path) const;

    KeyValueStore& store_;
    std::filesystem::path home_;
    LogFn log_;
};

}  // namespace cd

// The persistent key-value store every scene shares.
//
// Contract: keys are exact, case-sensitive texts; values are 32-bit signed integers or texts (any
// bytes). A never-written integer reads 0 and a never-written text reads "". A write is seen by every
// later read and is on disk when the call returns, so it survives the process being killed. Reads
// come from memory and never allocate. Any thread may write; the game itself writes from the main
// loop and from the ad SDK's reward events.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cd {

/// How moving the whole saved state to or from a file went.
enum class SaveTransfer {
    Done,
    CannotWrite,   ///< the file could not be written (no such folder, no right, a full disk)
    CannotRead,    ///< no such file, or it could not be read
    NotASaveFile,  ///< read, but not a saved state of this game (or a damaged one): nothing changed
};

/// Every key written so far with its value: what an export writes.
struct SavedSnapshot {
    std::vector<std::pair<std::string, int32_t>> ints;
    std::vector<std::pair<std::string, std::string>> texts;
};

/// What a store backend provides; the platform installs one with SavedState::Install.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    virtual int32_t ReadInt(std::string_view key) const = 0;
    /// The returned text belongs to the reading thread: it stays valid and unchanged until that thread
    /// reads the same key again, whatever any thread writes meanwhile.
    virtual const std::string& ReadText(std::string_view key) const = 0;
    virtual void WriteInt(std::string_view key, int32_t value) = 0;
    virtual void WriteText(std::string_view key, std::string_view value) = 0;
    /// Writes between BeginBatch and the matching EndBatch reach the disk as one transaction, when the
    /// outermost batch ends. Batches nest.
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;
    /// Every key written so far, in no particular order.
    virtual SavedSnapshot Snapshot() const = 0;
};

class SavedState {
  public:
    static int32_t ReadInt(std::string_view key) { return store_->ReadInt(key); }
    static const std::string& ReadText(std::string_view key) { return store_->ReadText(key); }
    static void WriteInt(std::string_view key, int32_t value) { store_->WriteInt(key, value); }
    static void WriteText(std::string_view key, std::string_view value) { store_->WriteText(key, value); }

    /// One logical change (a purchase, a payout) as one transaction: every write made while a Batch
    /// lives is committed together when the outermost Batch ends.
    class Batch {
      public:
        Batch() { store_->BeginBatch(); }
        ~Batch() { store_->EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    /// The whole state into `path`, a file the player chose (a path, never a command); an existing
    /// file is replaced only once the new one is complete.
    static SaveTransfer ExportTo(std::string_view path);
    /// The whole state from `path`: what the file holds replaces every key, in one transaction; a
    /// file that cannot be read or is not a saved state changes nothing.
    static SaveTransfer ImportFrom(std::string_view path);
    /// Every key but those in `keep` back to its never-written value, in one transaction.
    static void Reset(std::span<const std::string_view> keep);
    /// Where an export goes unless the player types another path ("" without a platform for files).
    static std::string SuggestedFilePath();

    /// The platform installs the store before the first scene loads; nullptr uninstalls it.
    static void Install(KeyValueStore* store);
    static KeyValueStore* Installed() { return store_; }

  private:
    static KeyValueStore* store_;
};

}  // namespace cd

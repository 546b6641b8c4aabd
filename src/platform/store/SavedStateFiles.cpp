/*
 * Carries the whole store out to a JSON file and back, and clears it. Export turns a snapshot into
 * text and puts it in place by a rename; Import parses a file, has Check copy the accepted values
 * into FileValues, and only then writes to the store. Import and Reset drop a key by writing 0 or
 * an empty text over it, inside one batch. Export and Import report through SaveTransfer and send
 * the details to log_.
 */
#include "platform/store/SavedStateFiles.h"

#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace cd {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Export writes this mark and version and Check demands both, so changing either one makes files
// exported earlier unacceptable.
constexpr std::string_view kKind = "saved state";
constexpr int kVersion = 1;

// The result is a view into the caller's text and must not outlive it. For "  a b " the first kept
// index is 2 and the last is 4, so 4 - 2 + 1 = 3 characters remain; blank text gives an empty
// view.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// The file's values once they have all been checked; `why` says what is wrong otherwise.
struct FileValues {
    std::map<std::string, int32_t> ints;
    std::map<std::string, std::string> texts;
};

// The length is counted in bytes, so a letter that takes two bytes in UTF-8 counts twice: 128
// bytes pass, 129 do not.
bool KeyAcceptable(const std::string& key, std::string* why) {
    if (key.empty() || key.size() > SavedStateFiles::kMaxKeyBytes) {
        *why = "a key is empty or longer than " + std::to_string(SavedStateFiles::kMaxKeyBytes) + " bytes";
        return false;
    }
    return true;
}

// Values are filled in while the checks run, so after a false result they may hold part of the
// file and must not be used.
bool Check(const json& doc, FileValues* values, std::string* why) {
    if (!doc.is_object() || doc.value("citydrive", std::string()) != kKind) {
        *why = "it is not a saved state of this game";
        return false;
    }
    if (!doc.contains("version") || !doc["version"].is_number_integer() || doc["version"] != kVersion) {
        *why = "its version is not " + std::to_string(kVersion);
        return false;
    }
    // A missing section counts as an empty one, so a file with texts alone is accepted.
    const json& ints = doc.contains("integers") ? doc["integers"] : json::object();
    const json& texts = doc.contains("texts") ? doc["texts"] : json::object();
    if (!ints.is_object() || !texts.is_object()) {
        *why = "\"integers\" and \"texts\" must be objects";
        return false;
    }
    // The limit covers both sections together: 4000 integers and 96 texts pass, one more text is
    // refused.
    if (ints.size() + texts.size() > SavedStateFiles::kMaxKeys) {
        *why = "it holds more than " + std::to_string(SavedStateFiles::kMaxKeys) + " keys";
        return false;
    }
    for (const auto& [key, value] : ints.items()) {
        if (!KeyAcceptable(key, why)) return false;
        // The type is tested before the value is compared. A number written as 5.0 is held as a
        // float and refused, though it is whole.
        if (!value.is_number_integer() || value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            *why = "the integer \"" + key + "\" is not a whole number of 32 bits";
            return false;
        }
        values->ints[key] = value.get<int32_t>();
    }
    for (const auto& [key, value] : texts.items()) {
        if (!KeyAcceptable(key, why)) return false;
        // The string test must come first, because get_ref throws on a value of another type.
        if (!value.is_string() ||
            value.get_ref<const std::string&>().size() > SavedStateFiles::kMaxTextBytes) {
            *why = "the text \"" + key + "\" is not a text of at most " +
                   std::to_string(SavedStateFiles::kMaxTextBytes) + " bytes";
            return false;
        }
        values->texts[key] = value.get<std::string>();
    }
    return true;
}

}  // namespace

SavedStateFiles::SavedStateFiles(KeyValueStore& store, fs::path home, LogFn log)
    : store_(store), home_(std::move(home)), log_(std::move(log)) {}

// Only "~" alone or a leading "~/" stands for home; "~name/x" is taken as written. Blank input
// gives an empty path, which Export and Import both turn down.
fs::path SavedStateFiles::Resolve(std::string_view path) const {
    path = Trimmed(path);
    if (path == "~") return home_;
    if (path.starts_with("~/")) return home_ / fs::path(std::string(path.substr(2)));
    return fs::path(std::string(path));
}

std::string SavedStateFiles::SuggestedPath() const {
    return (home_ / "citydrive-kayit.json").string();
}

SaveTransfer SavedStateFiles::Export(std::string_view path) {
    const fs::path target = Resolve(path);
    // A path that ends in a slash has no file name and is refused here, before anything is
    // written.
    if (target.empty() || !target.has_filename()) {
        log_("saved state: no file to export to");
        return SaveTransfer::CannotWrite;
    }
    const SavedSnapshot snapshot = store_.Snapshot();
    // Both sections are created up front, so an empty store still exports them as empty objects.
    json doc = {
        {"citydrive", kKind}, {"version", kVersion}, {"integers", json::object()}, {"texts", json::object()}};
    for (const auto& [key, value] : snapshot.ints)
        doc["integers"][key] = value;
    for (const auto& [key, value] : snapshot.texts)
        doc["texts"][key] = value;
    // The texts are the player's own (a plate, a name): bytes that are not UTF-8 are written as the
    // replacement character rather than refusing the export.
    const std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    // The suffix is added to the full name, "a.json" becoming "a.json.partial", so both files lie
    // in one folder and the rename needs no copy between disks.
    fs::path partial = target;
    partial += ".partial";
    {
        // The enclosing block closes the stream before the rename. The flush inside it brings
        // write errors, such as a full disk, into the stream's state while the old target is still
        // untouched.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            log_("saved state: cannot write " + partial.string());
            std::error_code ignored;
            fs::remove(partial, ignored);
            return SaveTransfer::CannotWrite;
        }
    }
    std::error_code error;
    fs::rename(partial, target, error);
    if (error) {
        log_("saved state: cannot replace " + target.string() + ": " + error.message());
        // The reason has been logged by now, so the error code can be reused for the cleanup.
        fs::remove(partial, error);
        return SaveTransfer::CannotWrite;
    }
    log_("saved state: exported " + std::to_string(snapshot.ints.size() + snapshot.texts.size()) +
         " keys to " + target.string());
    return SaveTransfer::Done;
}

SaveTransfer SavedStateFiles::Import(std::string_view path) {
    const fs::path source = Resolve(path);
    std::error_code error;
    // The error code overload returns false instead of throwing, so a missing file, a folder and
    // an unreadable path all end here.
    if (source.empty() || !fs::is_regular_file(source, error)) {
        log_("saved state: no file " + source.string() + " to import");
        return SaveTransfer::CannotRead;
    }
    const std::uintmax_t size = fs::file_size(source, error);
    // The size is checked before reading, so a file above 1048576 bytes is never loaded into
    // memory.
    if (error || size > kMaxFileBytes) {
        log_("saved state: refused " + source.string() + ": larger than " + std::to_string(kMaxFileBytes) +
             " bytes");
        return SaveTransfer::NotASaveFile;
    }
    std::ifstream in(source, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file passes this test and is refused at the parse instead.
    if (!in && !in.eof()) {
        log_("saved state: cannot read " + source.string());
        return SaveTransfer::CannotRead;
    }
    // With exceptions turned off, malformed text gives a discarded value. The condition below then
    // skips Check, and why keeps its first message.
    const json doc = json::parse(bytes.str(), nullptr, false);
    FileValues values;
    std::string why = "it is not JSON";
    if (doc.is_discarded() || !Check(doc, &values, &why)) {
        log_("saved state: refused " + source.string() + ": " + why + "; nothing changed");
        return SaveTransfer::NotASaveFile;
    }
    const SavedSnapshot before = store_.Snapshot();
    store_.BeginBatch();
    // Keys that the file lacks are cleared, so the import replaces the state rather than merging
    // into it: with A=5 and B=7 stored and only A=9 in the file, B becomes 0 and A becomes 9.
    for (const auto& [key, value] : before.ints) {
        if (!values.ints.contains(key)) store_.WriteInt(key, 0);
    }
    for (const auto& [key, value] : before.texts) {
        if (!values.texts.contains(key)) store_.WriteText(key, "");
    }
    for (const auto& [key, value] : values.ints)
        store_.WriteInt(key, value);
    for (const auto& [key, value] : values.texts)
        store_.WriteText(key, value);
    store_.EndBatch();
    log_("saved state: imported " + std::to_string(values.ints.size() + values.texts.size()) + " keys from " +
         source.string());
    return SaveTransfer::Done;
}

// Names in keep are matched exactly and protect integers and texts alike; an empty list clears
// every key in the snapshot.
void SavedStateFiles::Reset(std::span<const std::string_view> keep) {
    const auto kept = [&](const std::string& key) {
        for (std::string_view k : keep) {
            if (k == key) return true;
        }
        return false;
    };
    const SavedSnapshot before = store_.Snapshot();
    store_.BeginBatch();
    for (const auto& [key, value] : before.ints) {
        if (!kept(key)) store_.WriteInt(key, 0);
    }
    for (const auto& [key, value] : before.texts) {
        if (!kept(key)) store_.WriteText(key, "");
    }
    store_.EndBatch();
    log_("saved state: reset to a first start");
}

}  // namespace cd

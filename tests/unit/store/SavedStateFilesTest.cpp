// The saved state as a file the player keeps: a round trip through a file, the files an import
// refuses with nothing changed, paths taken as names only, and the reset to a first start.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/store/SavedStateFiles.h"
#include "store/StoreTestSupport.h"

namespace cd::test {
namespace {

namespace fs = std::filesystem;

// Seeds a store with known values and works on it through SavedStateFiles. dir_ holds the
// database, and home_ is the folder that "~" in a path stands for.
class SavedStateFilesTest : public ::testing::Test {
  protected:
    // The members are already built when this body runs, so the store is open. The texts hold
    // Turkish letters, so a loss of encoding on the way through a file would show.
    SavedStateFilesTest() {
        store_->WriteInt("DahiliPara", 43210);
        store_->WriteInt("GOLF5SatinAlindimi", 1);
        store_->WriteText("plaka", "06 ŞĞ 15");
        store_->WriteText("oyuncuadi", "Ayşe");
    }
    // Each call overwrites the same in.json, so a test can try many contents in turn.
    SaveTransfer ImportText(const std::string& text) {
        WriteFileBytes(home_.path() / "in.json", text);
        return files_.Import("~/in.json");
    }
    void ExpectUnchanged() {
        EXPECT_EQ(store_->ReadInt("DahiliPara"), 43210);
        EXPECT_EQ(store_->ReadText("plaka"), "06 ŞĞ 15");
        EXPECT_EQ(store_->ReadInt("GOLF5SatinAlindimi"), 1);
    }

    ScratchDir dir_, home_;
    std::unique_ptr<SqliteStore> store_ = OpenQuiet(dir_.path());
    LogLines log_;
    // Declared last because it is built from the store, the home folder and the log. Tests that
    // reset store_ do not use files_ afterwards.
    SavedStateFiles files_{*store_, home_.path(), log_.Sink()};
};

TEST_F(SavedStateFilesTest, ARoundTripBringsBackExactlyWhatWasExported) {
    ASSERT_EQ(files_.Export("~/kayit.json"), SaveTransfer::Done);
    // Covers each kind of difference: a changed number, an emptied text, and a new key of either
    // type that the file does not know.
    store_->WriteInt("DahiliPara", 5);
    store_->WriteText("plaka", "");
    store_->WriteInt("yeniAnahtar", 9);
    store_->WriteText("yeniYazi", "x");
    ASSERT_EQ(files_.Import(" ~/kayit.json "), SaveTransfer::Done) << "a typed path's spaces around it go";
    ExpectUnchanged();
    EXPECT_EQ(store_->ReadText("oyuncuadi"), "Ayşe");
    EXPECT_EQ(store_->ReadInt("yeniAnahtar"), 0) << "keys the file does not hold read as never written";
    EXPECT_EQ(store_->ReadText("yeniYazi"), "");
    // And through a fresh store: the import is on disk.
    store_.reset();
    // The first store was closed before this one opens the folder, so the value can only come from
    // disk.
    EXPECT_EQ(OpenQuiet(dir_.path())->ReadInt("DahiliPara"), 43210);
}

TEST_F(SavedStateFilesTest, FilesThatAreNotASavedStateChangeNothing) {
    // One byte over the limit, the shortest key that must be refused.
    const std::string longKey(SavedStateFiles::kMaxKeyBytes + 1, 'k');
    const std::string longText(SavedStateFiles::kMaxTextBytes + 1, 't');
    // A valid opening, so each row built on it has one thing wrong. 4294967296 is 2 to the power
    // of 32 and would become 0 if it were cut to 32 bits.
    const std::string head = R"({"citydrive": "saved state", "version": 1, )";
    const std::array<std::pair<const char*, std::string>, 11> files = {{
        {"not JSON", "{\"citydrive\": \"saved state\", "},
        {"empty", ""},
        {"another document", R"([1, 2, 3])"},
        {"another game's", R"({"game": "other", "version": 1, "integers": {"DahiliPara": 1}})"},
        {"a newer version", R"({"citydrive": "saved state", "version": 2, "integers": {"DahiliPara": 1}})"},
        {"integers not an object", head + R"("integers": [1])"},
        {"a fraction", head + R"("integers": {"DahiliPara": 1.5}})"},
        {"beyond 32 bits", head + R"("integers": {"DahiliPara": 4294967296}})"},
        {"a text that is a number", head + R"("texts": {"plaka": 34}})"},
        {"a key too long", head + R"("integers": {")" + longKey + R"(": 1}})"},
        {"a text too long", head + R"("texts": {"plaka": ")" + longText + R"("}})"},
    }};
    for (const auto& [what, text] : files) {
        EXPECT_EQ(ImportText(text), SaveTransfer::NotASaveFile) << what;
        // Checked after each file, so a partial import shows up at the row that caused it.
        ExpectUnchanged();
    }
    EXPECT_EQ(ImportText(std::string(SavedStateFiles::kMaxFileBytes + 1, ' ')), SaveTransfer::NotASaveFile)
        << "a file larger than any saved state is not read";
    // CannotRead is for a path that gives no file to read; NotASaveFile above is for a file whose
    // content is refused.
    EXPECT_EQ(files_.Import("~/missing.json"), SaveTransfer::CannotRead);
    EXPECT_EQ(files_.Import("~"), SaveTransfer::CannotRead) << "a folder";
    EXPECT_EQ(files_.Import(""), SaveTransfer::CannotRead);
    ExpectUnchanged();
}

TEST_F(SavedStateFilesTest, APathIsAFileNameNeverACommand) {
    // If a shell ever saw this name, touch would create a file called pwned, which is why the test
    // looks for one in the working directory and in the home folder.
    const std::string name = "a;b $(touch pwned) `id` 'q'.json";
    ASSERT_EQ(files_.Export((home_.path() / name).string()), SaveTransfer::Done);
    EXPECT_TRUE(fs::is_regular_file(home_.path() / name));
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(home_.path() / "pwned"));
    // Export does not create missing folders.
    EXPECT_EQ(files_.Export("~/no/such/folder/kayit.json"), SaveTransfer::CannotWrite);
    EXPECT_EQ(files_.Export("~/"), SaveTransfer::CannotWrite) << "a folder is no file name";
    // A failed export leaves an older file whole.
    WriteFileBytes(home_.path() / "old.json", "older");
    // A folder now occupies the name old.json.partial, which makes the export fail, and old.json
    // must come through untouched.
    fs::create_directory(home_.path() / "old.json.partial");
    EXPECT_EQ(files_.Export("~/old.json"), SaveTransfer::CannotWrite);
    EXPECT_EQ(ReadFileBytes(home_.path() / "old.json"), "older");
}

TEST_F(SavedStateFilesTest, ResetKeepsOnlyTheKeysAskedFor) {
    // Joins the four values the constructor wrote and is the only one on the keep list.
    store_->WriteInt("DilAyari", 3);
    const std::array<std::string_view, 1> keep = {"DilAyari"};
    files_.Reset(keep);
    EXPECT_EQ(store_->ReadInt("DilAyari"), 3);
    // A key that was reset reads like one never written: 0 for a number and an empty text for a
    // text.
    EXPECT_EQ(store_->ReadInt("DahiliPara"), 0);
    EXPECT_EQ(store_->ReadText("plaka"), "");
    store_.reset();
    EXPECT_EQ(OpenQuiet(dir_.path())->ReadInt("GOLF5SatinAlindimi"), 0) << "the reset is on disk";
}

}  // namespace
}  // namespace cd::test

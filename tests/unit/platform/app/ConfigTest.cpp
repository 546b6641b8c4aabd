// The deployment configuration file: its values over the defaults, and every problem named, each in
// its own line, without holding up the start.
#include "platform/app/Config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "store/StoreTestSupport.h"

namespace cd::test {
namespace {

class ConfigTest : public ::testing::Test {
  protected:
    // Each call writes the same config.json, so a later text replaces the earlier one. The stream
    // is a temporary, closed at the end of its statement, so the whole text is in the file before
    // the path goes back to the caller.
    std::filesystem::path Write(const std::string& text) {
        std::filesystem::path file = dir_.path() / "config.json";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& line : lines)
            all += line + "\n";
        return all;
    }
    ScratchDir dir_;
};

// One file mixes two good values, two known keys of the wrong type and two unknown keys.
// "Social.first" differs from a known key only in its capital letter, which shows that keys are
// matched by exact case.
TEST_F(ConfigTest, KeepsGoodValuesAndNamesEveryProblemByItsFault) {
    std::vector<std::string> problems;
    const ConfigMap config = LoadConfig(Write(R"({"social.first": "https://example.org/a", "social.second": 7,
        "ads.primary.appId": null, "ads.secondary.gameId": "1234", "ads.tertiary": "x", "Social.first": "y"})"),
                                        &problems);
    EXPECT_EQ(config.at("social.first"), "https://example.org/a");
    EXPECT_EQ(config.at("ads.secondary.gameId"), "1234");
    // A known key with a bad value keeps its default and stays in the map; at() would throw if the
    // key had been dropped.
    EXPECT_EQ(config.at("social.second"), DefaultConfig().at("social.second"));
    EXPECT_EQ(config.at("ads.primary.appId"), DefaultConfig().at("ads.primary.appId"));
    // An unknown key is reported but must not enter the map.
    EXPECT_FALSE(config.count("ads.tertiary"));
    const std::string all = Joined(problems);
    // Two wrong types and two unknown keys make four lines. The exact count also proves that
    // neither good value was complained about.
    ASSERT_EQ(problems.size(), 4u) << all;
    EXPECT_NE(all.find("\"social.second\" must be a text, not number"), std::string::npos) << all;
    EXPECT_NE(all.find("\"ads.primary.appId\" must be a text, not null"), std::string::npos) << all;
    EXPECT_NE(all.find("\"ads.tertiary\" is not a known setting"), std::string::npos) << all;
    EXPECT_NE(all.find("\"Social.first\" is not a known setting"), std::string::npos) << all;
}

TEST_F(ConfigTest, AnUnusableFileGivesTheDefaultsAndOneLine) {
    // 1e400 is beyond a double's largest value, about 1.8e308, so the whole file is refused, not
    // just that key. The last text is well-formed JSON around 2 << 20 = 2,097,152 letters, so only
    // its size can be the reason for refusing it.
    const struct {
        const char* what;
        std::string text;
        const char* reported;
    } cases[] = {
        {"not JSON", "{\"social.first\": ", "not a JSON object"},
        {"an array", "[\"social.first\"]", "not a JSON object"},
        {"a number beyond a double", "{\"social.first\": 1e400}", "not a JSON object"},
        {"too large", "{\"social.first\": \"" + std::string(2 << 20, 'x') + "\"}", "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that each case counts its own lines from zero.
        std::vector<std::string> problems;
        EXPECT_EQ(LoadConfig(Write(c.text), &problems), DefaultConfig());
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_NE(problems[0].find(c.reported), std::string::npos) << problems[0];
    }
    // A missing file is no problem at all: the defaults come back and nothing is reported, unlike
    // a file that exists but cannot be used.
    std::vector<std::string> problems;
    EXPECT_EQ(LoadConfig(dir_.path() / "missing.json", &problems), DefaultConfig());
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// A FIFO in the file's place would block a plain open until some writer came; a folder cannot be read.
TEST_F(ConfigTest, AFifoOrAFolderDoesNotHoldUpTheStart) {
    const std::filesystem::path fifo = dir_.path() / "fifo.json";
    // Asserted because without the FIFO the path would merely be missing, which reports nothing
    // and would test something else.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& file : {fifo, dir_.path()}) {
        SCOPED_TRACE(file);
        std::vector<std::string> problems;
        EXPECT_EQ(LoadConfig(file, &problems), DefaultConfig());
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_NE(problems[0].find("not a regular file"), std::string::npos) << problems[0];
    }
}

}  // namespace
}  // namespace cd::test

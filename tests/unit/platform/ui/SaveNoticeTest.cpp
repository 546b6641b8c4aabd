// The save notice: nothing while all is on disk, and for each trouble a text of its own in each of the
// six languages, English for a language not chosen yet.
#include "platform/ui/SaveNotice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace cd::test {
namespace {

using Trouble = SqliteStore::Trouble;

TEST(SaveNotice, EachTroubleHasItsOwnTextInEveryLanguage) {
    std::set<std::string> texts;
    for (const Trouble trouble : {Trouble::Unsaved, Trouble::OtherGame, Trouble::NotKept}) {
        for (int language = 1; language <= 6; ++language) {
            const char* text = SaveNoticeText(trouble, language);
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(texts.insert(text).second) << "repeated: " << text;
        }
        EXPECT_STREQ(SaveNoticeText(trouble, 0), SaveNoticeText(trouble, 2));
        EXPECT_STREQ(SaveNoticeText(trouble, 7), SaveNoticeText(trouble, 2));
    }
    for (int language = 0; language <= 6; ++language)
        EXPECT_EQ(SaveNoticeText(Trouble::None, language), nullptr);
    EXPECT_NE(std::string(SaveNoticeText(Trouble::Unsaved, 1)).find("İ"), std::string::npos);
    EXPECT_NE(std::string(SaveNoticeText(Trouble::OtherGame, 3)).find("ä"), std::string::npos);
}

}  // namespace
}  // namespace cd::test

// Opening links: the opener gets the link as its one argument, untouched by any shell, and leaves
// no child behind.
#include "platform/app/DesktopOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "store/StoreTestSupport.h"

namespace cd::test {
namespace {

class DesktopOpenerTest : public ::testing::Test {
  protected:
    /// A stand-in for xdg-open that writes how many arguments it got, then each on its own line.
    std::string FakeOpener() {
        const std::filesystem::path program = dir_.path() / "fake-opener";
        std::ofstream(program)
            << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \""
            << (dir_.path() / "arguments.tmp").string() << "\"\nmv \""
            << (dir_.path() / "arguments.tmp").string() << "\" \"" << arguments().string() << "\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program.string();
    }
    std::filesystem::path arguments() const { return dir_.path() / "arguments"; }
    /// What the fake opener wrote; it runs on its own, so wait (bounded) for its file.
    std::string WrittenArguments() {
        for (int i = 0; i < 500 && !std::filesystem::exists(arguments()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return ReadFileBytes(arguments());
    }
    DesktopOpener::Report Collect() {
        return [this](std::string_view line) { reports_.emplace_back(line); };
    }

    ScratchDir dir_;
    std::vector<std::string> reports_;
};

TEST_F(DesktopOpenerTest, PassesTheLinkAsItsOneArgumentWithoutAShellAndLeavesNoChild) {
    const std::string marker = (dir_.path() / "shell-ran").string();
    const std::string link = "https://example.org/a b?x=1;touch " + marker + "&y=$(touch " + marker +
                             ")`touch " + marker + "`'\"|>" + marker;
    DesktopOpener opener(Collect(), FakeOpener());
    opener.OpenLink(link);
    // Every child of ours is reaped once OpenLink returns: the opener runs as a grandchild.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_EQ(WrittenArguments(), "1\n" + link + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_TRUE(reports_.empty());
}

TEST_F(DesktopOpenerTest, AMissingOpenerIsNamedInOneLine) {
    DesktopOpener opener(Collect(), "citydrive-no-such-opener");
    opener.OpenLink("https://example.org/");
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NE(reports_[0].find("\"citydrive-no-such-opener\" was not found"), std::string::npos)
        << reports_[0];
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

// A link without a scheme never reaches the opener: "-h" or "--manual" would be read as its options.
TEST_F(DesktopOpenerTest, ALinkWithoutASchemeStartsNothing) {
    const struct {
        const char* link;
        const char* reported;
    } cases[] = {
        {"", "empty"},
        {"-h", "\"-h\": it does not start with a scheme"},
        {"--manual", "\"--manual\": it does not start with a scheme"},
        {"-https://example.org/", "does not start with a scheme"},
        {"www.example.org/citydrive", "does not start with a scheme"},
        {":https", "does not start with a scheme"},
        {"1http://example.org/", "does not start with a scheme"},
    };
    DesktopOpener opener(Collect(), FakeOpener());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        reports_.clear();
        opener.OpenLink(c.link);
        ASSERT_EQ(reports_.size(), 1u);
        EXPECT_NE(reports_[0].find(c.reported), std::string::npos) << reports_[0];
        EXPECT_FALSE(std::filesystem::exists(arguments()));
    }
}

}  // namespace
}  // namespace cd::test

// The first scene moves on by itself only when the language picker is hidden: once, in the first
// frame, behind its loading screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/EngineFixture.h"

namespace cd::test {
namespace {

// The parameter is the picker's active flag in the scene, so each test below runs once with the
// language picker hidden and once with it shown.
class AcilisGecisiTest : public EngineFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(AcilisGecisiTest, MovesOnOnceInTheFirstFrameWhenThePickerIsHidden) {
    const bool pickerShown = GetParam();
    Load(std::string(R"({"objects": [
        {"name": "Picker", "active": )") +
         (pickerShown ? "true" : "false") + R"(},
        {"name": "Loading", "active": false},
        {"name": "Loader", "components": [{"class": "Probe", "fields": {"name": "loader"}}]},
        {"name": "Move", "components": [{"class": "AcilisGecisi", "fields": {"DilSistemi": "Picker",
          "LoadingEkrani": "Loading", "Gecis": [{"object": "Loader", "class": "Probe", "operation": "Poke"}]}}]}]})");
    // Load has already run the Create and Start phases, so a count of zero here proves that
    // neither of them makes the move.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "loader.Poke"), 0)
        << "nothing before the first frame";
    // Five frames rather than one: a move repeated in a later frame would raise the count above 1.
    Frames(5);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "loader.Poke"), pickerShown ? 0 : 1);
    // Loading is inactive in the scene file, so it can only be active here if the component
    // switched it on.
    EXPECT_EQ(Find("Loading")->activeSelf, !pickerShown);
}

INSTANTIATE_TEST_SUITE_P(Picker, AcilisGecisiTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Shown" : "Hidden");
                         });

}  // namespace
}  // namespace cd::test

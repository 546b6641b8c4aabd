// The scenes that the game's code loads by name; every other scene name is a field set in the scene.
#pragma once

#include <string_view>

namespace cd::scenes {

inline constexpr std::string_view AnaMenu = "AnaMenu";  ///< the main menu
inline constexpr std::string_view Sehir = "Sehir";      ///< the city: free drive, city and parking missions
inline constexpr std::string_view TestAlani = "TestAlani";  ///< the test area: free drive

}  // namespace cd::scenes

// Opens the main menu's links to the game's social pages in the desktop's browser. Only web links
// (http and https) are opened: the links come from the configuration file, and a file: or other
// scheme there must not make the game open local files or programs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Backends.h"

namespace cd {

class DesktopLinks : public DesktopBackend {
  public:
    explicit DesktopLinks(std::function<void(std::string_view)> report) : report_(std::move(report)) {}
    void OpenLink(std::string_view url) override;

  private:
    std::function<void(std::string_view)> report_;
};

/// Whether `url` is a web link the game may hand to the browser.
bool IsWebLink(std::string_view url);

}  // namespace cd

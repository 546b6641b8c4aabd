// Opens links outside the game with the desktop's opener (xdg-open). The opener is started with fork
// and execvp and gets the link as its one argument, never through a shell, so no character of a link
// (from the configuration file) can change what runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Backends.h"

namespace cd {

class DesktopOpener : public DesktopBackend {
  public:
    using Report = std::function<void(std::string_view)>;

    /// `program` is looked up in PATH; `report` gets one line when a link cannot be opened.
    explicit DesktopOpener(Report report, std::string program = "xdg-open");

    /// Returns as soon as the opener runs (or failed to start); it is never left as a zombie.
    void OpenLink(std::string_view url) override;

  private:
    Report report_;
    std::string program_;
};

}  // namespace cd

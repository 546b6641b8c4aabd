// The desktop of script runs: a link is not opened but written to the log as "link: URL", so that a
// script can check which link a button opens and no browser starts while tests run.
#pragma once

#include <string>

#include "core/Log.h"
#include "engine/Backends.h"

namespace cd {

class RecordingDesktop : public DesktopBackend {
  public:
    void OpenLink(std::string_view url) override { Log("link: " + std::string(url)); }
};

}  // namespace cd

// Scene loading. Names are looked up in the scene list (scenes/scenes.json); a name is never a path.
#pragma once

#include <memory>
#include <string_view>

namespace cd {

/// Loads the scene of that name after the requesting operation has returned (at the end of the
/// current frame). A name not in the scene list is refused with a log message; the scene stays.
void LoadScene(std::string_view name);

/// A load started in the background by scene-list position.
class BackgroundLoad {
  public:
    virtual ~BackgroundLoad() = default;
    /// 0 to 1, updated once per frame while the load runs.
    virtual float progress() const = 0;
    /// True once the load has ended: the scene replaced the current one, or it was refused.
    virtual bool isDone() const = 0;
};

/// Starts loading the scene at `position` of the scene list in the background; when it is ready it
/// replaces the current scene at the end of a frame. A position outside the list is refused at once:
/// the returned load is done and nothing else happens.
std::shared_ptr<BackgroundLoad> LoadSceneInBackground(int position);

}  // namespace cd

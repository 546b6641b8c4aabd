// The window itself: the SDL2 window with its OpenGL ES 3.0 context, Dear ImGui on it, and the steps
// of a frame that the main loop calls in the runtime's order: PumpEvents and Interact (input and
// platform events) before the game's frame, Render after it, then Swap.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/ads/AdOverlay.h"
#include "platform/app/GameHost.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/InterfaceLayer.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiScreen.h"
#include "platform/window/SdlInput.h"

namespace cd {

class GameWindow {
  public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Opens the window at `size`; without a display `error` says so in one line. Textures come from
    /// the generated and the source assets of `paths`.
    bool Open(glm::ivec2 size, const Runtime::Paths& paths, std::string* error);

    /// The frame's events (the store is flushed when the game goes to the background or loses the
    /// focus); false when the window was closed.
    bool PumpEvents(GameHost& game);
    /// Starts the interface's frame, its fonts rebuilt first when the window's scale changed.
    void BeginUi();
    /// Clicks, keys and taps, before the game's frame.
    void Interact(GameHost& game);
    /// The 3D view, then the interface over it; the counts go to FrameDrawStats(). Without `view`
    /// the interface lies over the horizon's colour alone: a start's first picture, which then needs
    /// none of the 3D view's shaders made.
    void Render(GameHost& game, bool view = true);
    /// The window's pixels as a PNG.
    bool Screenshot(const std::filesystem::path& file, std::string* error);
    void Swap() { SDL_GL_SwapWindow(window_); }

    /// The debug view with the routes' guides; F3 toggles it.
    void ShowGuides(bool show) { renderer_->ShowGuides(show); }

    SdlInput& input() { return *input_; }
    UiScreen& ui() { return *ui_; }
    SDL_Window* sdl() const { return window_; }

  private:
    void Tap(GameHost& game, glm::vec2 pixel);
    /// F12's picture of the frame just drawn, into the pictures folder, and the note that tells where.
    void TakePlayersScreenshot(GameHost& game);

    static constexpr Uint32 kNoteMilliseconds = 3500;
    bool screenshotWanted_ = false;
    std::string note_;
    Uint32 noteUntil_ = 0;  ///< SDL ticks until which the note shows

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool imgui_ = false;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<UiScreen> ui_;
    std::unique_ptr<InterfaceLayer> interface_;
    std::unique_ptr<SdlInput> input_;
    UiFonts fonts_;
    AdOverlay adOverlay_;
};

}  // namespace cd

/*
 * Owns the SDL window, its OpenGL ES context, ImGui and the drawing and input objects built on
 * them. Open must succeed before anything else is called. In a frame, PumpEvents gathers input,
 * BeginUi starts the ImGui frame, Interact passes clicks to the ad, the interface or the scene,
 * and Render draws it all. A screenshot key only sets a flag in PumpEvents; Render takes the
 * picture at its end.
 */
#include "platform/window/GameWindow.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/SavedKeys.h"
#include "platform/app/UserFolders.h"
#include "platform/render/Gl.h"
#include "platform/render/PngFile.h"
#include "platform/render/WindowPixels.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/SaveNotice.h"
#include "platform/ui/ScreenNote.h"
#include "platform/ui/ScreenshotNote.h"

namespace cd {

// Tears down in reverse of Open: what uses the textures before the textures, everything holding
// OpenGL objects before the context, the context before the window. The checks let it follow an
// Open that failed half way.
GameWindow::~GameWindow() {
    ui_.reset();
    interface_.reset();
    renderer_.reset();
    textures_.reset();
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    input_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// On failure it returns false with `error` filled and leaves what was already made to the
// destructor.
bool GameWindow::Open(glm::ivec2 size, const Runtime::Paths& paths, std::string* error) {
    // Without a display SDL would fall back to drawing offscreen, unseen; the player should hear so.
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    const bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    const char* driver = ok ? SDL_GetCurrentVideoDriver() : nullptr;
    // An offscreen or dummy driver is accepted only when SDL_VIDEODRIVER was set, that is, when
    // someone asked for it.
    if (!ok || !driver ||
        (!driverChosen && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))) {
        *error =
            "citydrive: no display to open the window on; run `citydrive --headless` for the game without "
            "one, "
            "or `xvfb-run citydrive ...` for a virtual display";
        return false;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window_ = SDL_CreateWindow("CityDrive", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        *error = std::string("citydrive: the window could not be opened: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 480, 270);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        *error = std::string("citydrive: no OpenGL ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The frame pacer holds the frame rate; waiting for the display's refresh would cap it below 150.
    SDL_GL_SetSwapInterval(0);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Null names keep ImGui from writing its settings and log files into the working directory.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(window_, context_);
    ImGui_ImplOpenGL3_Init("#version 300 es");
    // Set before the steps below that can fail, so the destructor shuts ImGui down after those
    // failures too, and leaves it alone after earlier ones.
    imgui_ = true;

    const auto report = [](std::string_view line) {
        SDL_Log("%.*s", static_cast<int>(line.size()), line.data());
    };
    // Made before the renderer and the interface screen, which are both built on this cache.
    textures_ = std::make_unique<TextureCache>(
        std::vector{paths.generated / "textures", paths.assets / "textures"}, report);
    renderer_ = std::make_unique<SceneRenderer>(*textures_, paths.assets / "models", report);
    if (!renderer_->Init(error)) {
        *error = "citydrive: the renderer did not start: " + *error;
        return false;
    }
    ui_ = std::make_unique<UiScreen>(*textures_);
    interface_ = std::make_unique<InterfaceLayer>();
    if (!interface_->Init(error)) {
        *error = "citydrive: the interface did not start: " + *error;
        return false;
    }
    input_ = std::make_unique<SdlInput>();
    SDL_StopTextInput();
    return true;
}

// Empties the whole queue even after a quit event, and returns false if there was one. BeginFrame
// comes first, so that the events handled here belong to the new frame.
bool GameWindow::PumpEvents(GameHost& game) {
    input_->BeginFrame();
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        // Escape is the interface's "back"; given to ImGui too it would also undo a field's typing.
        const bool escape = (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym == SDLK_ESCAPE;
        if (!escape) ImGui_ImplSDL2_ProcessEvent(&e);
        input_->Handle(e);
        if (e.type == SDL_QUIT) open = false;
        // Key repeats are ignored here and for the keys below; a held key would otherwise flip
        // full screen back and forth.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
            const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F12 && !e.key.repeat)
            screenshotWanted_ = true;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3 && !e.key.repeat)
            renderer_->ShowGuides(!renderer_->guidesShown());
        const bool window = e.type == SDL_WINDOWEVENT;
        if (e.type == SDL_APP_WILLENTERBACKGROUND || (window && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
            game.FocusChanged(false);
        if (e.type == SDL_APP_DIDENTERFOREGROUND ||
            (window && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED))
            game.FocusChanged(true);
    }
    return open;
}

// Must come before any ImGui drawing in the frame. A failed font build is logged and the frame
// goes on; an unsuccessful build with no error text passes silently.
void GameWindow::BeginUi() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    std::string error;
    if (fonts_.Build(UiScale(glm::vec2(static_cast<float>(w), static_cast<float>(h))), &error)) {
        ImGuiStyle& style = ImGui::GetStyle();
        // The style restarts from its defaults because ScaleAllSizes multiplies the current sizes:
        // scales of 2 and then 1.5 would otherwise leave them three times as large.
        style = ImGuiStyle();
        ImGui::StyleColorsDark(&style);
        style.ScaleAllSizes(fonts_.scale());
        // The texture on the graphics card still holds the old glyphs, so it is rebuilt before the
        // new frame begins.
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
        interface_->Invalidate();
    } else if (!error.empty()) {
        SDL_Log("%s", error.c_str());
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

// Offers the input to the ad first, then to the interface; only a tap that the interface reports
// as on the view reaches the scene.
void GameWindow::Interact(GameHost& game) {
    if (!game.running()) return;
    // An ad over the screen takes every click and the back key until it is closed.
    if (game.ads() && adOverlay_.Interact(*game.ads(), CurrentInput().screen, input_->commands().cancel))
        return;
    Scene* scene = game.runtime().scene();
    const UiScreen::Pointer pointer = ui_->Interact(scene, CurrentInput().screen, input_->commands());
    if (pointer.tapOnView) Tap(game, pointer.at);
    // The click or tap may have stopped the game or changed the scene, so both are asked for again
    // rather than using `scene`.
    if (game.running() && game.runtime().scene()) game.runtime().scene()->FlushDestroys();
}

void GameWindow::Tap(GameHost& game, glm::vec2 pixel) {
    Runtime& rt = game.runtime();
    Scene* scene = rt.scene();
    if (!scene || !rt.physics) return;
    const RenderViews& views = renderer_->views();
    const RenderView* view = &views.main;
    // Insets are searched from last to first, so where two overlap the later one takes the tap;
    // outside them all it belongs to the main view.
    for (auto it = views.insets.rbegin(); it != views.insets.rend(); ++it) {
        if (it->pixels.Contains(pixel)) {
            view = &*it;
            break;
        }
    }
    glm::vec3 origin, direction;
    PixelRay(*view, pixel, &origin, &direction);
    // The ray ends at the view's far clip distance, so objects beyond what that view can draw
    // cannot be tapped.
    if (ObjectNode* hit = rt.physics->Pick(*scene, origin, direction, view->farClip)) scene->SendTap(hit);
}

// With no game running the scene is null and quality is 3. With `view` false only a backdrop is
// drawn, but the interface still goes over it.
void GameWindow::Render(GameHost& game, bool view) {
    FrameDrawStats() = {};
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    const Scene* scene = game.running() ? game.runtime().scene() : nullptr;
    const int quality = game.running() ? game.runtime().qualityLevel : 3;
    if (view)
        renderer_->Draw(scene, glm::ivec2(w, h), quality);
    else
        renderer_->DrawBackdrop(glm::ivec2(w, h));
    ui_->Draw(game.running() ? game.runtime().scene() : nullptr, CurrentInput().screen, fonts_);
    if (game.ads()) adOverlay_.Draw(*game.ads(), CurrentInput().screen, fonts_);
    if (const SqliteStore* store = game.store())
        DrawSaveNotice(store->trouble(), store->ReadInt(keys::DilAyari), CurrentInput().screen, fonts_);
    if (SDL_GetTicks() < noteUntil_)
        DrawScreenNote(note_.c_str(), NoteEdge::Bottom, IM_COL32(20, 24, 34, 225), CurrentInput().screen,
                       fonts_);
    // Render closes ImGui's draw lists; nothing added for this frame after it would be shown.
    ImGui::Render();
    interface_->Draw(*ImGui::GetDrawData());
    // Taken after the interface is drawn, so the picture includes it. The note it sets first
    // appears in the next frame, and so is not in its own picture.
    if (screenshotWanted_) TakePlayersScreenshot(game);
}

void GameWindow::TakePlayersScreenshot(GameHost& game) {
    screenshotWanted_ = false;
    const std::filesystem::path folder = PicturesDir();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "citydrive-%Y%m%d-%H%M%S", &local);
    std::filesystem::path file = folder / (std::string(stamp) + ".png");
    // Names are exact to the second, so a second shot within it gets "-2", the next "-3"; the
    // search stops at "-99".
    for (int n = 2; std::filesystem::exists(file) && n < 100; ++n)
        file = folder / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    std::error_code made;
    // A folder that cannot be made is not reported here: writing the file then fails and gives the
    // reason.
    std::filesystem::create_directories(folder, made);
    std::string error;
    const bool written = Screenshot(file, &error);
    game.Report(written ? "screenshot: " + file.string() : "screenshot: not written: " + error);
    const int language = game.store() ? game.store()->ReadInt(keys::DilAyari) : 0;
    // An empty path tells the note that the picture was not written.
    note_ = ScreenshotNoteText(written ? file.string() : std::string(), language);
    noteUntil_ = SDL_GetTicks() + kNoteMilliseconds;
}

bool GameWindow::Screenshot(const std::filesystem::path& file, std::string* error) {
    int w = 0, h = 0;
    // The size is in drawable pixels, which can differ from the window's own units on a scaled
    // display.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return WritePng(file, ReadWindowPixels({w, h}), error);
}

}  // namespace cd

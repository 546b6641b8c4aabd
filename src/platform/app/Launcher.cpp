/*
 * Turns the command line into a HostOptions, plays the game in the way asked for and returns the
 * exit status. Parsing and the conflict check come first, then the content and save folders are
 * chosen, and Play runs the window, a headless script or headless frames. The audio, link and
 * driving backends live on the stack of RunCityDrive and the host holds plain pointers to them, so
 * the game must end inside Play. A temporary save folder is removed only after that.
 */
#include "platform/app/Launcher.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "core/Log.h"
#include "platform/app/Config.h"
#include "platform/app/ContentFinder.h"
#include "platform/app/DesktopOpener.h"
#include "platform/app/GameHost.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/headless/HeadlessPlayer.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingDesktop.h"
#include "platform/vehicle/DrivingPlatform.h"
#include "platform/window/WindowApp.h"

namespace cd {

namespace {

// An empty text means the option was not given, so --script "" counts as no script.
struct Options {
    bool headless = false;
    bool help = false;
    bool guides = false;
    bool version = false;
    std::string script;
    std::string gamepadScript;
    std::string saveDir;
    std::string config;
    std::string content;
    std::string screenshot;
    // -1 marks a missing --frames, since 0 is a count the player may ask for.
    long frames = -1;
    int width = 1280, height = 720;
};

// This text is not built from the tables below: a new option needs a line here as well as its row
// there.
const char* kUsage =
    "usage: citydrive [--help] [--version] [--headless] [--script FILE] [--gamepad-script FILE]\n"
    "                 [--save-dir DIR] [--frames N] [--screenshot FILE] [--size WxH] [--config FILE]\n"
    "                 [--content DIR] [--guides]\n"
    "  -h, --help         print this text and quit\n"
    "  --version          print the version and the folder of the game's scenes and assets, and quit\n"
    "  --headless         run without window or sound; log lines are printed as \"log: TEXT\"\n"
    "  --script FILE      run an automation script (docs/automation.md); exit 0 passed, 1 failed, 2 error\n"
    "  --gamepad-script FILE  play the game in the window with a virtual gamepad moved by FILE, one frame\n"
    "                     of 1/60 s at a time, then quit (docs/automation.md)\n"
    "  --save-dir DIR     the saved state's directory (default $XDG_DATA_HOME/citydrive; scripts use a\n"
    "                     fresh temporary one unless this is given)\n"
    "  --frames N         run N frames of 1/60 s, then quit (headless default 600; with --screenshot 60)\n"
    "  --screenshot FILE  write a PNG of the last frame, or of the end of the script, and quit (needs the\n"
    "                     window; the saved state is a fresh temporary one unless --save-dir is given)\n"
    "  --size WxH         the window's size in pixels (default 1280x720)\n"
    "  --config FILE      deployment configuration (default $XDG_CONFIG_HOME/citydrive/config.json)\n"
    "  --content DIR      the folder holding scenes/ and assets/ (default: the installed game's, or the\n"
    "                     source tree for the program in its build folder)\n"
    "  --guides           start in the debug view that draws the routes of traffic and pedestrians (F3\n"
    "                     toggles it in the window)\n"
    "exit status: 0 the game ended normally, or every expectation of a script held; 1 the game could not\n"
    "  start (no display, no OpenGL ES 3.0, no scenes, a refused first scene) or a script's expectation\n"
    "  failed; 2 a wrong command line, or a script or gamepad script that cannot run (its line named)\n";

// The pointer to member lets one loop set whichever field the row names, and lets --help and -h
// share one.
struct FlagOption {
    const char* name;
    bool Options::*into;
};
constexpr FlagOption kFlags[] = {
    {"--help", &Options::help},         {"-h", &Options::help},         {"--version", &Options::version},
    {"--headless", &Options::headless}, {"--guides", &Options::guides},
};

struct TextOption {
    const char* name;
    std::string Options::*into;
};
constexpr TextOption kTexts[] = {
    {"--script", &Options::script},    {"--gamepad-script", &Options::gamepadScript},
    {"--save-dir", &Options::saveDir}, {"--config", &Options::config},
    {"--content", &Options::content},  {"--screenshot", &Options::screenshot},
};

// Both numbers must be there: "1280" alone reads one and is refused. So is "1280x100", as 100 is
// under the least height of 120. The fields may already have changed when this returns false; the
// caller then quits.
bool ParseSize(const std::string& size, Options* o) {
    if (std::sscanf(size.c_str(), "%dx%d", &o->width, &o->height) != 2) return false;
    return o->width >= 160 && o->height >= 120 && o->width <= 16384 && o->height <= 16384;
}

// "60" is read to its end and accepted; "60x" stops at the x, and "-5" is a number but below 0, so
// both are refused.
bool ParseFrames(const std::string& n, Options* o) {
    char* end = nullptr;
    o->frames = std::strtol(n.c_str(), &end, 10);
    return end && !*end && o->frames >= 0;
}

/// One option at argv[*i], with its value if it takes one (*i then moves past it).
bool ParseOption(int argc, char** argv, int* i, Options* o) {
    const std::string a = argv[*i];
    // Flags are looked up before a value is asked for, so one may stand last on the command line.
    for (const FlagOption& flag : kFlags) {
        if (a == flag.name) {
            o->*flag.into = true;
            return true;
        }
    }
    // A last argument that is not a flag is either unknown or lacks its value; both are refused
    // alike.
    if (*i + 1 >= argc) return false;
    // The value is taken as it stands, even with leading dashes: "--script --headless" names a
    // script file called --headless.
    const std::string value = argv[++*i];
    for (const TextOption& text : kTexts) {
        if (a == text.name) {
            // Giving an option twice keeps the later value.
            o->*text.into = value;
            return true;
        }
    }
    if (a == "--size") return ParseSize(value, o);
    if (a == "--frames") return ParseFrames(value, o);
    return false;
}

bool Parse(int argc, char** argv, Options* o) {
    // Starts at 1 to skip the program's name. ParseOption moves i past a value: in "--frames 60
    // --guides" the loop sees i = 1 and then i = 3.
    for (int i = 1; i < argc; ++i) {
        if (!ParseOption(argc, argv, &i, o)) return false;
    }
    return true;
}

/// What is wrong with a combination of options, or nullptr.
const char* ConflictOf(const Options& o) {
    // The first conflict found is the one reported. --screenshot with a script in the window is no
    // conflict: the picture is then of the script's end.
    if (o.headless && !o.screenshot.empty())
        return "citydrive: --screenshot needs the window; leave out --headless\n";
    if (o.headless && !o.gamepadScript.empty())
        return "citydrive: --gamepad-script needs the window; leave out --headless\n";
    if (!o.script.empty() && !o.gamepadScript.empty())
        return "citydrive: --script and --gamepad-script each play the game; give one of them\n";
    return nullptr;
}

std::filesystem::path MakeTemporaryDir() {
    // mkdtemp overwrites the six X in place, so it needs a writable string, and creates the folder
    // for this user alone. An empty path tells the caller it failed.
    std::string pattern = (std::filesystem::temp_directory_path() / "citydrive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

/// The folders of scenes and assets: --content's, or the ones found for this program.
bool ChooseContent(const Options& o, const std::optional<Runtime::Paths>& found, const std::string& error,
                   HostOptions* host) {
    // --content comes first, so a failed search matters only without it. The folder is not
    // examined here; one without scenes shows up when the game starts.
    if (!o.content.empty()) {
        // Generated sounds and textures stay the program's own unless it has none.
        const std::filesystem::path content = o.content;
        host->paths = {content / "scenes", content / "assets", found ? found->generated : content / "assets"};
    } else if (found) {
        host->paths = *found;
    } else {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}

/// The saved state's folder: --save-dir's, a fresh temporary one for scripts and screenshots (returned, to
/// be removed at the end), or the player's own.
bool ChooseSaveDir(const Options& o, bool automated, HostOptions* host, std::filesystem::path* temporary) {
    if (!o.saveDir.empty()) {
        // The temporary path stays empty here, and that is what keeps RunCityDrive from deleting a
        // folder the player named.
        host->saveDir = o.saveDir;
    } else if (automated || !o.screenshot.empty()) {
        *temporary = MakeTemporaryDir();
        if (temporary->empty()) {
            std::fputs("citydrive: cannot make a temporary directory for the script's saved state\n", stderr);
            return false;
        }
        host->saveDir = *temporary;
    } else {
        host->saveDir = DefaultDataDir();
    }
    return true;
}

/// Runs the game the way the options ask: in the window, a headless script, or headless frames.
int Play(const Options& o, bool automated, HostOptions& host, RecordingAudio& audio) {
    if (!o.headless) {
        WindowOptions window;
        window.size = {o.width, o.height};
        window.screenshot = o.screenshot;
        // A given --frames wins. Otherwise a plain screenshot gets 60 frames, while a script or
        // gamepad script gets -1 because its own end decides when to stop.
        window.frames = o.frames >= 0 ? o.frames : (o.screenshot.empty() || automated ? -1 : 60);
        window.script = o.script;
        window.gamepadScript = o.gamepadScript;
        window.guides = o.guides;
        return RunWindowed(host, window, std::cout);
    }
    // The headless player's frames are simulated time and run as fast as they can: a load in the
    // background must not depend on how fast that is.
    host.deterministic = true;
    // The host options are copied here, so they must be complete by now. The game is destroyed on
    // leaving this function, which closes the store before the temporary folder is removed.
    GameHost game(host);
    if (!o.script.empty()) {
        ScriptRunner runner(game, &audio, std::cout);
        // A headless script sets its own length, so --frames has no effect on it.
        return runner.RunFile(o.script);
    }
    return RunHeadless(game, o.frames < 0 ? 600 : o.frames, std::cout);
}

}  // namespace

int RunCityDrive(int argc, char** argv) {
    Options o;
    // A bad option wins over --help: "--help --bogus" prints the usage as an error and returns 2.
    if (!Parse(argc, argv, &o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (o.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (const char* conflict = ConflictOf(o)) {
        std::fputs(conflict, stderr);
        return 2;
    }
    // True for both kinds of script; it decides the save folder, where exported files go and
    // whether links are really opened.
    const bool automated = !o.script.empty() || !o.gamepadScript.empty();

    std::string error;
    // A failed search is not yet an error: --version still prints "not found" and returns 0, and
    // --content can stand in for it.
    const std::optional<Runtime::Paths> found = FindContent(ThisProgramsContentSearch(), &error);
    if (o.version) {
        std::printf("citydrive %s\nscenes and assets: %s\n", CITYDRIVE_VERSION,
                    found ? found->scenes.parent_path().c_str() : "not found");
        return 0;
    }
    HostOptions host;
    if (!ChooseContent(o, found, error, &host)) return 1;
    host.configFile = o.config.empty() ? DefaultConfigFile() : std::filesystem::path(o.config);
    std::filesystem::path temporary;
    // No temporary folder gives status 2, as for a script that cannot run, while missing content
    // above gives 1.
    if (!ChooseSaveDir(o, automated, &host, &temporary)) return 2;

    // A script's files (an exported saved state) stay in its own folder; a player's go home.
    const char* home = std::getenv("HOME");
    // The || terms are settled before the ?:. With HOME=/home/me a normal game gets /home/me,
    // while a script run with --save-dir /tmp/s gets /tmp/s, and so does a game without HOME that
    // was given that folder.
    host.filesHome =
        automated || !temporary.empty() || !home || !*home ? host.saveDir : std::filesystem::path(home);

    RecordingAudio audio;
    host.audio = &audio;
    // Scripts record the links they open instead of starting a browser.
    DesktopOpener opener([](std::string_view line) { Log(line); });
    RecordingDesktop recorder;
    // The cast gives both branches one type; pointers to two different derived classes have none
    // in common.
    host.desktop = automated ? static_cast<DesktopBackend*>(&recorder) : &opener;
    DrivingPlatform driving;
    host.physics = &driving.physics;
    host.vehicle = &driving.vehicles;
    const int code = Play(o, automated, host, audio);
    // Empty unless ChooseSaveDir made the folder. A failed removal is ignored, so the status stays
    // that of the game or script.
    if (!temporary.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temporary, ec);
    }
    return code;
}

}  // namespace cd

/*
 * Plays the game in a plain loop of fixed steps and reports to a stream. The loop ends at the
 * frame count, at a quit requested by the game or at a signal, and all three go on to the same
 * closing report and Quit. Only a failed start returns early, with 1.
 */
#include "platform/headless/HeadlessPlayer.h"

#include <csignal>

#include "engine/Runtime.h"
#include "platform/app/GameHost.h"

namespace cd {

namespace {

volatile std::sig_atomic_t g_stop = 0;

void Stop(int) {
    // Only sets the flag. The loop reads it between frames, so the frame under way finishes and
    // the report is still printed.
    g_stop = 1;
}

const char* WidgetName(WidgetType type) {
    switch (type) {
        case WidgetType::Panel:
            return "panel";
        case WidgetType::Label:
            return "label";
        case WidgetType::Button:
            return "button";
        case WidgetType::Input:
            return "input";
        case WidgetType::Slider:
            return "slider";
        case WidgetType::Image:
            return "image";
        case WidgetType::Gauge:
            return "gauge";
    }
    return "widget";
}

/// The visible widgets, indented by depth: a text picture of the screen.
void PrintScreen(const ObjectNode* node, int depth, std::ostream& out) {
    // An inactive object hides its whole subtree, so its children are not visited.
    if (!node->activeInHierarchy) return;
    int childDepth = depth;
    if (node->widget) {
        out << std::string(static_cast<size_t>(depth) * 2, ' ') << WidgetName(node->widget->type) << " "
            << node->name;
        if (!node->widget->text.empty()) out << ": \"" << node->widget->text << "\"";
        out << "\n";
        // Only a widget adds a level: a label below a plain object is indented as if it stood in
        // that object's place.
        childDepth = depth + 1;
    }
    for (const ObjectNode* child : node->children)
        PrintScreen(child, childDepth, out);
}

}  // namespace

int RunHeadless(GameHost& game, long frames, std::ostream& out) {
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    std::string error;
    if (!game.Start(&error)) {
        out << "citydrive: the game did not start: " << error << "\n";
        return 1;
    }
    out << "scene " << game.runtime().scene()->name() << "\n";
    std::string shown = game.runtime().scene()->name();
    long frame = 0;
    for (; frame < frames && !g_stop && !game.runtime().quitRequested; ++frame) {
        game.Frame(1.0f / 60.0f);
        // Names are compared, so loading the same scene again prints nothing.
        if (game.runtime().scene() && game.runtime().scene()->name() != shown) {
            shown = game.runtime().scene()->name();
            out << "scene " << shown << " (frame " << frame + 1 << ")\n";
        }
    }
    out << "after " << frame << " frames (" << frame / 60.0 << " s) the screen shows, in scene " << shown
        << ":\n";
    if (game.runtime().scene()) {
        for (const ObjectNode* root : game.runtime().scene()->roots())
            PrintScreen(root, 1, out);
    }
    // Comes after the printing, which still walks the scene's objects.
    game.Quit();
    return 0;
}

}  // namespace cd

/*
 * Writes an object to the session's output as indented text, from its flags and world transform
 * down to each component's fields and routines. Parts that do not apply, such as a tag or widget
 * text, are left out.
 */
#include "engine/ComponentAccess.h"
#include "engine/FieldValues.h"
#include "engine/TransformMath.h"
#include "platform/automation/ScriptCommands.h"

namespace cd {

void DumpObject(ScriptSession& session, ObjectNode* node) {
    std::ostream& out = session.out();
    out << "@" << Scene::PathOf(node) << (node->tag.empty() ? "" : " tag " + Quoted(node->tag)) << " active "
        << (node->activeSelf ? "true" : "false") << " visible "
        << (node->activeInHierarchy ? "true" : "false") << (node->doomed ? " destroyed" : "") << "\n";
    out << "  position " << VecText(WorldPosition(node)) << " rotation "
        << VecText(EulerFromQuat(WorldRotation(node))) << "\n";
    if (node->widget) out << "  text " << Quoted(node->widget->text) << "\n";
    for (Component* c : node->components) {
        const ClassInfo& info = *engine::StateOf(*c).info;
        out << "  " << info.name << (c->enabled() ? "" : " (disabled)") << "\n";
        // Fields come from the class description, so one added there is printed without a change
        // here.
        for (const FieldInfo& f : info.fields)
            out << "    " << f.name << " = " << ValueText(ReadField(*c, f)) << "\n";
        for (const std::string& r : session.CurrentScene().RoutineNames(*c))
            out << "    routine " << r << "\n";
    }
}

}  // namespace cd

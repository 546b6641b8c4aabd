// The core/ interfaces, implemented over the runtime and the loaded scene.
#include "core/App.h"
#include "core/Audio.h"
#include "core/Component.h"
#include "core/ComponentClass.h"
#include "core/Log.h"
#include "core/Physics.h"
#include "core/Render.h"
#include "core/Routine.h"
#include "core/SceneObject.h"
#include "core/Scenes.h"
#include "core/Time.h"
#include "core/Ui.h"
#include "engine/AssetCatalog.h"
#include "engine/ComponentAccess.h"
#include "engine/Runtime.h"
#include "engine/TransformMath.h"

namespace cd {

namespace {

// The text getters return references, so an empty handle needs a string that outlives the call.
const std::string kEmpty;

Runtime& rt() {
    return Runtime::Current();
}

// Called after the new transform is written, so a backend that reads the node finds its new place.
// Without a current runtime or a physics backend the move is still made, and nobody is told.
void NotifyMoved(ObjectNode* node) {
    if (Runtime::HasCurrent() && rt().physics) rt().physics->ObjectMoved(*node);
}

}  // namespace

// ---- SceneObject ------------------------------------------------------------------------------------

const std::string& SceneObject::name() const {
    return node_ ? node_->name : kEmpty;
}
const std::string& SceneObject::tag() const {
    return node_ ? node_->tag : kEmpty;
}
bool SceneObject::HasTag(std::string_view tag) const {
    return node_ && node_->tag == tag;
}
void SceneObject::SetActive(bool active) const {
    if (node_) node_->scene->SetActive(node_, active);
}
bool SceneObject::activeSelf() const {
    return node_ && node_->activeSelf;
}
bool SceneObject::activeInHierarchy() const {
    return node_ && node_->activeInHierarchy;
}
// An empty handle answers false here: it never had an object that could be destroyed.
bool SceneObject::destroyed() const {
    return node_ && node_->doomed;
}

Vec3 SceneObject::position() const {
    return node_ ? WorldPosition(node_) : Vec3(0.0f);
}
void SceneObject::SetPosition(Vec3 world) const {
    if (!node_) return;
    SetWorldPosition(node_, world);
    NotifyMoved(node_);
}
Quat SceneObject::rotation() const {
    return node_ ? WorldRotation(node_) : Quat(1, 0, 0, 0);
}
void SceneObject::SetRotation(Quat world) const {
    if (!node_) return;
    SetWorldRotation(node_, world);
    NotifyMoved(node_);
}
Vec3 SceneObject::eulerAngles() const {
    return EulerFromQuat(rotation());
}
// Goes through SetRotation, so physics is told of this change as well.
void SceneObject::SetEulerAngles(Vec3 degrees) const {
    SetRotation(QuatFromEuler(degrees));
}

SceneObject SceneObject::parent() const {
    return SceneObject(node_ ? node_->parent : nullptr);
}
int SceneObject::childCount() const {
    return node_ ? static_cast<int>(node_->children.size()) : 0;
}
SceneObject SceneObject::child(int index) const {
    // An index below 0 or past the end gives an empty handle; with three children, 0 to 2 are
    // valid.
    if (!node_ || index < 0 || index >= childCount()) return SceneObject();
    return SceneObject(node_->children[index]);
}
std::string SceneObject::path() const {
    return node_ ? Scene::PathOf(node_) : std::string();
}

Component* SceneObject::GetComponentByClass(std::string_view className) const {
    if (!node_) return nullptr;
    // Compares names in the order the components are listed, so with two of one class the first is
    // returned.
    for (Component* c : node_->components) {
        if (c->className() == className) return c;
    }
    return nullptr;
}
int SceneObject::componentCount() const {
    return node_ ? static_cast<int>(node_->components.size()) : 0;
}
Component* SceneObject::component(int index) const {
    return node_ && index >= 0 && index < componentCount() ? node_->components[index] : nullptr;
}

// This and the five getters below wrap the node without looking at what it carries. Whether the
// part exists is tested by the returned handle when it is used, so asking for a missing one is
// allowed.
TextLabel SceneObject::label() const {
    return TextLabel(node_);
}
Slider SceneObject::slider() const {
    return Slider(node_);
}
AudioPlayer SceneObject::audio() const {
    return AudioPlayer(node_);
}
MeshRenderer SceneObject::renderer() const {
    return MeshRenderer(node_);
}
Camera SceneObject::camera() const {
    return Camera(node_);
}
RigidBody SceneObject::body() const {
    return RigidBody(node_);
}

void Destroy(SceneObject object) {
    // The scene that owns the node carries out the removal; an empty handle does nothing.
    if (object.node()) object.node()->scene->Destroy(object.node());
}

// ---- Component --------------------------------------------------------------------------------------

void Component::SetEnabled(bool enabled) {
    // A component not yet on an object has no scene to go through, so only the flag is stored.
    // Once attached, the scene makes the change.
    if (state_.object) {
        state_.object->scene->SetEnabled(*this, enabled);
    } else {
        state_.enabled = enabled;
    }
}
bool Component::isActiveAndEnabled() const {
    // The component's own flag is not enough: it must sit on an object, and that object must be
    // receiving.
    return state_.enabled && state_.object && state_.object->receiving;
}
std::string_view Component::className() const {
    return state_.info ? std::string_view(state_.info->name) : "";
}
void Component::StartRoutine(Routine routine, std::string_view name) {
    // Release hands the coroutine over to this function, which from here on must either destroy it
    // or pass it on.
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    if (!state_.object) {
        // Without an object there is no scene to adopt the coroutine, so it is destroyed here and
        // would otherwise leak.
        handle.destroy();
        return;
    }
    state_.object->scene->AdoptRoutine(*this, handle, name);
}

// ---- Routines ---------------------------------------------------------------------------------------

void WaitSeconds::await_suspend(Routine::Handle handle) const {
    // Leaves the condition for resuming in the coroutine's promise. The delay counts in game time:
    // at 12.5 with 2 seconds, resumeAt is 14.5. The frame of the suspension is noted too.
    auto& p = handle.promise();
    p.wait = Routine::promise_type::Wait::Seconds;
    p.resumeAt = rt().gameTime() + seconds;
    p.waitFrame = rt().frame();
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    auto& p = handle.promise();
    p.wait = Routine::promise_type::Wait::Frame;
    // Records the frame in which the wait began, the mark from which a later frame can be told.
    p.waitFrame = rt().frame();
}

// ---- Time, scenes, app --------------------------------------------------------------------------------

double GameTime() {
    return rt().gameTime();
}
float DeltaTime() {
    return rt().deltaTime();
}
float UnscaledDeltaTime() {
    return rt().unscaledDeltaTime();
}
float TimeScale() {
    return rt().timeScale;
}
void SetTimeScale(float scale) {
    rt().timeScale = scale;
}

void LoadScene(std::string_view name) {
    rt().RequestLoad(name);
}
std::shared_ptr<BackgroundLoad> LoadSceneInBackground(int position) {
    return rt().RequestBackgroundLoad(position);
}

void QuitApplication() {
    // Only raises a flag; the code after the call still runs.
    rt().quitRequested = true;
}
void OpenLink(std::string_view url) {
    if (rt().desktop) rt().desktop->OpenLink(url);
}
const std::string& ConfigValue(std::string_view key) {
    // Uses find so that asking for an unknown key adds nothing to the configuration; the answer is
    // then the shared empty text.
    auto it = rt().config.find(key);
    return it == rt().config.end() ? kEmpty : it->second;
}

void Log(std::string_view line) {
    rt().WriteLog(line);
}

// ---- UI ---------------------------------------------------------------------------------------------

namespace {

/// A label's text lives on its widget, or on the object's text surface (a number plate).
std::string* LabelText(ObjectNode* node) {
    if (!node) return nullptr;
    // The widget is tried first, so an object with both a widget and a text surface shows and
    // changes the widget's text.
    if (node->widget) return &node->widget->text;
    if (node->mesh && node->mesh->textSurface) return &node->mesh->text;
    return nullptr;
}

}  // namespace

bool TextLabel::IsSet() const {
    return LabelText(node_) != nullptr;
}
const std::string& TextLabel::text() const {
    const std::string* text = LabelText(node_);
    return text ? *text : kEmpty;
}
void TextLabel::SetText(std::string_view text) const {
    // Copies by length, because a string_view need not end in a zero. An object without a text is
    // left alone.
    if (std::string* own = LabelText(node_)) own->assign(text.data(), text.size());
}

bool Slider::IsSet() const {
    // Gauges count as well, so one handle type sets both kinds of widget.
    return node_ && node_->widget &&
           (node_->widget->type == WidgetType::Slider || node_->widget->type == WidgetType::Gauge);
}
float Slider::value() const {
    return IsSet() ? node_->widget->value : 0.0f;
}
void Slider::SetValue(float value) const {
    if (!IsSet()) return;
    UiWidget& w = *node_->widget;
    // Keeps the value inside the widget's own range: from 0 to 10, a 12 is stored as 10 and a -1
    // as 0.
    w.value = value < w.minValue ? w.minValue : (value > w.maxValue ? w.maxValue : value);
}

// ---- Audio ------------------------------------------------------------------------------------------

const std::string& SoundClip::name() const {
    return data_ ? data_->name : kEmpty;
}
bool AudioPlayer::IsSet() const {
    return node_ && node_->audio;
}
void AudioPlayer::PlayOneShot(SoundClip clip, float volume) const {
    // An object that is not receiving stays silent, as does an empty player or clip.
    if (!IsSet() || !clip.IsSet() || !node_->receiving) return;
    if (rt().audio) rt().audio->PlayOneShot(*node_, *clip.data(), volume);
}
float ListenerVolume() {
    return rt().listenerVolume;
}
void SetListenerVolume(float volume) {
    // Stored before the backend is told and even when there is none, so ListenerVolume gives back
    // the last value set.
    rt().listenerVolume = volume;
    if (rt().audio) rt().audio->SetListenerVolume(volume);
}

// ---- Rendering --------------------------------------------------------------------------------------

const std::string& Material::name() const {
    return data_ ? data_->name : kEmpty;
}
bool MeshRenderer::IsSet() const {
    return node_ && node_->mesh;
}
Material MeshRenderer::material() const {
    return Material(IsSet() ? node_->mesh->material : nullptr);
}
void MeshRenderer::SetMaterial(Material material) const {
    // An empty Material is taken too and leaves the mesh with a null material.
    if (IsSet()) node_->mesh->material = material.data();
}
bool Camera::IsSet() const {
    return node_ && node_->camera;
}
float Camera::farClip() const {
    return IsSet() ? node_->camera->farClip : 0.0f;
}
void Camera::SetFarClip(float distance) const {
    if (IsSet()) node_->camera->farClip = distance;
}
int QualityLevel() {
    return rt().qualityLevel;
}
void SetQualityLevel(int level) {
    // Levels run from 0 to 5, and others go to the nearer end: 7 becomes 5, -1 becomes 0.
    rt().qualityLevel = level < 0 ? 0 : (level > 5 ? 5 : level);
}
int TargetFrameRate() {
    return rt().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    rt().targetFrameRate = framesPerSecond;
}

// ---- Physics ----------------------------------------------------------------------------------------

bool RigidBody::IsSet() const {
    return node_ && node_->body;
}
bool RigidBody::isKinematic() const {
    return IsSet() && node_->body->kinematic;
}
void RigidBody::SetKinematic(bool kinematic) const {
    // Setting the state it already has returns early, so the backend hears only of real changes.
    if (!IsSet() || node_->body->kinematic == kinematic) return;
    node_->body->kinematic = kinematic;
    if (rt().physics) rt().physics->KinematicChanged(*node_);
}

}  // namespace cd

namespace cd {

// Runs the bindings in list order, each on one component of its target object.
void Event::Invoke() const {
    // A copy: an operation may change the scene, even this event's owner.
    const std::vector<EventTarget> bound = targets;
    for (const EventTarget& t : bound) {
        // Tested at each binding's turn, not beforehand, because an operation called earlier in
        // this loop may have doomed the object.
        if (!t.object || t.object->doomed) continue;
        for (Component* c : t.object->components) {
            // Compares ClassInfo addresses, not names, so the binding must hold the same record as
            // the component.
            if (engine::StateOf(*c).info == t.cls) {
                t.operation->call(*c, t.argument);
                // Only the first component of the class is called. Leaving here also means the
                // component list, which the call may have changed, is not walked further.
                break;
            }
        }
    }
}

}  // namespace cd

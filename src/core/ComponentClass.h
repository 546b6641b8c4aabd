// How a component class describes itself, once: its fields (which the scene loader fills and the
// automation runner reads) and its button operations.
//
//     class AnaMenu : public Component {
//     public:
//         static void Describe(ClassBuilder<AnaMenu>& c) {
//             c.Field("YetersizParaPanel", &AnaMenu::YetersizParaPanel);
//             c.Operation("Basla", &AnaMenu::Basla);
//         }
//         ...
//     };
//     CD_REGISTER_COMPONENT(AnaMenu);   // in the .cpp
//
// Registration runs during static initialisation, so game components are linked as object files,
// never from a static archive that the linker could leave out.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Audio.h"
#include "core/Component.h"
#include "core/Event.h"
#include "core/Math.h"
#include "core/Physics.h"
#include "core/Render.h"
#include "core/SceneObject.h"
#include "core/Ui.h"

namespace cd {

/// Every kind of field a scene can set, one row each: the kind and the member type that holds
/// it. The engine reads, writes and checks each kind by the same row (engine/FieldKinds.h).
#define CD_FIELD_KINDS(ROW)                                                                         \
    ROW(Int, int32_t)                                                                               \
    ROW(Float, float)                                                                               \
    ROW(Bool, bool)                                                                                 \
    ROW(Text, std::string)                                                                          \
    ROW(Vector, Vec3)                                                                               \
    ROW(Color, Vec4)                          /* red, green, blue, alpha */                         \
    ROW(Object, SceneObject)                  /* by path */                                         \
    ROW(ObjectList, std::vector<SceneObject>) /* by paths */                                        \
    ROW(Label, TextLabel)                     /* a path to an object with a label or input field */ \
    ROW(Slider, Slider)                       /* a path to an object with a slider */               \
    ROW(Body, RigidBody)                      /* a path to an object with a rigid body */           \
    ROW(Sound, SoundClip)                     /* by clip name */                                    \
    ROW(Material, Material)                   /* by the name of a material of the scene */          \
    ROW(Event, Event)                         /* a list of bindings, written like a button's onClick */

enum class FieldKind {
#define CD_FIELD_KIND_NAME(kind, type) kind,
    CD_FIELD_KINDS(CD_FIELD_KIND_NAME)
#undef CD_FIELD_KIND_NAME
};

/// The kind of a member type; a field of any other type cannot be set from a scene and does not compile.
template <class M>
struct FieldKindFor;
#define CD_FIELD_KIND_OF(kind, type)                        \
    template <>                                             \
    struct FieldKindFor<type> {                             \
        static constexpr FieldKind value = FieldKind::kind; \
    };
CD_FIELD_KINDS(CD_FIELD_KIND_OF)
#undef CD_FIELD_KIND_OF

struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::function<void*(Component&)> address;  ///< the field's storage in a component of the class
};

enum class ArgumentKind { None, Text, Int };

struct OperationInfo {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;  ///< what a button passes: nothing, a text, an integer
    std::function<void(Component&, const std::string& argument)> call;
    bool takesArgument() const { return argument != ArgumentKind::None; }
};

/// The integer a button's argument text holds; the loader has checked it.
int32_t IntArgument(const std::string& text);

struct ClassInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;  ///< in declaration order
    std::vector<OperationInfo> operations;
    bool hasUpdate = false;      ///< the class has its own frame step
    bool hasLateUpdate = false;  ///< the class has its own late frame step
    bool hasGuides = false;      ///< the class draws guides in the debug view

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
};

template <class M>
constexpr FieldKind FieldKindOf() {
    return FieldKindFor<M>::value;
}

template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class M>
    ClassBuilder& Field(std::string name, M T::*member) {
        info_.fields.push_back({std::move(name), FieldKindOf<M>(),
                                [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); }});
        return *this;
    }

    /// A field of a member struct that several classes share (the mission completion fields, a start
    /// pose), registered under its own name as if the class declared it.
    template <class Group, class M>
    ClassBuilder& Field(std::string name, Group T::*group, M Group::*member) {
        info_.fields.push_back({std::move(name), FieldKindOf<M>(), [group, member](Component& c) -> void* {
                                    return &((static_cast<T&>(c).*group).*member);
                                }});
        return *this;
    }

    /// For families of fields that differ only by a number (Gorev1 ... Gorev30): element `index` of an
    /// array member, registered under its own name.
    template <class M, size_t N>
    ClassBuilder& Field(std::string name, std::array<M, N> T::*member, size_t index) {
        info_.fields.push_back({std::move(name), FieldKindOf<M>(), [member, index](Component& c) -> void* {
                                    return &(static_cast<T&>(c).*member)[index];
                                }});
        return *this;
    }

    ClassBuilder& Operation(std::string name, void (T::*method)()) {
        info_.operations.push_back(
            {std::move(name), ArgumentKind::None,
             [method](Component& c, const std::string&) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }

    ClassBuilder& Operation(std::string name, void (T::*method)(const std::string&)) {
        info_.operations.push_back(
            {std::move(name), ArgumentKind::Text,
             [method](Component& c, const std::string& arg) { (static_cast<T&>(c).*method)(arg); }});
        return *this;
    }

    ClassBuilder& Operation(std::string name, void (T::*method)(int32_t)) {
        info_.operations.push_back(
            {std::move(name), ArgumentKind::Int, [method](Component& c, const std::string& arg) {
                 (static_cast<T&>(c).*method)(IntArgument(arg));
             }});
        return *this;
    }

    /// For families of operations that differ only by a number (Gorev1Sec ... Gorev30Sec).
    ClassBuilder& Operation(std::string name, std::function<void(T&)> action) {
        info_.operations.push_back(
            {std::move(name), ArgumentKind::None,
             [action = std::move(action)](Component& c, const std::string&) { action(static_cast<T&>(c)); }});
        return *this;
    }

  private:
    ClassInfo& info_;
};

/// Adds a class to the registry; a second class of the same name is a programming error and aborts.
void AddComponentClass(std::unique_ptr<ClassInfo> info);

template <class T>
bool RegisterComponentClass(std::string_view name) {
    auto info = std::make_unique<ClassInfo>();
    info->name = std::string(name);
    info->create = [] { return std::unique_ptr<Component>(new T()); };
    // Only classes with a frame step of their own join the per-frame lists.
    info->hasUpdate = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
    info->hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>;
    info->hasGuides = !std::is_same_v<decltype(&T::DrawGuides), decltype(&Component::DrawGuides)>;
    ClassBuilder<T> builder(*info);
    T::Describe(builder);
    AddComponentClass(std::move(info));
    return true;
}

#define CD_REGISTER_COMPONENT(T) \
    [[maybe_unused]] static const bool cd_registered_##T = ::cd::RegisterComponentClass<T>(#T)

}  // namespace cd

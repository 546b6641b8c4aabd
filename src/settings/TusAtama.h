// The controls settings' key and gamepad bindings: each driving action (gas, brake and reverse, left,
// right, handbrake, boost) has two keys and one gamepad control, each saved under a key of its own
// ("TusGaz1", "TusGaz2", "TusGazKol", ...: 0 never chosen, the default; -1 nothing). A row's button
// waits for the next key (or pad control) the player presses and binds it; an input another action
// held moves over to it, and that action takes the one it gave up, so no input ever drives two ways.
// Escape (or the pad's Start) stops the wait. The bindings reach the vehicle package when a scene
// holding this component is created and at each change.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/ComponentClass.h"
#include "core/DrivingKeys.h"

namespace cd {

class TusAtama : public Component {
  public:
    static constexpr int kButtons = kDrivingActions * kBindingSlots;
    /// The rows' button labels, action by action (Gaz, Fren, Sol, Sag, ElFreni, Nitro), each with
    /// its first key, second key and pad control ("Gaz1", "Gaz2", "GazKol", ...).
    std::array<TextLabel, kButtons> Tuslar;
    SceneObject Pencere;  ///< the bindings' window
    SceneObject Bekleme;  ///< the line asking for the new key, shown while a button waits

    static void Describe(ClassBuilder<TusAtama>& c);

    /// Applies the saved bindings.
    void Create() override;
    /// Takes the key a waiting button was given.
    void Update() override;
    /// A wait still open ends with the scene, so that keys drive and move the interface again.
    ~TusAtama() override;

    void Ac();                  ///< opens the window
    void Kapat();               ///< closes it, ending any wait
    void Varsayilan();          ///< every binding back to its default
    void Degistir(int button);  ///< button `button` (action × 3 + slot) waits for the new input

    /// A button's name: its action and slot, "Gaz1", "Gaz2", "GazKol", ... (its operation adds
    /// "Degistir"); and what it binds.
    static std::string ButtonName(int button);
    static std::pair<DrivingAction, BindingSlot> ButtonOf(int button);

    /// The saved key of one button: "Tus" + action + "1", "2" or "Kol".
    static std::string SavedKey(DrivingAction action, BindingSlot slot);
    /// What the store holds for a button as a binding: the default when never chosen, nothing for
    /// -1 or for a value that is no input of the slot's kind.
    static int SavedBinding(DrivingAction action, BindingSlot slot);

  private:
    void Bind(DrivingAction action, BindingSlot slot, int code);
    void Show();

    int waiting_ = -1;  ///< the button that waits for an input, or -1
};

}  // namespace cd

/*
 * Turns button numbers into bindings, each held twice: live for driving and as an integer in
 * SavedState. Create copies the saved values to the live side; Degistir starts a capture, Update
 * polls it and hands the result to Bind, which writes both sides. waiting_ links these steps, and
 * Show redraws the labels from the live bindings, so it runs last in Degistir, Update and
 * Varsayilan.
 */
#include "settings/TusAtama.h"

#include <functional>

#include "core/Log.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "settings/TusAdlari.h"

namespace cd {

namespace {

// Indexed by the DrivingAction value, so the order must match. The texts are also part of the
// saved keys: renaming one orphans the choices stored under it.
constexpr const char* kActionNames[kDrivingActions] = {"Gaz", "Fren", "Sol", "Sag", "ElFreni", "Nitro"};
constexpr const char* kSlotNames[kBindingSlots] = {"1", "2", "Kol"};
// An emptied binding needs its own value, since 0 would bring the default back.
constexpr int32_t kSavedNothing = -1;

// Button 7 gives 7 / 3 = 2 (Sol) here and 7 % 3 = 1 (the second key) in SlotOf: "Sol2".
DrivingAction ActionOf(int button) {
    return static_cast<DrivingAction>(button / kBindingSlots);
}

BindingSlot SlotOf(int button) {
    return static_cast<BindingSlot>(button % kBindingSlots);
}

/// The label text of a button while it waits.
constexpr const char* kWaitingText = "…";

}  // namespace

std::string TusAtama::ButtonName(int button) {
    return std::string(kActionNames[button / kBindingSlots]) + kSlotNames[button % kBindingSlots];
}

std::pair<DrivingAction, BindingSlot> TusAtama::ButtonOf(int button) {
    return {ActionOf(button), SlotOf(button)};
}

void TusAtama::Describe(ClassBuilder<TusAtama>& c) {
    for (int b = 0; b < kButtons; ++b) {
        const std::string name = ButtonName(b);
        c.Field(name, &TusAtama::Tuslar, static_cast<size_t>(b));
        // b is captured by value because the operation runs after this loop has ended.
        c.Operation(name + "Degistir", std::function<void(TusAtama&)>([b](TusAtama& t) { t.Degistir(b); }));
    }
    c.Field("Pencere", &TusAtama::Pencere);
    c.Field("Bekleme", &TusAtama::Bekleme);
    c.Operation("Ac", &TusAtama::Ac);
    c.Operation("Kapat", &TusAtama::Kapat);
    c.Operation("Varsayilan", &TusAtama::Varsayilan);
}

std::string TusAtama::SavedKey(DrivingAction action, BindingSlot slot) {
    return std::string("Tus") + kActionNames[static_cast<int>(action)] + kSlotNames[static_cast<int>(slot)];
}

int TusAtama::SavedBinding(DrivingAction action, BindingSlot slot) {
    const int32_t saved = SavedState::ReadInt(SavedKey(action, slot));
    const int fallback = kDefaultDrivingBindings[static_cast<size_t>(action)][static_cast<size_t>(slot)];
    if (saved == 0) return fallback;
    if (saved == kSavedNothing) return kNoInput;
    // A pad code saved under a key slot, for example, fails here and yields the default; the
    // stored value stays as it is.
    if (FitsSlot(saved, slot)) return saved;
    Log("controls: " + SavedKey(action, slot) + " holds " + std::to_string(saved) +
        ", which is no input of its kind; the default is used");
    return fallback;
}

void TusAtama::Create() {
    for (int b = 0; b < kButtons; ++b)
        SetDrivingBinding(ActionOf(b), SlotOf(b), SavedBinding(ActionOf(b), SlotOf(b)));
    if (Bekleme) Bekleme.SetActive(false);
}

TusAtama::~TusAtama() {
    if (waiting_ >= 0) StopCapture();
}

void TusAtama::Ac() {
    if (Pencere) Pencere.SetActive(true);
    Show();
}

void TusAtama::Kapat() {
    // The labels are not redrawn here; Ac does that through Show at the next opening.
    waiting_ = -1;
    StopCapture();
    if (Pencere) Pencere.SetActive(false);
}

void TusAtama::Degistir(int button) {
    if (button < 0 || button >= kButtons) return;
    waiting_ = button;
    // Choosing another button during a wait moves the wait there, and Show gives the first one its
    // binding's name back.
    CaptureInput(SlotOf(button) == BindingSlot::Pad);
    Show();
}

void TusAtama::Update() {
    if (waiting_ < 0) return;
    const int captured = CapturedInput();
    if (captured == kCaptureWaiting) return;
    const int button = waiting_;
    // Cleared before Show, which would otherwise keep the waiting text. A cancelled capture
    // changes no binding but still needs that redraw.
    waiting_ = -1;
    if (captured != kCaptureCancelled) Bind(ActionOf(button), SlotOf(button), captured);
    Show();
}

void TusAtama::Bind(DrivingAction action, BindingSlot slot, int code) {
    // Read before any write, for the swap: with Gaz1 on A and Fren1 on B, binding B to Gaz1 leaves
    // Fren1 on A. If Gaz1 was empty, Fren1 becomes empty and is saved as -1.
    const int given = DrivingBinding(action, slot);
    SavedState::Batch change;
    const auto save = [](DrivingAction a, BindingSlot s, int value) {
        SetDrivingBinding(a, s, value);
        SavedState::WriteInt(SavedKey(a, s), value == kNoInput ? kSavedNothing : value);
    };
    // The input moves here; whichever button held it takes what this one gave up.
    for (int b = 0; b < kButtons; ++b) {
        if ((ActionOf(b) != action || SlotOf(b) != slot) && DrivingBinding(ActionOf(b), SlotOf(b)) == code)
            save(ActionOf(b), SlotOf(b), given);
    }
    save(action, slot, code);
}

void TusAtama::Varsayilan() {
    waiting_ = -1;
    StopCapture();
    {
        SavedState::Batch change;
        for (int b = 0; b < kButtons; ++b) {
            // The 0 must be written first: SavedBinding then finds no choice and returns the
            // default to apply.
            SavedState::WriteInt(SavedKey(ActionOf(b), SlotOf(b)), 0);
            SetDrivingBinding(ActionOf(b), SlotOf(b), SavedBinding(ActionOf(b), SlotOf(b)));
        }
    }
    Show();
}

void TusAtama::Show() {
    const int32_t language = SavedState::ReadInt(keys::DilAyari);
    for (int b = 0; b < kButtons; ++b) {
        const TextLabel& label = Tuslar[static_cast<size_t>(b)];
        // A scene may leave some labels unset; those are skipped.
        if (label.IsSet())
            label.SetText(b == waiting_ ? kWaitingText
                                        : TusAdiGoster(DrivingBinding(ActionOf(b), SlotOf(b)), language));
    }
    if (Bekleme) Bekleme.SetActive(waiting_ >= 0);
}

CD_REGISTER_COMPONENT(TusAtama);

}  // namespace cd

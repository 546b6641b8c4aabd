// Handles to the user-interface widgets of scene objects (labels, input fields, sliders).
#pragma once

#include <string>
#include <string_view>

namespace cd {

struct ObjectNode;

/// The text of a label, or of an input field (what the player has typed). Inert on an object with
/// neither.
class TextLabel {
  public:
    TextLabel() = default;
    explicit TextLabel(ObjectNode* node) : node_(node) {}
    bool IsSet() const;
    const std::string& text() const;
    /// Reuses the label's storage, so a label updated every frame does not allocate once warm.
    void SetText(std::string_view text) const;
    ObjectNode* node() const { return node_; }
    bool operator==(const TextLabel&) const = default;

  private:
    ObjectNode* node_ = nullptr;
};

/// A slider whose value runs from its minimum to its maximum (0 to 1 unless the scene says otherwise).
class Slider {
  public:
    Slider() = default;
    explicit Slider(ObjectNode* node) : node_(node) {}
    bool IsSet() const;
    float value() const;
    void SetValue(float value) const;
    ObjectNode* node() const { return node_; }
    bool operator==(const Slider&) const = default;

  private:
    ObjectNode* node_ = nullptr;
};

}  // namespace cd

// Label and slider handles of core/Ui.h over an object's widget.
#include "core/Ui.h"
#include "engine/coreapi/CurrentRuntime.h"

namespace cd {

using coreapi::kEmpty;

namespace {

/// A label's text lives on its widget, or on the object's text surface (a number plate).
std::string* LabelText(ObjectNode* node) {
    if (!node) return nullptr;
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
    if (std::string* own = LabelText(node_)) own->assign(text.data(), text.size());
}

bool Slider::IsSet() const {
    return node_ && node_->widget &&
           (node_->widget->type == WidgetType::Slider || node_->widget->type == WidgetType::Gauge);
}
float Slider::value() const {
    return IsSet() ? node_->widget->value : 0.0f;
}
void Slider::SetValue(float value) const {
    if (!IsSet()) return;
    UiWidget& w = *node_->widget;
    w.value = value < w.minValue ? w.minValue : (value > w.maxValue ? w.maxValue : value);
}

}  // namespace cd

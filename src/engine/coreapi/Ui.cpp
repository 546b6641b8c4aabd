// Label and slider handles of core/Ui.h over an object's widget.
#include "core/Ui.h"
#include "engine/coreapi/CurrentRuntime.h"

namespace cd {

using coreapi::kEmpty;

bool TextLabel::IsSet() const {
    return node_ && node_->widget;
}
const std::string& TextLabel::text() const {
    return IsSet() ? node_->widget->text : kEmpty;
}
void TextLabel::SetText(std::string_view text) const {
    if (IsSet()) node_->widget->text.assign(text.data(), text.size());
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

#include "platform/automation/ScriptArguments.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/BoundedJson.h"
#include "engine/FieldValues.h"

namespace cd {

using nlohmann::json;

namespace {

/// Lists and objects in a script's values nest no deeper than a scene file's may.
constexpr size_t kMaxValueDepth = 100;

json ParseValue(const std::string& text) {
    JsonRefusal refusal;
    json value = ParseBoundedJson(text, kMaxValueDepth, &refusal);
    if (value.is_discarded() && refusal.kind != JsonRefusal::Kind::Syntax)
        throw ScriptError{Describe(refusal, kMaxValueDepth)};
    return value;
}

bool ParseDouble(const std::string& text, double* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return end && *end == '\0';
}

std::string Written(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

/// Numbers in scripts are ordinary ones: "nan", "inf" and 1e400 (read as infinity) are refused.
double Finite(double value, const std::string& written) {
    if (!std::isfinite(value)) throw ScriptError{"expected a finite number, found " + written};
    return value;
}

}  // namespace

double ScriptArguments::Term(const Token& token) {
    double v = 0;
    if (!token.quoted && ParseDouble(token.text, &v)) return Finite(v, token.text);
    if (token.quoted) throw ScriptError{"expected a number, found " + Quoted(token.text)};
    Resolved r = session_.Ref(token.text);
    if (r.kind != Resolved::Kind::Value || !r.value.is_number()) {
        throw ScriptError{token.text + " does not hold a number"};
    }
    return r.value.get<double>();
}

double ScriptArguments::Number() {
    if (at_ >= t_.size()) throw ScriptError{"expected a number"};
    double value = Term(t_[at_++]);
    while (at_ + 1 < t_.size() && !t_[at_].quoted && (t_[at_].text == "+" || t_[at_].text == "-")) {
        const bool plus = t_[at_].text == "+";
        at_ += 1;
        double operand = Term(t_[at_++]);
        value = Finite(plus ? value + operand : value - operand, "the sum");
    }
    return value;
}

double ScriptArguments::Number(double least, double most) {
    const double value = Number();
    if (value < least || value > most) {
        throw ScriptError{"expected a number from " + Written(least) + " to " + Written(most) + ", found " +
                          Written(value)};
    }
    return value;
}

Vec3 ScriptArguments::Vector() {
    // One at a time: the three would be read in an unspecified order as arguments of one call. Far
    // beyond any scene, and within a float.
    constexpr double kFar = 1e7;
    const double x = Number(-kFar, kFar);
    const double y = Number(-kFar, kFar);
    const double z = Number(-kFar, kFar);
    return Vec3(x, y, z);
}

std::string ScriptArguments::Text() {
    if (at_ >= t_.size()) throw ScriptError{"expected a text in double quotes"};
    const Token& token = t_[at_++];
    if (token.quoted) return token.text;
    Resolved r = session_.Ref(token.text);
    if (r.kind != Resolved::Kind::Value || !r.value.is_string())
        throw ScriptError{token.text + " does not hold a text"};
    return r.value.get<std::string>();
}

json ScriptArguments::FieldValue() {
    if (at_ >= t_.size()) throw ScriptError{"expected a value"};
    if (t_[at_].quoted) {
        std::string text = t_[at_++].text;
        return text;
    }
    json literal = ParseValue(t_[at_].text);
    if (!literal.is_discarded()) {
        if (literal.is_number()) return Number();
        ++at_;
        return literal;
    }
    // Lists are written like the scene files: [1, 2, 3] may span several words.
    if (t_[at_].text.front() == '[') {
        std::string joined;
        while (at_ < t_.size()) {
            joined += (t_[at_].quoted ? Quoted(t_[at_].text) : t_[at_].text) + " ";
            if (t_[at_++].text.back() == ']') break;
        }
        json list = ParseValue(joined);
        if (list.is_discarded()) throw ScriptError{"cannot read the list " + joined};
        return list;
    }
    Resolved r = session_.Ref(t_[at_].text);
    if (r.kind != Resolved::Kind::Value) throw ScriptError{t_[at_].text + " is not a field value"};
    if (r.value.is_number()) return Number();
    ++at_;
    return r.value;
}

json ScriptArguments::FieldValueFor(const FieldInfo& field) {
    json value = FieldValue();
    // An object path may be written as a reference, "@Canvas/Panel", or as the scene file writes it.
    if (value.is_string() && IsReferenceKind(field.kind) && !value.get<std::string>().empty() &&
        value.get<std::string>().front() == '@') {
        value = value.get<std::string>().substr(1);
    }
    // Numbers are read as reals (they may be sums of fields); an integer field takes a whole one.
    if (field.kind == FieldKind::Int && value.is_number_float() &&
        std::trunc(value.get<double>()) == value.get<double>())
        value = static_cast<int64_t>(value.get<double>());
    return value;
}

bool ScriptArguments::Bool(size_t at) const {
    ScriptSession::Need(t_, at + 1, "... true|false");
    if (t_[at].text == "true") return true;
    if (t_[at].text == "false") return false;
    throw ScriptError{"expected true or false, found " + t_[at].text};
}

}  // namespace cd

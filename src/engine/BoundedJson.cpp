/*
 * Builds a JSON tree through the parser's events while keeping a stack with one frame per open
 * list or object. The stack gives both the depth to compare with the bound and the path to report
 * on a refusal. A handler that returns false stops the parse, and ParseBoundedJson then gives a
 * discarded value. LineAndColumn and Describe turn the refusal into words for a message.
 */
#include "engine/BoundedJson.h"

#include <cmath>
#include <cstdio>

namespace cd {

using nlohmann::json;

namespace {

/// nlohmann's own tree builder, with the depth counted and the place of every value known, so that
/// a refusal can say where it is.
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
  public:
    // The false passed to the base class turns its exceptions off; errors come back through
    // parse_error and the return value.
    BoundedBuilder(json& root, size_t maxDepth, JsonRefusal* refusal, double largest)
        : json_sax_dom_parser(root, false), maxDepth_(maxDepth), largest_(largest), refusal_(refusal) {}

    bool null() { return Value() && json_sax_dom_parser::null(); }
    bool boolean(bool v) { return Value() && json_sax_dom_parser::boolean(v); }
    bool number_integer(number_integer_t v) { return Value() && json_sax_dom_parser::number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return Value() && json_sax_dom_parser::number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) {
        // Counted before the check, so that a refused number in a list is reported at its own
        // position.
        Value();
        // The bound is on magnitude: with a largest of 100, both 250 and -250 are refused.
        if (std::abs(v) > largest_) {
            Refuse(JsonRefusal::Kind::NumberOutOfRange, 0);
            refusal_->token = s;
            return false;
        }
        return json_sax_dom_parser::number_float(v, s);
    }
    bool string(string_t& v) {
        Value();
        // Only texts directly inside an object are noted; a text in a list belongs to no key.
        if (!frames_.empty() && !frames_.back().array) {
            Frame& f = frames_.back();
            if (f.key == "name") f.name = v;
            if (f.key == "prefab") f.prefab = v;
            if (f.key == "class") f.cls = v;
        }
        return json_sax_dom_parser::string(v);
    }
    bool binary(binary_t& v) { return Value() && json_sax_dom_parser::binary(v); }
    bool start_object(size_t n) { return Open(false) && json_sax_dom_parser::start_object(n); }
    bool start_array(size_t n) { return Open(true) && json_sax_dom_parser::start_array(n); }
    bool end_object() {
        // The frame goes first; the parent's key or count still describes the container just
        // closed.
        frames_.pop_back();
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        frames_.pop_back();
        return json_sax_dom_parser::end_array();
    }
    bool key(string_t& k) {
        frames_.back().key = k;
        return json_sax_dom_parser::key(k);
    }
    bool parse_error(size_t byte, const std::string& token, const nlohmann::detail::exception& e) {
        // The lexer reads a number beyond a double's range as infinity and reports it as error 406.
        const bool range = e.id == 406;
        // Such a number never reaches number_float, so it is counted here; without this the path
        // would point at the element before it.
        if (range) Value();
        Refuse(range ? JsonRefusal::Kind::NumberOutOfRange : JsonRefusal::Kind::Syntax, byte);
        if (range) refusal_->token = token;
        return false;
    }

  private:
    struct Frame {
        bool array = false;
        size_t count = 0;  ///< values begun so far, in a list
        std::string key;   ///< the key being read, in an object
        std::string name, prefab, cls;
    };

    /// Called as a value begins: a list counts it.
    bool Value() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().count;
        return true;
    }

    bool Open(bool array) {
        Value();
        // Tested before the push: with a bound of 2, the third opening bracket of [[[ is refused
        // while two frames are open.
        if (frames_.size() >= maxDepth_) {
            Refuse(JsonRefusal::Kind::TooDeep, 0);
            return false;
        }
        frames_.push_back({array, 0, {}, {}, {}, {}});
        return true;
    }

    void Refuse(JsonRefusal::Kind kind, size_t byte) {
        refusal_->kind = kind;
        refusal_->byte = byte;
        refusal_->largest = largest_;
        refusal_->path.clear();
        // Goes from the outermost frame inwards. In {"a": [5, 1e999]} the list has begun two
        // values, so the steps are "a" and then "1", counted from 0.
        for (const Frame& f : frames_)
            refusal_->path.push_back(
                {f.array, f.array ? std::to_string(f.count - 1) : f.key, f.name, f.prefab, f.cls});
    }

    size_t maxDepth_;
    double largest_;
    JsonRefusal* refusal_;
    std::vector<Frame> frames_;
};

std::string Written(double value) {
    char buffer[32];
    // Two significant digits are enough for a message: a float's largest value becomes 3.4e+38.
    std::snprintf(buffer, sizeof buffer, "%.2g", value);
    return buffer;
}

}  // namespace

json ParseBoundedJson(std::string_view text, size_t maxDepth, JsonRefusal* refusal, double largest) {
    json root;
    BoundedBuilder builder(root, maxDepth, refusal, largest);
    // The root may be half built when the parse stops, so it is dropped for a discarded value.
    if (!json::sax_parse(text.begin(), text.end(), &builder)) return json(json::value_t::discarded);
    return root;
}

std::string LineAndColumn(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string Describe(const JsonRefusal& refusal, size_t maxDepth) {
    switch (refusal.kind) {
        case JsonRefusal::Kind::NumberOutOfRange:
            return "the number " + refusal.token + " is out of range (numbers go up to about " +
                   Written(refusal.largest) + ")";
        case JsonRefusal::Kind::TooDeep:
            return "lists and objects nest deeper than " + std::to_string(maxDepth) + " levels";
        case JsonRefusal::Kind::Syntax:
            break;
    }
    return "malformed JSON";
}

}  // namespace cd

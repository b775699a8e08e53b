#pragma once
// A value that is either a number or a text, for the few globals and map entries that hold
// one or the other. Number and text stay distinct: 1 and "1" are different values.
#include <string>
#include <variant>

namespace wy {

class Value {
public:
    Value() : v_(0.0) {}
    Value(double n) : v_(n) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}

    bool is_number() const { return std::holds_alternative<double>(v_); }
    bool is_text() const { return std::holds_alternative<std::string>(v_); }
    // The number, or 0 for a text.
    double number() const { return is_number() ? std::get<double>(v_) : 0.0; }
    // The text, or an empty text for a number.
    const std::string& text() const {
        static const std::string empty;
        return is_text() ? std::get<std::string>(v_) : empty;
    }
    bool operator==(const Value&) const = default;

private:
    std::variant<double, std::string> v_;
};

}  // namespace wy

#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace stage {

class Value;
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;

/// One value of a property list: nothing, boolean, integer, real, string, array or dictionary.
/// The as*() readers convert where it makes sense (a string "12" as an int is 12) and give
/// 0, false, "" or an empty container otherwise.
class Value {
public:
    enum class Type { kNone, kBool, kInteger, kReal, kString, kVector, kMap };

    Value() = default;
    explicit Value(bool v) : mData(v) {}
    explicit Value(int v) : mData(static_cast<long long>(v)) {}
    explicit Value(long long v) : mData(v) {}
    explicit Value(double v) : mData(v) {}
    explicit Value(std::string v) : mData(std::move(v)) {}
    explicit Value(const char* v) : mData(std::string(v ? v : "")) {}
    explicit Value(ValueVector v) : mData(std::move(v)) {}
    explicit Value(ValueMap v) : mData(std::move(v)) {}

    Type getType() const { return static_cast<Type>(mData.index()); }
    bool isNull() const { return getType() == Type::kNone; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    /// Empty containers for values of another type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    bool operator==(const Value& other) const { return mData == other.mData; }

private:
    std::variant<std::monostate, bool, long long, double, std::string, ValueVector, ValueMap> mData;
};

} // namespace stage

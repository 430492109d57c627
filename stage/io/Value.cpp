/*
 * Converts the value held in a Value's variant to the type a caller asks for, leaving the stored
 * value as it is. Each reader except asFloat, which narrows the result of asDouble, picks its case
 * by getType(), which is the variant's index, so the enum and the variant must list their types in
 * the same order. The settings getters of UserDefault go through these conversions too.
 */
#include "stage/io/Value.h"

#include <cstdio>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace stage {

namespace {
// Shared by all mismatched reads, so the container readers can return a reference that outlives
// the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

// Out-of-range numbers give the nearest int: a plain cast of them is undefined.
int saturatedInt(double number)
{
    // NaN fails both range comparisons below and would reach the undefined cast.
    if (std::isnan(number)) {
        return 0;
    }
    return number >= INT_MAX ? INT_MAX : number <= INT_MIN ? INT_MIN : static_cast<int>(number);
}

int saturatedInt(long long number)
{
    return number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : static_cast<int>(number);
}
} // namespace

bool Value::asBool() const
{
    switch (getType()) {
    case Type::kBool: return std::get<bool>(mData);
    case Type::kInteger: return std::get<long long>(mData) != 0;
    case Type::kReal: return std::get<double>(mData) != 0;
    case Type::kString: {
        const std::string& s = std::get<std::string>(mData);
        // The words match by exact case; other text counts by its leading number, so "0.5" is
        // true, "yes" and "0" false.
        return s == "true" || s == "YES" || (!s.empty() && std::strtod(s.c_str(), nullptr) != 0);
    }
    default: return false;
    }
}

int Value::asInt() const
{
    switch (getType()) {
    case Type::kBool: return std::get<bool>(mData) ? 1 : 0;
    case Type::kInteger: return saturatedInt(std::get<long long>(mData));
    // The fraction is cut toward zero: 2.9 gives 2, -2.9 gives -2.
    case Type::kReal: return saturatedInt(std::get<double>(mData));
    // strtoll saturates at the long long range where atoi would be undefined.
    case Type::kString: return saturatedInt(std::strtoll(std::get<std::string>(mData).c_str(), nullptr, 10));
    default: return 0;
    }
}

float Value::asFloat() const
{
    return static_cast<float>(asDouble());
}

double Value::asDouble() const
{
    switch (getType()) {
    case Type::kBool: return std::get<bool>(mData) ? 1 : 0;
    case Type::kInteger: return static_cast<double>(std::get<long long>(mData));
    case Type::kReal: return std::get<double>(mData);
    // Exponents count here but not in asInt: "1e3" gives 1000 here and 1 there.
    case Type::kString: return std::strtod(std::get<std::string>(mData).c_str(), nullptr);
    default: return 0;
    }
}

std::string Value::asString() const
{
    switch (getType()) {
    case Type::kBool: return std::get<bool>(mData) ? "true" : "false";
    case Type::kInteger: return std::to_string(std::get<long long>(mData));
    case Type::kReal: {
        // The fewest plain decimals that read back as the same number (a stream's 6 digits
        // would turn a stored time of 1700000000 into "1.7e+09"); room for any double.
        const double value = std::get<double>(mData);
        if (!std::isfinite(value)) {
            return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
        }
        char text[400];
        // 0.25 fails as "0" and "0.2", then stops at "0.25". Huge doubles are whole and stop at 0
        // decimals; the smallest need 324.
        for (int decimals = 0; decimals <= 330; ++decimals) {
            std::snprintf(text, sizeof text, "%.*f", decimals, value);
            if (std::strtod(text, nullptr) == value) {
                break;
            }
        }
        return text;
    }
    case Type::kString: return std::get<std::string>(mData);
    default: return {};
    }
}

const ValueVector& Value::asValueVector() const
{
    // The reference points into this Value and is valid only while that keeps its array.
    return getType() == Type::kVector ? std::get<ValueVector>(mData) : kEmptyVector;
}

const ValueMap& Value::asValueMap() const
{
    return getType() == Type::kMap ? std::get<ValueMap>(mData) : kEmptyMap;
}

} // namespace stage

#include "stage/io/Value.h"

#include <cstdlib>
#include <sstream>

namespace stage {

namespace {
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
} // namespace

bool Value::asBool() const
{
    switch (getType()) {
    case Type::kBool: return std::get<bool>(mData);
    case Type::kInteger: return std::get<long long>(mData) != 0;
    case Type::kReal: return std::get<double>(mData) != 0;
    case Type::kString: {
        const std::string& s = std::get<std::string>(mData);
        return s == "true" || s == "YES" || (!s.empty() && std::atof(s.c_str()) != 0);
    }
    default: return false;
    }
}

int Value::asInt() const
{
    switch (getType()) {
    case Type::kBool: return std::get<bool>(mData) ? 1 : 0;
    case Type::kInteger: return static_cast<int>(std::get<long long>(mData));
    case Type::kReal: return static_cast<int>(std::get<double>(mData));
    case Type::kString: return std::atoi(std::get<std::string>(mData).c_str());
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
    case Type::kString: return std::atof(std::get<std::string>(mData).c_str());
    default: return 0;
    }
}

std::string Value::asString() const
{
    switch (getType()) {
    case Type::kBool: return std::get<bool>(mData) ? "true" : "false";
    case Type::kInteger: return std::to_string(std::get<long long>(mData));
    case Type::kReal: {
        std::ostringstream out;
        out << std::get<double>(mData);
        return out.str();
    }
    case Type::kString: return std::get<std::string>(mData);
    default: return {};
    }
}

const ValueVector& Value::asValueVector() const
{
    return getType() == Type::kVector ? std::get<ValueVector>(mData) : kEmptyVector;
}

const ValueMap& Value::asValueMap() const
{
    return getType() == Type::kMap ? std::get<ValueMap>(mData) : kEmptyMap;
}

} // namespace stage

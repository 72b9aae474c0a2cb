// The phone classes the bridge knows, with their constants and methods.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/phone_bridge.h"

namespace engine {

enum class PhoneType { string, object };

struct PhoneMethod {
    std::string name;
    std::vector<PhoneType> parameters;
    std::function<PhoneValue(PhoneBridge&, const PhoneObject& self, const std::vector<PhoneValue>& arguments)> call;
};

struct PhoneStatic {
    std::string name;
    std::function<PhoneValue(PhoneBridge&)> get;
};

struct PhoneClassInfo {
    std::string name;
    bool constructible = false;  // the game may create objects of it
    std::vector<PhoneStatic> statics;
    std::vector<PhoneMethod> methods;

    const PhoneStatic* find_static(std::string_view field) const;
    const PhoneMethod* find_method(std::string_view method) const;
};

struct PhoneInstance {
    const PhoneClassInfo* cls = nullptr;
    StartedIntent intent;  // the state of an intent; other classes keep none
};

const PhoneClassInfo* find_phone_class(std::string_view name);

}  // namespace engine

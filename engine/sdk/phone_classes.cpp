/*
 * Describes the phone classes as a table of data: a static is a name with a getter, a method is a
 * name with parameter types and a function. The find functions search it by exact name and return
 * null when nothing matches. PhoneObject::call checks arguments against the parameter types before
 * a method's function runs, so the functions here index them freely. Intent setters fill the
 * StartedIntent inside the object's instance, and startActivity passes that on to the bridge.
 */
#include "engine/sdk/phone_classes.h"

#include <algorithm>

namespace engine {

namespace {

constexpr const char* intent_class = "android.content.Intent";

// The getter keeps only the pointer, so `value` must outlive the table; string literals do.
PhoneStatic constant(const char* name, const char* value) {
    return {name, [value](PhoneBridge&) { return PhoneValue(value); }};
}

// An intent's setters give the intent back, so calls can be chained.
PhoneMethod intent_setter(const char* name, std::vector<PhoneType> parameters,
                          void (*apply)(StartedIntent&, const std::vector<PhoneValue>&)) {
    // `apply` is a plain function pointer, so the lambdas passed for it in the table must not
    // capture anything.
    return {name, std::move(parameters), [apply](PhoneBridge&, const PhoneObject& self, const auto& arguments) {
                apply(self.instance()->intent, arguments);
                return PhoneValue(self);
            }};
}

// A key put twice keeps its first place and takes the new value: putting a=1, b=2, a=3 gives a=3,
// b=2. A map would lose the order in which extras were put.
void put_extra(StartedIntent& intent, const std::vector<PhoneValue>& arguments) {
    std::string key = arguments[0].string();
    auto it = std::find_if(intent.extras.begin(), intent.extras.end(), [&](auto& e) { return e.first == key; });
    if (it != intent.extras.end())
        it->second = arguments[1].string();
    else
        intent.extras.emplace_back(key, arguments[1].string());
}

// Built on the first call and constant from then on. PhoneClass and PhoneInstance keep pointers to
// its entries, so the vector must not grow or be rebuilt later.
const std::vector<PhoneClassInfo>& classes() {
    static const std::vector<PhoneClassInfo> table = {
        {intent_class,
         true,
         {constant("ACTION_SEND", "android.intent.action.SEND"), constant("ACTION_VIEW", "android.intent.action.VIEW"),
          constant("EXTRA_TEXT", "android.intent.extra.TEXT"),
          constant("EXTRA_SUBJECT", "android.intent.extra.SUBJECT")},
         {intent_setter("setAction", {PhoneType::string},
                        [](StartedIntent& i, const auto& a) { i.action = a[0].string(); }),
          intent_setter("setType", {PhoneType::string},
                        [](StartedIntent& i, const auto& a) { i.type = a[0].string(); }),
          intent_setter("putExtra", {PhoneType::string, PhoneType::string}, put_extra)}},
        {host_player_class,
         false,
         {{"currentActivity", [](PhoneBridge& bridge) { return PhoneValue(bridge.current_activity()); }}},
         {}},
        {"android.app.Activity",
         false,
         {},
         {{"startActivity",
           {PhoneType::object},
           [](PhoneBridge& bridge, const PhoneObject&, const auto& arguments) {
               PhoneObject intent = arguments[0].object();
               // The parameter type only says "object", so the class is tested here. Without this
               // an activity could be passed, and its unused intent would be started.
               if (intent.class_name() != intent_class) {
                   bridge.world().log().error("bridge: startActivity needs an " + std::string(intent_class) + ", not " +
                                              arguments[0].describe());
                   return PhoneValue();
               }
               // start_activity takes its intent by value, so setters called on the object
               // afterwards do not alter the recorded one.
               bridge.start_activity(intent.instance()->intent);
               return PhoneValue();
           }}}},
    };
    return table;
}

}  // namespace

const PhoneStatic* PhoneClassInfo::find_static(std::string_view field) const {
    for (const PhoneStatic& s : statics)
        if (s.name == field) return &s;
    return nullptr;
}

const PhoneMethod* PhoneClassInfo::find_method(std::string_view method) const {
    for (const PhoneMethod& m : methods)
        if (m.name == method) return &m;
    return nullptr;
}

const PhoneClassInfo* find_phone_class(std::string_view name) {
    for (const PhoneClassInfo& c : classes())
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace engine

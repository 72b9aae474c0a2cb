/*
 * Lets game code call simulated phone classes by name. Names are looked up in the class table,
 * arguments are checked against the declared parameter types, and the table's own function then
 * runs with the PhoneBridge service. A failed lookup or check logs an error and yields a null
 * value or object, which later calls accept and report in turn, so a mistake in a name doesn't
 * stop the game.
 */
#include "engine/sdk/phone_bridge.h"

#include "engine/platform/application.h"
#include "engine/sdk/phone_classes.h"

namespace engine {

namespace {

void log_error(World* world, const std::string& text) {
    // Objects may carry no world, so the current one is used; with neither, the message is
    // dropped.
    if (!world) world = World::current();
    if (world) world->log().error("bridge: " + text);
}

std::string type_list(const std::vector<PhoneType>& types) {
    std::string out;
    for (PhoneType t : types)
        out += (out.empty() ? "" : ", ") + std::string(t == PhoneType::string ? "string" : "object");
    return "(" + out + ")";
}

std::string value_list(const std::vector<PhoneValue>& values) {
    std::string out;
    for (const PhoneValue& v : values) out += (out.empty() ? "" : ", ") + v.describe();
    return "(" + out + ")";
}

// The count must match exactly and each type in order. A null value is neither string nor object,
// so it fits no parameter: a method taking (string) rejects (null).
bool arguments_fit(const std::vector<PhoneType>& parameters, const std::vector<PhoneValue>& arguments) {
    if (parameters.size() != arguments.size()) return false;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i] == PhoneType::string ? !arguments[i].is_string() : !arguments[i].is_object()) return false;
    return true;
}

}  // namespace

// ---- values ----

PhoneValue::PhoneValue(PhoneObject object) {
    // A null object isn't stored, so data_ keeps its default state and the value doesn't pose as
    // an object.
    if (!object.is_null()) data_ = std::move(object);
}

// A value of another kind gives an empty string instead of the exception std::get would throw;
// is_string() tells that apart from a string that is really empty.
std::string PhoneValue::string() const { return is_string() ? std::get<std::string>(data_) : std::string(); }

PhoneObject PhoneValue::object() const { return is_object() ? std::get<PhoneObject>(data_) : PhoneObject(); }

std::string PhoneValue::describe() const {
    if (is_string()) return "\"" + std::get<std::string>(data_) + "\"";
    if (is_object()) return "an object of " + std::get<PhoneObject>(data_).class_name();
    return "null";
}

// ---- objects ----

PhoneObject::PhoneObject(World& world, std::string_view class_name) : world_(&world) {
    const PhoneClassInfo* info = find_phone_class(class_name);
    if (!info) {
        log_error(world_, "no phone class '" + std::string(class_name) + "'; the object is null");
        return;
    }
    if (!info->constructible) {
        log_error(world_, "'" + info->name + "' cannot be created by the game; the object is null");
        return;
    }
    // Reached only when both checks pass; otherwise instance_ stays null, which is what marks the
    // object as null. Copies of the object share this one instance.
    instance_ = std::make_shared<PhoneInstance>();
    instance_->cls = info;
}

std::string PhoneObject::class_name() const { return instance_ ? instance_->cls->name : std::string(); }

PhoneValue PhoneObject::call(std::string_view method) const { return call(method, {}); }

PhoneValue PhoneObject::call(std::string_view method, std::vector<PhoneValue> arguments) const {
    // Must come first, since everything below reads through instance_.
    if (!instance_) {
        log_error(world_, "call of '" + std::string(method) + "' on a null object ignored");
        return {};
    }
    const PhoneClassInfo& cls = *instance_->cls;
    const PhoneMethod* m = cls.find_method(method);
    if (!m) {
        log_error(world_, cls.name + " has no method '" + std::string(method) + "'");
        return {};
    }
    if (!arguments_fit(m->parameters, arguments)) {
        log_error(world_,
                  cls.name + "." + m->name + " takes " + type_list(m->parameters) + ", not " + value_list(arguments));
        return {};
    }
    return m->call(world_->service<PhoneBridge>(), *this, arguments);
}

// ---- classes ----

PhoneClass::PhoneClass(World& world, std::string_view name)
    : world_(world), name_(name), info_(find_phone_class(name)) {
    if (!info_) log_error(&world_, "no phone class '" + name_ + "'; the class is null");
}

PhoneValue PhoneClass::get_static(std::string_view field) const {
    if (!info_) {
        log_error(&world_, "static '" + std::string(field) + "' of the null class '" + name_ + "' is null");
        return {};
    }
    const PhoneStatic* s = info_->find_static(field);
    if (!s) {
        log_error(&world_, name_ + " has no static '" + std::string(field) + "'");
        return {};
    }
    // The getter runs on each read; nothing is cached here.
    return s->get(world_.service<PhoneBridge>());
}

// ---- the bridge ----

void PhoneBridge::start_activity(StartedIntent intent) {
    std::string extras;
    for (const auto& [key, value] : intent.extras) extras += (extras.empty() ? "" : ", ") + key + ": \"" + value + "\"";
    world_.log().info("bridge: activity started with an intent: action " +
                      (intent.action.empty() ? "none" : intent.action) + ", type " +
                      (intent.type.empty() ? "none" : intent.type) + ", extras {" + extras + "}");
    // A starter that has been set replaces the built-in handling entirely, the clipboard copy
    // included. Without one, a SEND intent puts its text extra on the clipboard and other actions
    // are only logged and recorded.
    if (starter_) {
        starter_(intent);
    } else if (intent.action == "android.intent.action.SEND") {
        for (const auto& [key, value] : intent.extras)
            if (key == "android.intent.extra.TEXT") world_.service<Application>().copy_to_clipboard(value);
    }
    // Moved last, because the log line, the starter and the clipboard loop all read the intent
    // first.
    started_.push_back(std::move(intent));
}

PhoneObject PhoneBridge::current_activity() {
    // Built on first request and kept, so callers share one activity. It is made directly, not
    // through the PhoneObject constructor, so the constructible check doesn't apply to it.
    if (!activity_) {
        activity_ = std::make_shared<PhoneInstance>();
        activity_->cls = find_phone_class("android.app.Activity");
    }
    return wrap(activity_);
}

}  // namespace engine

// The bridge to the phone's classes, by name, as on the phone:
//
//   PhoneClass intent_class(world(), "android.content.Intent");
//   PhoneObject intent(world(), "android.content.Intent");
//   intent.call("setAction", {intent_class.get_static("ACTION_SEND")});
//   intent.call("putExtra", {intent_class.get_static("EXTRA_TEXT"), link});
//   intent.call("setType", {"text/plain"});
//   PhoneClass player(world(), host_player_class);
//   player.get_static("currentActivity").object().call("startActivity", {intent});
//
// On this desktop a started activity is recorded and written to the log.
// Unknown class, constant or method names, wrong arguments and calls on a null
// object write a log line and give a null value back; nothing else happens.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/world.h"

namespace engine {

// The engine's class on the phone whose static "currentActivity" is the
// activity hosting the game.
inline constexpr const char* host_player_class = "quarnel.engine.Player";

struct PhoneInstance;
struct PhoneClassInfo;
class PhoneValue;

class PhoneObject {
public:
    PhoneObject() = default;  // null
    // A new object of `class_name`; null when the class is unknown or cannot
    // be constructed from the game.
    PhoneObject(World& world, std::string_view class_name);

    bool is_null() const { return instance_ == nullptr; }
    std::string class_name() const;
    PhoneValue call(std::string_view method, std::vector<PhoneValue> arguments) const;
    PhoneValue call(std::string_view method) const;

    // For the bridge's own classes.
    const std::shared_ptr<PhoneInstance>& instance() const { return instance_; }

private:
    friend class PhoneBridge;
    PhoneObject(World* world, std::shared_ptr<PhoneInstance> instance)
        : world_(world), instance_(std::move(instance)) {}

    World* world_ = nullptr;
    std::shared_ptr<PhoneInstance> instance_;
};

// Null, a string or an object.
class PhoneValue {
public:
    PhoneValue() = default;
    PhoneValue(std::string text) : data_(std::move(text)) {}    // NOLINT
    PhoneValue(const char* text) : data_(std::string(text)) {}  // NOLINT
    PhoneValue(PhoneObject object);                             // NOLINT: a null object is null

    bool is_null() const { return std::holds_alternative<std::monostate>(data_); }
    bool is_string() const { return std::holds_alternative<std::string>(data_); }
    bool is_object() const { return std::holds_alternative<PhoneObject>(data_); }
    // Empty text / a null object when the value holds something else.
    std::string string() const;
    PhoneObject object() const;
    // For log lines: null, "text" or the object's class.
    std::string describe() const;

private:
    std::variant<std::monostate, std::string, PhoneObject> data_;
};

class PhoneClass {
public:
    // Null when no class has that name.
    PhoneClass(World& world, std::string_view name);

    bool is_null() const { return info_ == nullptr; }
    const std::string& name() const { return name_; }
    // A static constant or object; null when the class has no such field.
    PhoneValue get_static(std::string_view field) const;

private:
    World& world_;
    std::string name_;
    const PhoneClassInfo* info_ = nullptr;
};

// An intent as it was started: its action, type and extras in the order put.
struct StartedIntent {
    std::string action;
    std::string type;
    std::vector<std::pair<std::string, std::string>> extras;
};

class PhoneBridge : public Service {
public:
    explicit PhoneBridge(World& world) : world_(world) {}
    World& world() const { return world_; }

    const std::vector<StartedIntent>& started_intents() const { return started_; }

    // The host activity's side: records and logs the intent, then hands it
    // to the front-end's starter where one is set (the browser's share sheet).
    // Without one, as on a desktop that has no share sheet, a text sent with
    // ACTION_SEND goes to the clipboard.
    void start_activity(StartedIntent intent);
    using ActivityStarter = std::function<void(const StartedIntent&)>;
    void set_activity_starter(ActivityStarter starter) { starter_ = std::move(starter); }
    PhoneObject current_activity();
    PhoneObject wrap(std::shared_ptr<PhoneInstance> instance) { return {&world_, std::move(instance)}; }

private:
    World& world_;
    std::shared_ptr<PhoneInstance> activity_;
    std::vector<StartedIntent> started_;
    ActivityStarter starter_;
};

}  // namespace engine

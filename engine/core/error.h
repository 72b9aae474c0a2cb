// Errors the engine raises. Hook, button, routine and schedule boundaries catch
// them and write one log line; game code never catches them.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reference used while empty or after its target was destroyed. `field` is
// "Class.field" where the reference is a registered field.
class MissingReference : public Error {
public:
    explicit MissingReference(std::string field) : Error("missing reference " + field), field_(std::move(field)) {}
    const std::string& field() const { return field_; }

private:
    std::string field_;
};

// Scene names that do not resolve, unloads of scenes that are not loaded.
class SceneError : public Error {
public:
    using Error::Error;
};

// Bad scene data, templates, field values or scripts: the message names where.
class DataError : public Error {
public:
    using Error::Error;
};

}  // namespace engine

/*
 * Prints component classes from the global registry as plain text, either one by name or all with
 * a blank line between. The subcommand stores the printing as its work and turns an unknown name
 * into a usage error.
 */
#include "app/classes_command.h"

#include <algorithm>

#include "app/command.h"
#include "app/usage_error.h"
#include "engine/core/class_registry.h"

namespace quarnel {

namespace {

void describe(const engine::ClassInfo& c, std::ostream& out) {
    out << c.name << '\n';
    // The longest field name sets the column for the types. With "hp" and "speed" the width is 5,
    // so "hp" is followed by five spaces and "speed" by two.
    std::size_t width = 0;
    for (const auto& f : c.fields) width = std::max(width, f.name.size());
    for (const auto& f : c.fields)
        out << "  field  " << f.name << std::string(width - f.name.size() + 2, ' ') << f.type_name << '\n';
    for (const auto& o : c.operations) {
        out << "  op     " << o.name << '(' << o.argument_type << ')';
        // An operation without a result type gets no arrow.
        if (!o.result_type.empty()) out << " -> " << o.result_type;
        out << '\n';
    }
}

}  // namespace

bool describe_classes(const std::string& name, std::ostream& out) {
    const auto& registry = engine::ClassRegistry::global();
    if (!name.empty()) {
        // An unknown name prints nothing, leaving the message to the caller.
        const engine::ClassInfo* c = registry.find(name);
        if (c) describe(*c, out);
        return c != nullptr;
    }
    bool first = true;
    for (const engine::ClassInfo* c : registry.all()) {
        if (!first) out << '\n';
        first = false;
        describe(*c, out);
    }
    return true;
}

void add_classes_command(CLI::App& app, Invocation& invocation) {
    // Outlives this function, since parsing fills it and the stored work reads it later.
    auto name = std::make_shared<std::string>();
    CLI::App* sub = app.add_subcommand("classes", "List the component classes with their fields and operations");
    sub->add_option("NAME", *name, "one class only");
    sub->callback([&invocation, name] {
        invocation.run = [&invocation, name] {
            if (!describe_classes(*name, invocation.out))
                throw UsageError("no class named '" + *name + "' (quarnel classes lists them all)");
            return static_cast<int>(exit_ok);
        };
    });
}

}  // namespace quarnel

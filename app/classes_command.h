// `quarnel classes [NAME]`: the reference a scene author needs, every
// registered component class with its fields and operations.
#pragma once

#include <ostream>
#include <string>

namespace quarnel {

// Every class, or the one named; false when no class has that name.
bool describe_classes(const std::string& name, std::ostream& out);

}  // namespace quarnel

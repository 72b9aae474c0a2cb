// Registers a family of near-identical classes: one class name per row of a
// table, each instance built with its own row. `T` is constructed from a row
// and describes its fields with `T::describe(builder, row)`, so a row can give
// its fields and operations their own names.
#pragma once

#include <array>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/core/registration.h"

template <class T, const auto& Rows, std::size_t I>
void describe_row(engine::ClassBuilder<T>& c) {
    T::describe(c, Rows[I]);
}

template <class T, const auto& Rows, std::size_t... I>
auto register_rows(std::index_sequence<I...>) {
    return std::array{engine::Registration<T>(Rows[I].class_name, &describe_row<T, Rows, I>,
                                              [] { return std::make_unique<T>(Rows[I]); })...};
}

template <class T, const auto& Rows>
auto register_family() {
    return register_rows<T, Rows>(std::make_index_sequence<std::size(Rows)>());
}

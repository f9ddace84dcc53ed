#pragma once

#include <concepts>
#include <ostream>
#include <string>
#include <utility>

// A row of a test table, named first: `TTextCase{"VelmoDefaults", ...}`. Where a row fails, GoogleTest
// shows its name rather than its bytes.
struct TNamedCase
{
    // Implicit, so that a row's braces begin with its name alone.
    TNamedCase(const char* name) : name(name) {}
    explicit TNamedCase(std::string name) : name(std::move(name)) {}

    std::string name;
};

// Found through the row's base, and chosen over GoogleTest's own PrintTo as the more constrained template.
template <std::derived_from<TNamedCase> Case> void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

#pragma once

#include <optional>
#include <string>

#include "runtime/value.hpp"

namespace selvora {

/// Shared fields reached by name (the book's root state), for scripts and the scenario runner.
class Fields {
 public:
  virtual ~Fields() = default;
  /// The field's value, or nothing when no field has that name.
  virtual std::optional<Value> get(const std::string& name) const = 0;
  /// Sets the field from its text form; false when there is no such field or the text does not fit.
  virtual bool set(const std::string& name, const std::string& text) = 0;
};

}  // namespace selvora

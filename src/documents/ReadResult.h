#pragma once

#include "documents/ReadError.h"

#include <memory>
#include <utility>
#include <variant>

namespace Assets::Scripts::Entities {

// Either the whole object that a document was read into, or why it could not be read; never both,
// so a failed read leaves no object behind.
template <class T>
class ReadResult {
public:
    ReadResult(std::unique_ptr<T> object) : state_(std::move(object)) {}
    ReadResult(ReadError error) : state_(std::move(error)) {}

    bool ok() const noexcept { return std::holds_alternative<std::unique_ptr<T>>(state_); }
    explicit operator bool() const noexcept { return ok(); }

    // Throw std::bad_variant_access when asked for the side that is not there.
    T& value() { return *std::get<std::unique_ptr<T>>(state_); }
    const T& value() const { return *std::get<std::unique_ptr<T>>(state_); }
    std::unique_ptr<T> take() { return std::move(std::get<std::unique_ptr<T>>(state_)); }
    const ReadError& error() const { return std::get<ReadError>(state_); }

private:
    std::variant<std::unique_ptr<T>, ReadError> state_;
};

}  // namespace Assets::Scripts::Entities

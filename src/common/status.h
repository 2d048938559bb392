// The outcome of an operation that can fail in a way the user must hear about.
// A failed Status carries a kind and a readable message, in Polish where it is shown to the user
// as is. Callers branch on the kind, never by working out again why something failed.
#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace dudedur {

class [[nodiscard]] Status {
  public:
    enum class Kind : uint8_t {
        kOk,
        kRefusal,  // the options or the situation do not allow the action; the user can act on it
        kError,    // something failed: a file, the system, a font
        kExists,   // the file to be created exists already
    };

    static Status Ok() { return Status(); }
    static Status Refusal(std::string message) { return {Kind::kRefusal, std::move(message)}; }
    static Status Error(std::string message) { return {Kind::kError, std::move(message)}; }
    static Status Exists(std::string message) { return {Kind::kExists, std::move(message)}; }

    bool ok() const { return kind_ == Kind::kOk; }
    Kind kind() const { return kind_; }
    bool IsRefusal() const { return kind_ == Kind::kRefusal; }
    bool IsExists() const { return kind_ == Kind::kExists; }
    // The failure's message; empty for a success.
    const std::string& message() const { return message_; }

  private:
    Status() = default;
    Status(Kind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

    Kind kind_ = Kind::kOk;
    std::string message_;
};

// A value, or the Status of the failure that prevented it.
template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T value)
        : value_(std::move(value)), status_(Status::Ok()) {}  // NOLINT: implicit by design
    // Only a failure stands in for a value: an OK status without one is a programming error.
    Result(Status failure) : status_(std::move(failure)) {  // NOLINT: implicit by design
        assert(!status_.ok() && "Result built from an OK status holds no value");
        if (status_.ok()) status_ = Status::Error("brak wartości");
    }

    bool ok() const { return status_.ok(); }
    const Status& status() const { return status_; }
    const std::string& message() const { return status_.message(); }
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }

  private:
    std::optional<T> value_;
    Status status_;
};

}  // namespace dudedur

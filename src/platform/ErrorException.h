#pragma once
// The one failure every reader raises at the first problem it cannot read past. It
// carries the formatted message; the catcher adds the line number and the last line.
#include <exception>
#include <string>

class CErrorException : public std::exception {
 public:
  explicit CErrorException(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

[[noreturn]] void ThrowError(const char* format, ...) __attribute__((format(printf, 1, 2)));

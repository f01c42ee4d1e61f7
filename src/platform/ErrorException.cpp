/*
 * Formats its arguments in printf style and throws the text as CErrorException.
 */
#include "platform/ErrorException.h"

#include "platform/Text.h"

void ThrowError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = VFormat(format, args);
  va_end(args);
  throw CErrorException(std::move(message));
}

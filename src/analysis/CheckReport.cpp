#include "analysis/CheckReport.h"

#include <cstdarg>

#include "model/Item.h"
#include "platform/Text.h"

void CCheckReport::Clear() {
  text_.clear();
  warningCount_ = 0;
}

void CCheckReport::Line(const char* format, ...) {
  va_list args;
  va_start(args, format);
  text_ += VFormat(format, args);
  va_end(args);
  text_ += "\r\n";
}

void CCheckReport::Warning(const CMUDitem* item, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = VFormat(format, args);
  va_end(args);
  if (item) {
    text_ += "** " + item->CapitalisedTypeName() + ": " + item->GetSummary();
    if (!message.empty()) text_ += ": ";
  }
  text_ += message;
  text_ += "\r\n";
  ++warningCount_;
}

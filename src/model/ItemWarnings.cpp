/*
 * Collects warnings as lines of one growing text; Add formats its arguments and passes the result
 * to AddMessage, which writes the line and counts it.
 */
#include "model/ItemWarnings.h"

#include <cstdarg>

#include "model/Item.h"
#include "platform/Text.h"

void CItemWarnings::Add(const CMUDitem* item, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = VFormat(format, args);
  va_end(args);
  AddMessage(item, message);
}

void CItemWarnings::AddMessage(const CMUDitem* item, const std::string& message) {
  if (item) {
    text += "** " + item->CapitalisedTypeName() + ": " + item->GetSummary();
    if (!message.empty()) text += ": ";
  }
  text += message;
  text += "\r\n";
  ++count;
}

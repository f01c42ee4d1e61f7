#pragma once
// The area summary: how many of everything an area holds.
#include <string>
#include <vector>

class CTarnwickDoc;

struct SAreaSummary {
  long long helps = 0;
  long long mobiles = 0;
  long long mobilePrograms = 0;
  long long objects = 0;
  long long objectAffects = 0;
  long long objectPrograms = 0;
  long long resets = 0;
  long long rooms = 0;
  long long roomExits = 0;
  long long roomPrograms = 0;
  long long shops = 0;
  long long repairs = 0;
};

SAreaSummary CountAreaSummary(const CTarnwickDoc& area);

// The summary's fields with their labels, in the dialog's order (each count's "Programs:"
// and "Affects:" follow the count they belong to).
struct SSummaryField {
  const char* label;
  long long value;
};
std::vector<SSummaryField> SummaryFields(const SAreaSummary& summary);

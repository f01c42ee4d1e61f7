#pragma once
// A status-bar progress over a known number of steps that moves the bar only every few
// steps, as long operations over every item of an area do.
#include <string>

#include "platform/Progress.h"

class CStepProgress {
 public:
  CStepProgress(CProgress& progress, const std::string& text, long long steps, long long every)
      : progress_(progress), every_(every) {
    progress_.BeginStatusProgress(text, steps);
  }
  ~CStepProgress() { progress_.EndStatusProgress(); }
  CStepProgress(const CStepProgress&) = delete;
  CStepProgress& operator=(const CStepProgress&) = delete;

  void Step() {
    if (++done_ % every_ == 0) progress_.SetStatusProgress(done_);
  }

 private:
  CProgress& progress_;
  long long every_;
  long long done_ = 0;
};

/*
 * Stands in for the user and the progress display by logging each request and answering it from
 * queues filled beforehand. Each prompt takes the front entry of its queue, so answers must be
 * queued in the order the prompts will come; an empty queue gives a fixed default. The progress
 * class writes its calls as text lines in one list, which keeps their order, and the spell engine
 * works from plain word collections.
 */
#include "platform/Recording.h"

#include "platform/Text.h"

EAnswer CRecordingPrompter::MessageBox(const std::string& text, EIcon icon, EButtons buttons) {
  messages.push_back({text, icon, buttons});
  if (!answers.empty()) {
    // A queued answer is returned as it is, without a check that the box has such a button.
    EAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return buttons == EButtons::YesNo || buttons == EButtons::YesNoCancel ? EAnswer::Yes : EAnswer::Ok;
}

bool CRecordingPrompter::NextFileName(const SFileDialog& dialog, std::string& path) {
  fileDialogs.push_back(dialog);
  // With nothing queued the dialog counts as cancelled, unlike the other prompts, whose defaults
  // let the work go on.
  if (fileNames.empty()) return false;
  std::string name = fileNames.front();
  fileNames.pop_front();
  // An empty queued name stands for Cancel; it is used up, and path keeps its old value.
  if (name.empty()) return false;
  path = name;
  return true;
}

bool CRecordingPrompter::AskOpenFileName(const SFileDialog& dialog, std::string& path) {
  return NextFileName(dialog, path);
}

bool CRecordingPrompter::AskSaveFileName(const SFileDialog& dialog, std::string& path) {
  // A filter choice is used up only by a dialog that asks for one, and also when the file name
  // then turns out to be a Cancel.
  if (dialog.filterIndex && !filterChoices.empty()) {
    *dialog.filterIndex = filterChoices.front();
    filterChoices.pop_front();
  }
  return NextFileName(dialog, path);
}

int CRecordingPrompter::AskAddWhat(const std::vector<std::string>& choices) {
  addWhatDialogs.push_back(choices);
  if (addWhatAnswers.empty()) return 0;
  int answer = addWhatAnswers.front();
  addWhatAnswers.pop_front();
  return answer;
}

bool CRecordingPrompter::AskDeleteReferences(const std::string& itemSummary,
                                             std::vector<SReferenceLine>& lines) {
  SReferenceDialog shown{itemSummary, {}};
  for (const SReferenceLine& line : lines) shown.lines.push_back(line.text);
  referenceDialogs.push_back(std::move(shown));
  if (referenceAnswers.empty()) return true;
  std::optional<std::vector<bool>> answer = referenceAnswers.front();
  referenceAnswers.pop_front();
  // A queued nullopt stands for Cancel and leaves the lines as they were.
  if (!answer) return false;
  // Lines beyond the end of the answer are deselected: three lines with the answer {true} end up
  // true, false, false.
  for (size_t i = 0; i < lines.size(); ++i) lines[i].selected = i < answer->size() && (*answer)[i];
  return true;
}

EAreaType CRecordingPrompter::AskAreaType() {
  if (areaTypes.empty()) return EAreaType::Smaug;
  EAreaType type = areaTypes.front();
  areaTypes.pop_front();
  return type;
}

std::vector<std::string> CRecordingPrompter::Texts() const {
  std::vector<std::string> texts;
  for (const SMessage& message : messages) texts.push_back(message.text);
  return texts;
}

void CRecordingProgress::SetStatusText(const std::string& text) { calls.push_back("status " + text); }

int CRecordingProgress::BeginStatusProgress(const std::string& text, long long maximum) {
  calls.push_back(Format("begin %s %lld", text.c_str(), maximum));
  // The call is logged even when the maximum is 0 or less and no bar appears.
  barShown = maximum > 0;
  return barShown ? 0 : 1;
}

void CRecordingProgress::SetStatusProgress(long long position) {
  calls.push_back(Format("set %lld", position));
}

void CRecordingProgress::EndStatusProgress() {
  calls.push_back("end");
  barShown = false;
}

void CRecordingProgress::BeginProgressDialog(const std::string& caption, int lower, int upper) {
  calls.push_back(Format("dialog %s %d %d", caption.c_str(), lower, upper));
}

void CRecordingProgress::SetProgressDialogStatus(const std::string& text) {
  calls.push_back("dialog-status " + text);
}

void CRecordingProgress::SetProgressDialogPosition(int position) {
  calls.push_back(Format("dialog-pos %d", position));
  lastDialogPosition_ = position;
}

bool CRecordingProgress::ProgressDialogCancelled() {
  // With cancelAtPosition at 50, position 49 gives false and 50 gives true; a negative value never
  // cancels.
  return cancelAtPosition >= 0 && lastDialogPosition_ >= cancelAtPosition;
}

void CRecordingProgress::EndProgressDialog() { calls.push_back("dialog-end"); }

std::vector<std::string> CWordListSpellEngine::Suggest(const std::string& word) {
  auto found = suggestions.find(word);
  return found == suggestions.end() ? std::vector<std::string>{} : found->second;
}

bool CWordListSpellEngine::AddWord(const std::string& word, std::string& /*error*/) {
  added.push_back(word);
  // Added and ignored words both join words_; only the separate logs tell them apart.
  words_.insert(word);
  return true;
}

void CWordListSpellEngine::IgnoreWord(const std::string& word) {
  ignored.push_back(word);
  words_.insert(word);
}

#pragma once
// The editor's own message boxes, titled "Tarnwick": a warning, a Yes/No question, and the
// icon of the core's messages.
#include <QMessageBox>
#include <string>

#include "platform/Prompter.h"

class QWidget;

QMessageBox::Icon QtMessageIcon(EIcon icon);

void WarnBox(QWidget* parent, const std::string& text);
// True on Yes; preset is the button Enter presses (NoButton leaves Qt's choice, Yes).
bool AskYesNo(QWidget* parent, const std::string& question,
              QMessageBox::StandardButton preset = QMessageBox::NoButton);

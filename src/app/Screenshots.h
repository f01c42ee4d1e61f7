#pragma once
// Pictures of the editor's windows for the documentation, taken with QWidget::grab.
#include <QString>

class CTarnwickApp;

// Writes editor.png (the main window with the areas open) and a picture of every dialog into
// dir. False when a picture could not be written.
bool WriteScreenshots(CTarnwickApp& app, const QString& dir);

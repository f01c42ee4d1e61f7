#pragma once
// What the GUI tests of the whole editor share: an application started afresh for each test
// with settings of its own (the welcome notes already seen, no start-up files), Qt's own file
// dialogs, menu commands triggered as the menus would, and files written for the test.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TarnwickApp.h"
#include "app/WarningsDlg.h"

// Types the path into the dialog's file name box and accepts. selectFile alone can lose the
// race with the dialog's folder model on a loaded machine, so that the dialog accepts its
// default name instead.
inline void ChooseFile(QFileDialog* dialog, const QString& path) {
  dialog->selectFile(path);
  if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(path);
  QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
}

class CEditorTestBase : public QObject {
 protected:
  using SSetting = std::pair<const char*, QVariant>;

  QTemporaryDir settingsDir_;
  QTemporaryDir files_;
  std::unique_ptr<CTarnwickApp> app_;

  CMainFrame& Frame() { return app_->MainFrame(); }

  // From initTestCase: the settings live in the test's own folder.
  void UseOwnSettings() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  }

  // From init: a fresh application over settings that hold only the notes already seen and
  // the given values ("Section/Name").
  void StartApp(const std::vector<SSetting>& settings = {}) {
    QFile::remove(settingsDir_.filePath("Quorvane/Tarnwick.ini"));
    {
      QSettings ini(QSettings::IniFormat, QSettings::UserScope, "Quorvane", "Tarnwick");
      ini.setValue("Miscellaneous/First time", 0);
      ini.setValue("Miscellaneous/Version", 134);
      for (const auto& [name, value] : settings) ini.setValue(name, value);
    }
    app_ = std::make_unique<CTarnwickApp>();
    QVERIFY(app_->Start({}, true));
  }

  // From cleanup: the warnings windows close and the areas close without asking.
  void StopApp() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<CWarningsDlg*>(widget); dialog && dialog->isVisible()) dialog->close();
    QApplication::processEvents();
    for (CChildFrame* child : Frame().Children()) child->Document().SetModifiedFlag(false);
    app_.reset();
  }

  // Whether the menu command is enabled, as the menus see it when they open.
  bool Enabled(const char* action) {
    Frame().UpdateUi();
    QAction* found = Frame().Action(action);
    return found && found->isEnabled();
  }

  // Runs the menu command; fails the test when it is missing or greyed out.
  void Trigger(const char* action) {
    QVERIFY2(Frame().Action(action), action);
    QVERIFY2(Enabled(action), action);
    Frame().Action(action)->trigger();
  }

  // Writes a file of the test's own; gives its path, empty when it could not be written.
  QString WriteFile(const QString& name, const QByteArray& bytes) {
    QString path = files_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    return path;
  }
};

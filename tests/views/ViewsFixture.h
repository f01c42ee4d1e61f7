#pragma once
// What the GUI tests of the area tree and its forms share: the script that answers modal dialogs,
// and one area window's parts (document, tree, form pane) made from an area text.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "analysis/ProgramAnalyser.h"
#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/TarnwickDoc.h"
#include "platform/Recording.h"
#include "platform/SettingsStore.h"
#include "serverdata/ServerDataFiles.h"
#include "views/FindDialogs.h"
#include "views/FormView.h"
#include "views/TarnwickView.h"

#include "support/ModalScript.h"

// The bytes of an example area of the project.
inline std::string ExampleArea(const char* path = "/examples/smaug/tarnwick.are") {
  QFile file(QString(TARNWICK_SOURCE_DIR) + path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// One area window's parts: the document, its tree and the pane of its forms.
struct SArea {
  SArea(CWorkspace& workspace, const std::string& bytes, SViewServices& services,
        EAreaType type = EAreaType::Smaug)
      : doc(workspace) {
    doc.areaType = type;
    loaded = LoadArea(doc, bytes);
    auto* pane = new QWidget(&splitter);
    view = new CTarnwickView(doc, pane, services, &splitter);
    view->Rebuild();
    splitter.addWidget(view);
    splitter.addWidget(pane);
    splitter.resize(900, 600);
    splitter.show();
  }
  ~SArea() { delete view; }
  std::string Saved() {
    std::string out;
    out = std::string(WriteArea(doc, AreaSaveOptions(doc)).Bytes());
    return out;
  }
  CFormView* Form() const { return view->ItemForm(); }

  CTarnwickDoc doc;
  bool loaded = false;
  QSplitter splitter;
  CTarnwickView* view = nullptr;
};

// The workspace of a views test, made afresh for each test function with the example world's
// three tables loaded: a test class's init() starts it and cleanup() stops it.
class CViewsTestBase : public QObject {
 protected:
  CRecordingPrompter prompter_;
  CRecordingProgress progress_;
  CMemorySettingsStore settings_;
  std::unique_ptr<CWorkspace> workspace_;
  SViewServices services_;
  bool ignore_ = false;
  std::unique_ptr<CServerProgramAnalyser> analyser_;

  // False when a table does not load.
  bool Start() {
    settings_ = CMemorySettingsStore();
    workspace_ = std::make_unique<CWorkspace>(prompter_, progress_, settings_);
    // As in the editor: the model analyses the programs it changes.
    analyser_ = std::make_unique<CServerProgramAnalyser>(workspace_->serverData);
    workspace_->programAnalyser = analyser_.get();
    services_ = SViewServices{};
    services_.ignoreValidationErrors = &ignore_;
    ignore_ = false;
    // Renumbering a vnum that programs may name needs the three tables.
    return LoadCommandsFile(*workspace_, TARNWICK_SOURCE_DIR "/examples/smaug/commands.dat") &&
           LoadSocialsFile(*workspace_, TARNWICK_SOURCE_DIR "/examples/smaug/socials.dat") &&
           LoadSkillsFile(*workspace_, TARNWICK_SOURCE_DIR "/examples/smaug/skills.dat");
  }
  void Stop() {
    workspace_.reset();
    analyser_.reset();
  }

  // An area window over the text; none when it does not load.
  std::unique_ptr<SArea> Open(const std::string& bytes) {
    auto area = std::make_unique<SArea>(*workspace_, bytes, services_);
    return area->loaded ? std::move(area) : nullptr;
  }
  std::unique_ptr<SArea> OpenExample() { return Open(ExampleArea()); }
};

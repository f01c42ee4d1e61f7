// The spell checker: the hunspell engine over the installed en_US dictionary, the "Check
// Spelling" dialog driven as a user would, the "Edit" dialog's checks, connecting through
// Preferences and the area check's spelling lines. Tests that need the dictionary skip
// when it is not installed.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "analysis/SpellingCheck.h"
#include "app/HunspellEngine.h"
#include "app/MainFrame.h"
#include "app/PrefsDlg.h"
#include "app/SpellOptionsDlg.h"
#include "app/TarnwickApp.h"
#include "app/WarningsDlg.h"
#include "model/Workspace.h"
#include "platform/Recording.h"
#include "views/EditTextDlg.h"
#include "views/SpellCheckDlg.h"

#include "support/ModalScript.h"

namespace {

// Hunspell needs both files of a dictionary, the word list and the affix rules, so one without the
// other counts as not installed.
bool HaveEnglishDictionary() {
  return QFile::exists(QString(kDefaultLexPath) + "/en_US.dic") && QFile::exists(QString(kDefaultLexPath) + "/en_US.aff");
}

// A macro because QSKIP returns from the function it stands in; inside a helper function it would
// leave only the helper and the test would run on.
#define REQUIRE_DICTIONARY() \
  if (!HaveEnglishDictionary()) QSKIP("the en_US dictionary of hunspell is not installed")

// A missing button ends the whole run, so callers can use the result without checking it for null.
QPushButton* Button(QWidget* dialog, const char* name) {
  auto* button = dialog->findChild<QPushButton*>(name);
  if (!button) qFatal("no button %s", name);
  return button;
}

// A workspace of recording services, as the views see one.
struct SFakeWorkspace {
  CRecordingPrompter prompter;
  CRecordingProgress progress;
  CMemorySettingsStore settings;
  // Built from the three services above, so it must be declared after them and is destroyed before
  // them.
  CWorkspace workspace{prompter, progress, settings};
};

}  // namespace

class SpellTest : public QObject {
  Q_OBJECT

 private:
  // Holds the settings, personal word lists and area files of the tests and is deleted with the
  // test object. All the tests share it, so those that keep words use file names of their own.
  QTemporaryDir dir_;

  // Returns null when a dictionary file is missing, after logging its name; callers check the
  // pointer before using it.
  std::unique_ptr<CHunspellEngine> OpenEnglish(const QString& personalName = "words.txt") {
    std::string missing;
    auto engine = CHunspellEngine::Open({kDefaultLexPath, "en_US", dir_.filePath(personalName).toStdString()}, missing);
    if (!engine) qWarning("missing %s", missing.c_str());
    return engine;
  }

 private slots:
  void initTestCase() {
    // Has to come before the first QSettings object is made, so that the application started below
    // reads and writes in the temporary folder and not in the user's own settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    // Qt's own dialogs are widgets that a script can find and press; the platform's native ones
    // are not.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  }

  void engineChecksTextWordByWord() {
    REQUIRE_DICTIONARY();
    auto engine = OpenEnglish();
    QVERIFY(engine);
    struct SCase {
      const char* text;
      std::vector<std::string> reported;
    };
    // The cases cover misspelt words, contractions and possessives across a line break, a doubled
    // word, and words containing digits, which are passed over. A doubled word is reported as a
    // pair in lower case even when it was typed "The the".
    const SCase cases[] = {
        {"The quick brown fox jumpd over teh lazy dog.", {"jumpd", "teh"}},
        {"You don't see a cafe here; it's the smith's forge.\r\nAn old well stands north.", {}},
        {"She waits by the the gate.", {"the the"}},
        {"He paid 100 coins on the 3rd day, 2x faster than w4rrior.", {}},
        {"The the gate.", {"the the"}},
    };
    for (const SCase& c : cases) {
      // A new list for each text, so words reported for an earlier one cannot add to the
      // comparison.
      std::vector<std::string> reported;
      QCOMPARE(engine->CheckText(c.text, reported), static_cast<int>(c.reported.size()));
      QCOMPARE(reported, c.reported);
    }
    std::vector<std::string> suggestions = engine->Suggest("teh");
    // Only the presence of "the" is required; the order of suggestions is left to hunspell.
    QVERIFY(std::find(suggestions.begin(), suggestions.end(), "the") != suggestions.end());
    QVERIFY(!engine->IsCorrect("glarbz"));
    engine->IgnoreWord("glarbz");
    QVERIFY(engine->IsCorrect("glarbz"));
  }

  void personalWordsSurviveANewEngine() {
    REQUIRE_DICTIONARY();
    // The second word has the single byte EB for its accented letter, as the engine takes text in
    // one byte per character.
    const std::string words[] = {"Tarnwick", "Zo\xEBlla"};
    {
      auto engine = OpenEnglish("personal/words.txt");  // the folder is made by the first word
      QVERIFY(engine);
      for (const std::string& word : words) {
        QVERIFY(!engine->IsCorrect(word));
        std::string error;
        QVERIFY2(engine->AddWord(word, error), error.c_str());
        QVERIFY(engine->IsCorrect(word));
      }
      // Ignored just before the engine goes out of scope, so the file read below also shows that
      // nothing but added words was written.
      engine->IgnoreWord("Wuzzle");
    }
    QFile file(dir_.filePath("personal/words.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is UTF-8, so the one byte EB has become the two bytes C3 AB, and there is one word
    // to a line in the order added.
    QCOMPARE(QString::fromUtf8(file.readAll()), QString::fromUtf8("Tarnwick\nZo\xC3\xABlla\n"));
    auto again = OpenEnglish("personal/words.txt");
    QVERIFY(again);
    for (const std::string& word : words) QVERIFY(again->IsCorrect(word));
    QVERIFY2(!again->IsCorrect("Wuzzle"), "an ignored word is not kept");
  }

  void dictionariesFromSettingsAndMissingFiles() {
    CMemorySettingsStore settings;
    // A folder of blanks counts as not set and gives way to the default, as do the names, which
    // are not set at all.
    settings.SetString(kSpellSection, kMainLexPath, "  ");
    SSpellDictionaries defaults = SSpellDictionaries::FromSettings(settings, "/home/u/words.txt");
    QCOMPARE(defaults.folder, std::string(kDefaultLexPath));
    QCOMPARE(defaults.names, std::string("en_US"));
    QCOMPARE(defaults.personal, std::string("/home/u/words.txt"));

    std::string missing;
    QVERIFY(!CHunspellEngine::Open({dir_.path().toStdString(), "en_US", ""}, missing));
    // The folder exists but is empty; the affix file of the first dictionary is the one named as
    // missing.
    QCOMPARE(QString::fromStdString(missing), dir_.filePath("en_US.aff"));
    REQUIRE_DICTIONARY();
    // Several names may be given with commas and blanks between them, with or without the
    // extension. The installed en_US does not rescue the list: one unknown name and nothing is
    // opened.
    QVERIFY(!CHunspellEngine::Open({kDefaultLexPath, "en_US.dic, xx_XX", ""}, missing));
    QCOMPARE(missing, std::string(kDefaultLexPath) + "/xx_XX.dic");
  }

  void checkSpellingDialogChangesIgnoresAndCancels() {
    CWordListSpellEngine engine({"The", "the", "cat", "sat", "on", "mat", "and", "a", "dog", "met"});
    engine.suggestions["sta"] = {"sat", "star"};
    engine.suggestions["teh"] = {"the"};

    // Change takes the first suggestion; the next problem is selected in the edit.
    QPlainTextEdit box("The cat sta on\nthe mat and zorg met zorg and glarb.");
    CSpellCheckDlg dialog(engine, &box);
    // Advance moves to the next problem and returns whether there was one; the first call is what
    // fills the dialog.
    QVERIFY(dialog.Advance());
    QCOMPARE(dialog.Word()->text(), QString("sta"));
    QCOMPARE(dialog.Suggestions()->count(), 2);
    QCOMPARE(dialog.ChangeTo()->text(), QString("sat"));
    Button(&dialog, "change")->click();
    QCOMPARE(box.toPlainText(), QString("The cat sat on\nthe mat and zorg met zorg and glarb."));
    QCOMPARE(dialog.Word()->text(), QString("zorg"));
    QCOMPARE(box.textCursor().selectedText(), QString("zorg"));
    // Ignore All passes over the word's other occurrences.
    Button(&dialog, "ignoreAll")->click();
    QCOMPARE(engine.ignored, std::vector<std::string>{"zorg"});
    // The second "zorg" lies between the first and this word, so landing here shows that it was
    // passed over.
    QCOMPARE(dialog.Word()->text(), QString("glarb"));
    // A typed replacement; then the check is complete and Cancel reads Close.
    dialog.ChangeTo()->setText("grass");
    // The engine does not know "grass", yet the check is complete afterwards: the search goes on
    // behind a replacement and does not question it.
    Button(&dialog, "change")->click();
    QCOMPARE(box.toPlainText(), QString("The cat sat on\nthe mat and zorg met zorg and grass."));
    QCOMPARE(Button(&dialog, "cancel")->text(), QString("Close"));
    QVERIFY(!Button(&dialog, "change")->isEnabled());

    // Cancel after one change keeps the change and leaves the rest.
    QLineEdit line("teh cat teh dog sta");
    // The same dialog also works on a one-line edit.
    CSpellCheckDlg second(engine, &line);
    QVERIFY(second.Advance());
    Button(&second, "change")->click();
    QCOMPARE(second.Word()->text(), QString("teh"));
    Button(&second, "cancel")->click();
    // Only the first "teh" was changed. Each change goes into the edit at once, so Cancel has
    // nothing to take back.
    QCOMPARE(line.text(), QString("the cat teh dog sta"));
  }

  void checkSpellingDialogDoubledWordsChangeAllAndAdd() {
    CWordListSpellEngine engine({"the", "cat", "and", "a"});
    QLineEdit line("the the cat and glarb a glarb  zorg the   the");
    CSpellCheckDlg dialog(engine, &line);
    QVERIFY(dialog.Advance());
    QCOMPARE(dialog.Word()->text(), QString("the"));
    // The word itself is spelt right, so there is nothing to add, and replacing it everywhere
    // would hit the correct uses too.
    QVERIFY(!Button(&dialog, "add")->isEnabled());
    QVERIFY(!Button(&dialog, "changeAll")->isEnabled());
    Button(&dialog, "change")->click();  // deletes the second word with the blank before it
    QCOMPARE(line.text(), QString("the cat and glarb a glarb  zorg the   the"));
    QCOMPARE(dialog.Word()->text(), QString("glarb"));
    dialog.ChangeTo()->setText("grab");
    // Both occurrences of "glarb" change in one press, and the uneven blanks around them stay as
    // they were.
    Button(&dialog, "changeAll")->click();
    QCOMPARE(line.text(), QString("the cat and grab a grab  zorg the   the"));
    QCOMPARE(dialog.Word()->text(), QString("zorg"));
    Button(&dialog, "add")->click();
    QCOMPARE(engine.added, std::vector<std::string>{"zorg"});
    // Three blanks between the two words still make a doubled pair. Ignoring it leaves the text
    // alone and brings the check to its end, so Advance then returns false.
    Button(&dialog, "ignoreAll")->click();  // the doubled "the"
    QVERIFY(!dialog.Advance());
    QCOMPARE(line.text(), QString("the cat and grab a grab  zorg the   the"));
  }

  void editDialogSpellButtonAndCheckOnOk() {
    SFakeWorkspace fake;
    {
      // The workspace has no engine yet, and without one the button cannot be pressed.
      CEditTextDlg off(fake.workspace, "A glarb.", false, false);
      QVERIFY(!Button(&off, "spellCheck")->isEnabled());
    }
    CWordListSpellEngine engine({"A", "grass", "The", "end"});
    engine.suggestions["glarb"] = {"grass"};
    // The workspace gets only the address, so the engine must live longer than the dialogs below
    // that use it.
    fake.workspace.spellEngine = &engine;

    // Nothing to find: the button says the check is complete.
    CEditTextDlg clean(fake.workspace, "The end", false, false);
    QVERIFY(Button(&clean, "spellCheck")->isEnabled());
    // The script has to be ready before the click, because the click does not return until the
    // message box has been answered; the script's timer does that from within the box's own event
    // loop.
    CModalScript complete;
    complete.ThenMessage(QMessageBox::Ok);
    Button(&clean, "spellCheck")->click();
    QTRY_VERIFY(complete.Done());
    QCOMPARE(complete.messages, QStringList{"The spelling check is complete."});

    // OK checks first only with the field's flag and "Check when closing edit window" on,
    // and says nothing when it finds nothing.
    struct SCase {
      bool fieldFlag;
      int options;
      const char* text;
      const char* after;
    };
    const int both = kSpellEnabled | kSpellWhenClosingEdit;
    const SCase cases[] = {{true, both, "A glarb.\r\n", "A grass.\r\n"},
                           {false, both, "A glarb.\r\n", "A glarb.\r\n"},
                           {true, kSpellEnabled, "A glarb.\r\n", "A glarb.\r\n"},
                           {true, both, "The end\r\n", "The end\r\n"}};
    for (const SCase& c : cases) {
      fake.settings.SetInt("Global prefs", "SpellCheckOptions", c.options);
      CEditTextDlg dialog(fake.workspace, c.text, true, false);
      dialog.SetSpellCheckOnOk(c.fieldFlag);
      CModalScript script;
      // After the one change the check is complete, and the button named "cancel" then serves to
      // close the dialog.
      script.Then<CSpellCheckDlg>([](CSpellCheckDlg* check) {
        Button(check, "change")->click();
        Button(check, "cancel")->click();
      });
      dialog.accept();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      // The line ends go into the edit as CR LF and must come back so, whether or not a word was
      // changed.
      QCOMPARE(dialog.Text(), std::string(c.after));
      // The step is used up only if the dialog appeared. "A glarb." turned into "A grass." means
      // it did; in the other three cases the text is unchanged and the step must still be waiting.
      QCOMPARE(script.Done(), std::string(c.text) != c.after);
    }
  }

  // The whole application: Preferences connects and disconnects, a missing dictionary is
  // named, the options dialog stores its choices, and Check area reports misspelt words.
  void preferencesConnectAndAreaCheckSpells() {
    REQUIRE_DICTIONARY();
    QFile::remove(dir_.filePath("Quorvane/Tarnwick.ini"));
    {
      // The inner block destroys this object, which writes the file out before the application
      // reads it.
      QSettings ini(QSettings::IniFormat, QSettings::UserScope, "Quorvane", "Tarnwick");
      ini.setValue("Miscellaneous/First time", 0);
      ini.setValue("Miscellaneous/Version", 134);
      ini.setValue("Global prefs/Show warnings", 0);
    }
    CTarnwickApp app;
    QVERIFY(app.Start({}, false));
    QVERIFY(!app.Workspace().spellEngine);
    // OK on Preferences; the messages that follow are answered and kept.
    QStringList messages;
    // Opens Preferences, sets the spelling boxes, lets the caller do more while the dialog is
    // still open, and presses OK. The given number of message boxes is then answered; too few of
    // them and the wait below times out.
    auto preferences = [&](bool enable, std::function<void(CPrefsDlg*)> more = {}, int answers = 0) {
      CModalScript script;
      script.Then<CPrefsDlg>([enable, more](CPrefsDlg* dialog) {
        dialog->findChild<QCheckBox*>("spellBit0")->setChecked(enable);
        dialog->findChild<QCheckBox*>("spellBit16")->setChecked(true);
        if (more) more(dialog);
        dialog->accept();
      });
      for (int i = 0; i < answers; ++i) script.ThenMessage(QMessageBox::Ok);
      app.MainFrame().Action("filePreferences")->trigger();
      QTRY_VERIFY(script.Done());
      messages = script.messages;
    };

    preferences(true);
    QVERIFY(app.Workspace().spellEngine);
    preferences(false);
    QVERIFY(!app.Workspace().spellEngine);

    // The options dialog lists the folder's dictionaries and stores the choices.
    QString missingFolder = dir_.filePath("nowhere");
    preferences(true, [&](CPrefsDlg* dialog) {
      // The outer script is still inside its Preferences step, and its next step accepts only
      // message boxes, so the options dialog needs a script of its own.
      CModalScript options;
      options.Then<CSpellOptionsDlg>([&](CSpellOptionsDlg* optionsDialog) {
        QVERIFY(optionsDialog->Dictionary()->findText("en_US") >= 0);
        optionsDialog->Folder()->setText(missingFolder);
        // The list follows the folder as it is typed: a folder that does not exist empties it at
        // once.
        QCOMPARE(optionsDialog->Dictionary()->count(), 0);
        optionsDialog->accept();
      });
      Button(dialog, "spellOptions")->click();
      QTRY_VERIFY(options.Done());
    }, 1);
    // The choice is stored even though no dictionary could be opened from it, and the engine that
    // was connected before is gone.
    QCOMPARE(QString::fromStdString(app.Settings().GetString("SSCE", "MainLexPath", "")), missingFolder);
    QVERIFY(!app.Workspace().spellEngine);
    QCOMPARE(messages.size(), 1);
    // The message gives the full path of the file not found, with en_US as the name although the
    // emptied list offered none.
    QVERIFY2(messages[0].startsWith("Spell checker dictionary \"" + missingFolder + "/en_US.aff\" not found"),
             qPrintable(messages[0]));

    // An emptied folder takes the default again.
    app.Settings().SetString("SSCE", "MainLexPath", "");
    app.Settings().SetString("SSCE", "MainLexFiles", "");
    preferences(true);
    QVERIFY(app.Workspace().spellEngine);

    QString path = dir_.filePath("marsh.are");
    QFile area(path);
    QVERIFY(area.open(QIODevice::WriteOnly));
    area.write("#AREA Reed Marsh~\n\n#ROOMS\n#5000\nA marsh~\nReeds bend in the the wnid over blak water.\n~\n"
               "0 0 1\nS\n#0\n\n#$\n");
    // Closing writes out what is still buffered, so the application opens the complete file.
    area.close();
    QVERIFY(app.MainFrame().OpenFile(path.toStdString()));
    // Brings the actions up to date with the opened area; triggering an action that is still
    // disabled would do nothing.
    app.MainFrame().UpdateUi();
    app.MainFrame().Action("areaCheck")->trigger();
    CWarningsDlg* report = nullptr;
    // The report is found among the application's windows by its type, and hidden ones are passed
    // over.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<CWarningsDlg*>(widget); dialog && dialog->isVisible()) report = dialog;
    QVERIFY(report);
    QStringList lines = report->Edit()->toPlainText().split('\n');
    // The doubled pair counts as one error, so "the the", "wnid" and "blak" make 3.
    QVERIFY2(lines.contains("** Room: #5000 A marsh: 3 spelling errors: the the, wnid, blak"),
             qPrintable(lines.join('\n')));
    report->close();
  }
};

QTEST_MAIN(SpellTest)
#include "SpellTest.moc"
